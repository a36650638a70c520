#pragma once
// Delegate: a call bound to a method and its target. Two delegates are equal when they call the
// same method on the same live target, so a delegate built anew for the same method and object
// equals the earlier one. A delegate whose target was destroyed does nothing when called, and
// equals nothing.
#include <array>
#include <concepts>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>

#include "engine/core/Object.h"

namespace engine {

// Identity of a member function or free function, as text: "<declaring type>:<pointer bytes>".
template <class P>
std::string CallableKey(P pointer) {
    std::array<unsigned char, sizeof(P)> bytes{};
    std::memcpy(bytes.data(), &pointer, sizeof(P));
    std::string key = typeid(P).name();
    key += ':';
    constexpr std::string_view hex = "0123456789abcdef";
    for (unsigned char b : bytes) {
        key += hex[b >> 4];
        key += hex[b & 15];
    }
    return key;
}

template <class Sig>
class Delegate;

template <class... A>
class Delegate<void(A...)> {
  public:
    Delegate() = default;

    template <class T, class C>
    requires std::derived_from<T, C> && std::derived_from<T, Object> Delegate(
        T* target, void (C::*method)(A...))
        : target_(target->handle()), targeted_(true), key_(CallableKey(method)) {
        fn_ = [target, method](A... args) { (static_cast<C*>(target)->*method)(args...); };
    }

    static Delegate Function(void (*fn)(A...)) {
        Delegate d;
        d.key_ = CallableKey(fn);
        d.fn_ = fn;
        return d;
    }

    // A call on `target` whose identity is `key` (bindings made from data use the key of the
    // method they name, so they equal a delegate built from the member pointer).
    static Delegate Bound(const Object& target, std::string key, std::function<void(A...)> fn) {
        Delegate d;
        d.target_ = target.handle();
        d.targeted_ = true;
        d.key_ = std::move(key);
        d.fn_ = std::move(fn);
        return d;
    }

    // An unbound call with an explicit identity (a lambda the caller names).
    static Delegate Named(std::string key, std::function<void(A...)> fn) {
        Delegate d;
        d.key_ = std::move(key);
        d.fn_ = std::move(fn);
        return d;
    }

    bool alive() const { return fn_ && (!targeted_ || detail::Resolve(target_) != nullptr); }
    explicit operator bool() const { return static_cast<bool>(fn_); }
    Handle target() const { return target_; }
    bool hasTarget() const { return targeted_; }
    const std::string& key() const { return key_; }

    void operator()(A... args) const {
        if (alive()) {
            fn_(std::forward<A>(args)...);
        }
    }

    friend bool operator==(const Delegate& a, const Delegate& b) {
        if (a.key_ != b.key_ || a.targeted_ != b.targeted_) {
            return false;
        }
        if (!a.targeted_) {
            return true;
        }
        return a.target_ == b.target_ && detail::Resolve(a.target_) != nullptr;
    }

  private:
    Handle target_;
    bool targeted_ = false;
    std::string key_;
    std::function<void(A...)> fn_;
};

}  // namespace engine
