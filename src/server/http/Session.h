#pragma once

#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/string_body.hpp>
#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "server/http/Hub.h"

namespace orvandel::server {

/// One connection, from its acceptance to its close. Everything it does runs on its loop, but `Close`.
class Session : public std::enable_shared_from_this<Session> {
public:
    Session(Hub& hub, boost::asio::ip::tcp::socket socket, const IpAddress& peer, std::string peerKey);
    Session(const Session&) = delete;
    ~Session();

    void Start();
    /// Any thread may call this. A connection that is answering closes once it has answered.
    void Close();

    const std::string peerKey;
    // Kept by the hub under its lock.
    Hub::SessionList::iterator inAll, inIdle;
    bool isIdle = false;

private:
    void AwaitRequest();
    void ReadRequest();
    void ReadBody();
    void OnRequest(const boost::system::error_code& error);
    void Serve();
    void Reply(int status, std::string body, bool closes);
    void Shut();

    Hub& hub;
    const IpAddress peer;
    boost::beast::tcp_stream stream;
    boost::beast::flat_buffer buffer;
    std::optional<boost::beast::http::request_parser<boost::beast::http::string_body>> parser;
    boost::beast::http::response<boost::beast::http::string_body> answer;
    std::string sender;  ///< Whose share of the workers the request takes.
    bool isAnswering = false;
    using Clock = std::chrono::steady_clock;
    Clock::time_point lastAnswer, lastRequest;
};

}  // namespace orvandel::server
