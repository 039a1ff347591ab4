#include "engine/net/HttpTransport.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <list>

namespace orvandel {
namespace {

// The release function is part of the type: integral_constant converts to the function pointer
// that unique_ptr calls, so no deleter has to be passed in.
template <class Handle, auto Release>
using Owned = std::unique_ptr<Handle, std::integral_constant<decltype(Release), Release>>;

struct Transfer {
    HttpRequest request;
    HttpCallback callback;
    HttpResponse response;
    bool ended = false;
    // Declared before the handle and so destroyed after it, because curl does not copy the list.
    Owned<curl_slist, curl_slist_free_all> headers;
    Owned<CURL, curl_easy_cleanup> handle{curl_easy_init()};
};

size_t Receive(const char* bytes, size_t, size_t count, void* answer) {
    auto& body = *static_cast<std::string*>(answer);
    // Curl may deliver an answer in many pieces. Returning less than `count` makes it abort with
    // CURLE_WRITE_ERROR, which End reports as an answer that is too long.
    if (body.size() + count > CurlTransport::kMaxAnswerSize) return 0;
    body.append(bytes, count);
    return count;
}

// The lower bound matters because curl takes a time-out of 0 as none at all: 0 becomes 1 ms, and
// 2.5 becomes 2500. The upper one, 86,400,000 ms, still fits the int that Wait passes on.
long Milliseconds(double seconds) { return std::lround(std::clamp(seconds, 0.001, 86400.0) * 1000); }

void AddHeader(Transfer& transfer, std::string line) {
    // A line break in a value would begin a header of its own.
    std::erase_if(line, [](char c) { return c == '\r' || c == '\n'; });
    transfer.headers.reset(curl_slist_append(transfer.headers.release(), line.c_str()));
}

void Configure(Transfer& transfer) {
    const HttpRequest& request = transfer.request;
    for (const auto& [name, value] : request.headers) AddHeader(transfer, name + ": " + value);
    AddHeader(transfer, "Expect:");  // Spares long bodies a round trip.

    CURL* handle = transfer.handle.get();
    curl_easy_setopt(handle, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    // Replaces only the method's name; the body options below are what make curl send a body.
    curl_easy_setopt(handle, CURLOPT_CUSTOMREQUEST, request.method.c_str());
    curl_easy_setopt(handle, CURLOPT_HTTPHEADER, transfer.headers.get());
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, Milliseconds(request.timeout));
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L);  // A time-out does not wait for a hanging name look-up.
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, Receive);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer.response.body);
    for (const char* loopback : {"http://127.0.0.1:", "http://localhost:"}) {
        // An empty proxy also overrides one set in the environment. The prefixes end in a colon,
        // so only an address with an explicit port matches, and a longer host name that merely
        // begins with "localhost" does not.
        if (request.url.starts_with(loopback)) curl_easy_setopt(handle, CURLOPT_PROXY, "");
    }
    if (request.method != "GET") {
        // The explicit size lets a body contain zero bytes. Curl reads the body from the request
        // itself, without a copy.
        curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
        curl_easy_setopt(handle, CURLOPT_POSTFIELDS, request.body.data());
    }
}

void End(Transfer& transfer, CURLcode result) {
    transfer.ended = true;
    if (result == CURLE_OK) {
        long status = 0;
        curl_easy_getinfo(transfer.handle.get(), CURLINFO_RESPONSE_CODE, &status);
        transfer.response.status = static_cast<int>(status);
    } else {
        // Replaces the whole response, so a partly received body is dropped and the status stays
        // 0.
        transfer.response = {.error =
                                 result == CURLE_WRITE_ERROR ? "The answer is too long" : curl_easy_strerror(result)};
    }
}

}  // namespace

struct CurlTransport::State {
    Owned<CURLM, curl_multi_cleanup> multi{curl_multi_init()};
    std::list<Transfer> transfers;  ///< A list, because curl holds their addresses.
};

CurlTransport::CurlTransport() {
    // Comes before State, whose multi handle needs curl initialised; the destructor goes the other
    // way round.
    curl_global_init(CURL_GLOBAL_DEFAULT);
    state = std::make_unique<State>();
}

CurlTransport::~CurlTransport() {
    // Easy handles have to leave the multi handle before either is cleaned up.
    for (Transfer& transfer : state->transfers) curl_multi_remove_handle(state->multi.get(), transfer.handle.get());
    state.reset();
    curl_global_cleanup();
}

void CurlTransport::Send(HttpRequest request, HttpCallback callback) {
    // Stored before Configure runs, since that gives curl addresses inside the transfer.
    Transfer& transfer = state->transfers.emplace_back(Transfer{std::move(request), std::move(callback)});
    Configure(transfer);
    // A failure is only marked here, so the callback still runs from the next Poll and not inside
    // Send.
    if (curl_multi_add_handle(state->multi.get(), transfer.handle.get()) != CURLM_OK) End(transfer, CURLE_FAILED_INIT);
}

void CurlTransport::Poll() {
    if (!Busy()) return;
    CURLM* multi = state->multi.get();
    int count = 0;
    curl_multi_perform(multi, &count);
    // A message is valid only until its handle is removed, so End takes the result before the
    // removal below.
    while (const CURLMsg* message = curl_multi_info_read(multi, &count)) {
        for (Transfer& transfer : state->transfers) {
            if (transfer.handle.get() == message->easy_handle) End(transfer, message->data.result);
        }
    }

    // Callbacks may call Send, so the ended transfers move to a list of their own before any
    // callback runs. Splicing relinks the nodes and leaves each transfer at its address.
    std::list<Transfer> ended;
    for (auto next = state->transfers.begin(); next != state->transfers.end();) {
        // Stepped on first, because after the splice this iterator belongs to the other list.
        const auto transfer = next++;
        if (!transfer->ended) continue;
        curl_multi_remove_handle(multi, transfer->handle.get());
        ended.splice(ended.end(), state->transfers, transfer);
    }
    for (const Transfer& transfer : ended) {
        if (transfer.callback) transfer.callback(transfer.response);
    }
}

bool CurlTransport::Busy() const { return !state->transfers.empty(); }

void CurlTransport::Wait(double maxSeconds) {
    if (Busy()) curl_multi_poll(state->multi.get(), nullptr, 0, static_cast<int>(Milliseconds(maxSeconds)), nullptr);
}

void OfflineTransport::Poll() {
    // The queue is emptied before the calls, so a callback that sends again is answered at the
    // next Poll instead of growing the list being walked.
    for (const HttpCallback& callback : std::exchange(waiting, {})) {
        if (callback) callback({.error = "The game is offline"});
    }
}

std::string EscapeUrl(std::string_view text) {
    std::string escaped;
    // Works on bytes, unsigned so that those above 127 give two hex digits: a space becomes %20
    // and "é" in UTF-8 becomes %C3%A9. A slash is escaped as well, so pass single parts of an
    // address and not a whole one.
    for (const unsigned char c : text) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                           c == '.' || c == '_' || c == '~';
        escaped += plain ? std::string(1, c) : fmt::format("%{:02X}", c);
    }
    return escaped;
}

}  // namespace orvandel
