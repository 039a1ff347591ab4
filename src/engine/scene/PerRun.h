#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace orvandel {

/// The storage behind every `PerRun`. The application empties it when it ends, newest value first.
namespace RunStorage {

void Add(std::function<void()> release);
void Clear();

}  // namespace RunStorage

/// A static variable that belongs to the running application: made at first use, gone when the application ends.
///     static inline PerRun<bool> isCanClick{true};      if (*isCanClick) ...
template <class T>
class PerRun {
public:
    PerRun() : make([] { return std::make_shared<T>(); }) {}
    template <std::convertible_to<T> U>
    explicit PerRun(U initial) : make([initial] { return std::make_shared<T>(initial); }) {}

    T& operator*() {
        if (!value) {
            value = make();
            RunStorage::Add([this] { value.reset(); });
        }
        return *value;
    }
    T* operator->() { return &**this; }

private:
    std::function<std::shared_ptr<T>()> make;
    std::shared_ptr<T> value;
};

}  // namespace orvandel
