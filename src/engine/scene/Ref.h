#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>

namespace orvandel {

/// Names one lifetime of an `Object`. A slot's generation moves on when its object goes, so old handles stop matching.
struct Handle {
    uint32_t slot = 0;
    uint32_t generation = 0;

    bool Alive() const;
};

/// Anything that can be referred to by a `Ref` or own a callback.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    Handle GetHandle() const { return handle; }

protected:
    /// Empties every `Ref` to this object ahead of its deletion.
    void Expire();

private:
    Handle handle;
};

[[noreturn]] void FailOnEmptyRef();

/// A reference that does not own its target and reads as empty once the target is gone. Following an empty one ends
/// the program with a message, so test it wherever the target may have gone first.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target(target), handle(target ? target->GetHandle() : Handle{}) {}
    Ref(T& target) : Ref(&target) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return target && handle.Alive() ? target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const {
        T* alive = Get();
        if (!alive) FailOnEmptyRef();
        return alive;
    }
    T& operator*() const { return *operator->(); }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* target = nullptr;
    Handle handle;
};

}  // namespace orvandel
