#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace orvandel::server {

/// A whole request, as a worker is given it.
struct HttpCall {
    std::string_view method, target;
    std::string body;
};

struct HttpReply {
    int status = 200;
    std::string body;  ///< JSON.
};

/// Called on any of the workers, for one request after another.
using Handler = std::function<HttpReply(HttpCall& call)>;

}  // namespace orvandel::server
