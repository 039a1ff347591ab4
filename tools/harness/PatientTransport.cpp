/*
 * Queues requests until a poll, then answers them in order, from `intercept` if that gives an
 * answer and otherwise over the network.
 */
#include "harness/PatientTransport.h"

namespace orvandel {

void PatientTransport::Send(HttpRequest request, HttpCallback callback) {
    waiting.emplace_back(std::move(request), std::move(callback));
}

void PatientTransport::Poll() {
    if (held) return;
    // The queue is emptied before the first callback runs, so a request sent by a callback waits
    // for the next poll.
    for (const auto& [request, callback] : std::exchange(waiting, {})) callback(Fetch(request));
}

HttpResponse PatientTransport::Fetch(const HttpRequest& request) {
    std::optional<HttpResponse> answer = intercept ? intercept(request) : std::nullopt;
    if (answer) return *answer;
    if (!network) network = std::make_unique<CurlTransport>();
    network->Send(request, [&](const HttpResponse& response) { answer = response; });
    for (network->Poll(); !answer; network->Poll()) network->Wait(0.1);
    return *answer;
}

}  // namespace orvandel
