#pragma once

#include <functional>
#include <string_view>
#include <utility>

#include "engine/scene/Ref.h"

namespace orvandel {

/// A function with an owner. Calling it does nothing when it is empty or its owner is gone, so it is safe to store.
///     request.Post(path, {*this, [this](bool ok) { ... }});
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}
    Callback(const Object& owner, std::function<void(Args...)> function, std::string_view name = {})
        : owner(owner.GetHandle()), function(std::move(function)), name(name) {}

    explicit operator bool() const { return function && owner.Alive(); }
    void operator()(Args... args) const {
        if (!*this) return;
        // Runs a copy, because the function may replace or destroy the callback that holds it.
        const auto copy = function;
        copy(std::forward<Args>(args)...);
    }

    bool IsOwnedBy(const Object& object) const { return owner.Alive() && owner.slot == object.GetHandle().slot; }
    /// The name of the member function, when `Bind` made the callback.
    std::string_view Name() const { return name; }

private:
    Handle owner;
    std::function<void(Args...)> function;
    std::string_view name;
};

/// The unqualified name of a member: "PressClose" for `&LevelPause::PressClose`.
template <auto Member>
constexpr std::string_view MemberName() {
    std::string_view text = __PRETTY_FUNCTION__;
    text = text.substr(0, text.find_first_of(";]", text.find("Member = ")));
    return text.substr(text.rfind(':') + 1);
}

/// A callback to a member function of its owner: `Bind<&LevelPause::PressClose>(pause)`.
template <auto Method, class T>
auto Bind(T& owner) {
    return [&]<class R, class C, class... Args>(R (C::*)(Args...)) {
        return Callback<Args...>(
            owner, [&owner](Args... args) { (owner.*Method)(std::forward<Args>(args)...); }, MemberName<Method>());
    }(Method);
}

}  // namespace orvandel
