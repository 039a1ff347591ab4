#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace orvandel {

struct HttpRequest {
    std::string method = "GET";
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    double timeout = 10;  ///< In seconds of real time, for the whole exchange.
};

struct HttpResponse {
    int status = 0;  ///< 0 when no whole answer came.
    std::string body;
    std::string error;  ///< Why no answer came; empty whenever there is a status.

    bool Ok() const { return status >= 200 && status < 300; }
};

using HttpCallback = std::function<void(const HttpResponse&)>;

/// Sends requests without blocking. Each callback runs once, from `Poll`, and may send again; those still waiting when
/// the transport is destroyed never run.
class HttpTransport {
public:
    virtual ~HttpTransport() = default;

    virtual void Send(HttpRequest request, HttpCallback callback) = 0;
    /// Moves the transfers on and runs the callbacks of those that have ended.
    virtual void Poll() = 0;
    /// Whether a callback has yet to run.
    virtual bool Busy() const = 0;
    /// Sleeps until `Poll` has something to do, which need not end a transfer, or until the time is up.
    virtual void Wait(double maxSeconds) = 0;
};

/// The real network: http and https only, and no redirects.
class CurlTransport final : public HttpTransport {
public:
    /// A longer answer is a failure.
    static constexpr size_t kMaxAnswerSize = 4 << 20;

    CurlTransport();
    ~CurlTransport() override;

    void Send(HttpRequest request, HttpCallback callback) override;
    void Poll() override;
    bool Busy() const override;
    void Wait(double maxSeconds) override;

private:
    struct State;
    std::unique_ptr<State> state;
};

/// Fails every request at the next `Poll`.
class OfflineTransport final : public HttpTransport {
public:
    void Send(HttpRequest, HttpCallback callback) override { waiting.push_back(std::move(callback)); }
    void Poll() override;
    bool Busy() const override { return !waiting.empty(); }
    void Wait(double) override {}

private:
    std::vector<HttpCallback> waiting;
};

/// Percent-encodes everything but letters, digits and "-._~".
std::string EscapeUrl(std::string_view text);

}  // namespace orvandel
