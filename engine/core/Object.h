#pragma once

#include <cstddef>
#include <memory>

namespace engine {

// Base of everything that lives in a scene and may be destroyed while others
// still refer to it. References are held as Ref<T>, which turns null once
// the object is gone instead of dangling.
class Object {
  public:
    Object() = default;
    virtual ~Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    std::weak_ptr<const bool> LifeToken() const { return life_; }

  private:
    std::shared_ptr<const bool> life_ = std::make_shared<const bool>(true);
};

template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}           // NOLINT: a null reference reads naturally
    Ref(T* object) : ptr_(object) {  // NOLINT: implicit like a pointer
        if (object) life_ = object->LifeToken();
    }
    Ref(T& object) : Ref(&object) {}  // NOLINT

    template <class U>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}  // NOLINT: upcast

    T* Get() const { return (ptr_ && !life_.expired()) ? ptr_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    bool operator==(const T* o) const { return Get() == o; }
    void Reset() { *this = Ref(); }

  private:
    T* ptr_ = nullptr;
    std::weak_ptr<const bool> life_;
};

}  // namespace engine
