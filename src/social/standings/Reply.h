#pragma once

#include "core/net/RequestApiManager.h"
#include "engine/app/App.h"
#include "protocol/AnswerHead.h"

namespace orvandel {

/// What the server answers about leaderboards and activities. An answer without a code succeeds when it has data.
template <class Data>
struct Reply : protocol::AnswerWith<std::optional<Data>, 0> {
    /// A completion that hands `action` the success and the converted data, or converted defaults where there is none.
    template <class Model, class Convert>
    static RequestCompletion Into(Callback<bool, const Model&> action, Convert convert) {
        return {App::Owner(), [=](bool arrived, const std::string& text) {
                    const Reply reply = RequestApiManager::JsonDeserializeObject<Reply>(text).value_or(Reply());
                    action(arrived && reply.data && reply.code == 0, std::invoke(convert, reply.data.value_or(Data())));
                }};
    }
};

}  // namespace orvandel
