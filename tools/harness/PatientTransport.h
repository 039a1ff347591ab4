#pragma once

#include <optional>

#include "engine/net/HttpTransport.h"

namespace orvandel {

/// The real network on virtual time: each poll waits for the answers to what was sent before it, one after the other,
/// so that a run repeats exactly.
class PatientTransport final : public HttpTransport {
public:
    void Send(HttpRequest request, HttpCallback callback) override;
    void Poll() override;
    bool Busy() const override { return !waiting.empty(); }
    void Wait(double) override {}

    /// Forgets the requests of a run that has ended.
    void Clear() { waiting.clear(); }

    /// While set, requests wait, as on a slow line.
    bool held = false;
    /// May answer a request in the network's place.
    std::function<std::optional<HttpResponse>(const HttpRequest&)> intercept;

private:
    HttpResponse Fetch(const HttpRequest& request);

    std::vector<std::pair<HttpRequest, HttpCallback>> waiting;
    std::unique_ptr<CurlTransport> network;
};

}  // namespace orvandel
