#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <typeinfo>
#include <vector>

namespace engine {

/// Something that a Ref can point at.
class Referable {
public:
    Referable() = default;
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;

    std::weak_ptr<const void> lifetime() const { return lifetime_; }

protected:
    ~Referable() = default;

private:
    std::shared_ptr<const char> lifetime_ = std::make_shared<const char>();
};

[[noreturn]] void throwEmptyRef(const std::type_info& pointer);

/// A pointer to an object or component that reads as empty once its target is destroyed. Following an empty one throws.
/// T may be incomplete where the Ref is only declared.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& target) : target_(&target), lifetime_(target.lifetime()) {}
    Ref(T* target) {
        if (target) *this = Ref(*target);
    }
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : Ref(static_cast<T*>(other.get())) {}

    T* get() const { return lifetime_.expired() ? nullptr : target_; }
    operator T*() const { return get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (lifetime_.expired()) throwEmptyRef(typeid(T*));
        return target_;
    }

private:
    T* target_ = nullptr;
    std::weak_ptr<const void> lifetime_;
};

template <class T>
using Refs = std::vector<Ref<T>>;

}  // namespace engine
