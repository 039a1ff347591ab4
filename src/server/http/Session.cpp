#include "server/http/Session.h"

#include <poll.h>
#include <boost/asio/dispatch.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/string.hpp>
#include <boost/beast/http/error.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/write.hpp>

#include <chrono>

#include "protocol/AnswerHead.h"

namespace orvandel::server {
namespace {

namespace http = boost::beast::http;
using namespace std::chrono_literals;
using ErrorCode = boost::system::error_code;

/// From the first byte of a request to the last, and for sending an answer. The game's requests are about a kilobyte.
constexpr auto kRequestTime = 5s;
/// How long a connection may stay open without a request.
constexpr auto kIdleTime = 5s;
constexpr size_t kLargestHead = 8 * 1024;
constexpr auto kQuickCall = 2ms;
constexpr auto kLinger = 300us;
/// The largest request of the game is about a kilobyte.
constexpr size_t kLargestBody = 16 * 1024;

std::string Refused(int status, std::string message) {
    const protocol::AnswerWith<std::string, 0> answer{{status, std::move(message)}, ""};
    return Described(answer).Text();
}

/// The bytes that follow a request whose length is in doubt may be taken for another request, so its connection ends.
bool HasDoubtfulLength(const http::request_parser<http::string_body>& parser) {
    const auto& head = parser.get();
    if (head.find(http::field::transfer_encoding) == head.end()) return false;
    return !parser.chunked() || head.find(http::field::content_length) != head.end();
}

/// Every address that proxies have added, in order, however many heads they took.
std::string ForwardedFor(const http::request<http::string_body>& request) {
    std::string list;
    const auto [begin, end] = request.equal_range("X-Forwarded-For");
    for (auto field = begin; field != end; ++field)
        list.append(list.empty() ? "" : ",").append(field->value().data(), field->value().size());
    return list;
}

}  // namespace

Session::Session(Hub& owner, boost::asio::ip::tcp::socket socket, const IpAddress& from, std::string key)
    : peerKey(std::move(key)), hub(owner), peer(from), stream(std::move(socket)) {}

Session::~Session() { hub.Forget(*this); }

void Session::Start() {
    boost::asio::dispatch(stream.get_executor(), [self = shared_from_this()] { self->AwaitRequest(); });
}

void Session::Close() {
    boost::asio::post(stream.get_executor(), [self = shared_from_this()] {
        if (!self->isAnswering) self->Shut();
    });
}

void Session::AwaitRequest() {
    if (hub.isStopping) return Shut();
    if (buffer.size() > 0) return ReadRequest();  // The next request came with the last.
    // A client that called again at once keeps the loop for a moment, which spares it a sleep and a wake-up. Those
    // that call rarely, as games do, cost the loop no wait.
    if (Clock::now() - lastRequest < kQuickCall) {
        pollfd watched{stream.socket().native_handle(), POLLIN, 0};
        const timespec linger{0, std::chrono::nanoseconds(kLinger).count()};
        if (ppoll(&watched, 1, &linger, nullptr) > 0) return ReadRequest();
    }
    hub.SetIdle(*this, true);
    stream.expires_after(kIdleTime);
    stream.async_read_some(buffer.prepare(4096), [self = shared_from_this()](const ErrorCode& error, size_t count) {
        self->hub.SetIdle(*self, false);
        self->buffer.commit(count);
        if (error) return self->Shut();
        self->ReadRequest();
    });
}

void Session::ReadRequest() {
    if (hub.isStopping) return Shut();
    parser.emplace();
    parser->header_limit(kLargestHead);
    parser->body_limit(kLargestBody);
    // One deadline for the whole request, however its bytes trickle in.
    stream.expires_after(kRequestTime);
    http::async_read_header(stream, buffer, *parser, [self = shared_from_this()](const ErrorCode& error, size_t) {
        if (error) return self->OnRequest(error);
        const auto expected = self->parser->get().find(http::field::expect);
        if (expected == self->parser->get().end() || !boost::beast::iequals(expected->value(), "100-continue"))
            return self->ReadBody();
        // A client that asks may wait a second before it sends the body.
        static constexpr std::string_view kGoOn = "HTTP/1.1 100 Continue\r\n\r\n";
        boost::asio::async_write(self->stream, boost::asio::buffer(kGoOn.data(), kGoOn.size()),
                                 [self](const ErrorCode& failed, size_t) {
                                     if (failed) return self->Shut();
                                     self->ReadBody();
                                 });
    });
}

void Session::ReadBody() {
    http::async_read(stream, buffer, *parser,
                     [self = shared_from_this()](const ErrorCode& error, size_t) { self->OnRequest(error); });
}

void Session::OnRequest(const ErrorCode& error) {
    if (error == http::error::body_limit) return Reply(413, Refused(413, "too large"), true);
    // A client that went away, or ran out of time, is owed nothing.
    if (error == http::error::end_of_stream || error == http::error::partial_message) return Shut();
    if (error && error.category() == make_error_code(http::error::bad_method).category())
        return Reply(400, Refused(400, "bad request"), true);
    if (error) return Shut();
    if (HasDoubtfulLength(*parser)) return Reply(400, Refused(400, "bad request"), true);

    stream.expires_never();
    const auto now = Clock::now();
    lastRequest = now - lastAnswer < kQuickCall ? now : Clock::time_point();
    isAnswering = true;
    sender = AddressKey(hub.proxies.Sender(peer, ForwardedFor(parser->get())));
    const auto resume = [self = shared_from_this()] {
        boost::asio::post(self->stream.get_executor(), [self] { self->Serve(); });
    };
    if (hub.shares.Enter(sender, resume)) Serve();
}

void Session::Serve() {
    auto& request = parser->get();
    const auto text = [](boost::beast::string_view view) { return std::string_view(view.data(), view.size()); };
    HttpCall call{text(request.method_string()), text(request.target()), std::move(request.body())};
    HttpReply reply;
    try {
        reply = hub.handler(call);
    } catch (const std::exception&) {
        reply = {500, Refused(500, "server error")};
    }
    hub.shares.Leave(sender);
    Reply(reply.status, std::move(reply.body), !request.keep_alive());
}

void Session::Reply(int status, std::string body, bool closes) {
    isAnswering = true;
    answer = {};
    answer.result(status);
    answer.version(11);
    // With the charset named, a client does not take the body for anything but text.
    answer.set(http::field::content_type, "application/json; charset=utf-8");
    answer.keep_alive(!closes && !hub.isStopping);
    answer.body() = std::move(body);
    answer.prepare_payload();
    stream.expires_after(kRequestTime);
    http::async_write(stream, answer, [self = shared_from_this()](const ErrorCode& error, size_t) {
        self->isAnswering = false;
        self->lastAnswer = Clock::now();
        if (error || !self->answer.keep_alive()) return self->Shut();
        self->AwaitRequest();
    });
}

void Session::Shut() {
    ErrorCode ignored;
    stream.socket().shutdown(boost::asio::ip::tcp::socket::shutdown_both, ignored);
    stream.close();
}

}  // namespace orvandel::server
