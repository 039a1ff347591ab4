#pragma once

#include <string>

namespace orvandel::protocol {

/// What every answer of the server begins with: a code, 0 when the request did what it asked, and a message. The HTTP
/// answer that carries a masked answer has the same head. The server always writes the code; `kNoCode` is what the
/// game reads when an answer leaves it out, which each reader chooses, since some take that for a success and some for
/// a failure.
template <int kNoCode>
struct AnswerHead {
    int code = kNoCode;
    std::string message;

    static void Describe(auto& self, auto& visit) {
        visit("code", self.code);
        visit("message", self.message);
    }
};

/// The head, followed by the "data" that the request asked for.
template <class Data, int kNoCode>
struct AnswerWith : AnswerHead<kNoCode> {
    Data data;

    static void Describe(auto& self, auto& visit) {
        AnswerHead<kNoCode>::Describe(self, visit);
        visit("data", self.data);
    }
};

}  // namespace orvandel::protocol
