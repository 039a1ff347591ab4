#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Callback.h"
#include "engine/scene/PerRun.h"

namespace orvandel {

/// A list of listeners, each dropped with its owner. It is raised over a snapshot, so a listener may subscribe,
/// unsubscribe or destroy things, the event included.
template <class... Args>
class Event {
public:
    void Subscribe(Callback<Args...> callback) {
        std::erase_if(listeners, [](const auto& listener) { return !*listener; });
        if (callback) listeners.push_back(std::make_shared<Callback<Args...>>(std::move(callback)));
    }
    void Subscribe(const Object& owner, std::function<void(Args...)> function) {
        Subscribe({owner, std::move(function)});
    }
    /// Drops every listener of that owner.
    void Unsubscribe(const Object& owner) {
        for (const auto& listener : listeners)
            if (listener->IsOwnedBy(owner)) *listener = nullptr;
    }
    void Clear() { listeners.clear(); }

    void Raise(Args... args) const {
        for (const auto& listener : std::vector(listeners)) (*listener)(args...);
    }

private:
    std::vector<std::shared_ptr<Callback<Args...>>> listeners;
};

/// An event that belongs to a class: `static inline StaticEvent<int> CoinsUpdated;`, used through `->`.
template <class... Args>
using StaticEvent = PerRun<Event<Args...>>;

}  // namespace orvandel
