// Shared ownership: `Ref<T>` owns, `Weak<T>` observes, `make<T>` creates. For use on the loop's thread only.
#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>

// Base of all that a Ref can hold. When the last Ref lets go, destruction waits for the end of the loop's turn, so an
// object can drop itself inside its own handler.
class RefCounted {
 public:
  RefCounted() = default;
  // A copy is a new object with its own count.
  RefCounted(const RefCounted&) {}
  RefCounted& operator=(const RefCounted&) { return *this; }
  virtual ~RefCounted();

  void retain() const { ++count_; }
  void release() const {
    if (--count_ == 0) bury();
  }
  int useCount() const { return count_; }
  const std::shared_ptr<bool>& aliveFlag() const;

  // Destroys the objects that nothing holds any more. The loop calls it between turns.
  static void collect();

 private:
  void bury() const;

  mutable int count_ = 1;  // The maker's reference, which `make` takes over; so a constructor may hand out `this`.
  mutable bool buried_ = false;
  mutable std::shared_ptr<bool> alive_;
};

[[noreturn]] void throwEmptyRef();

// An owning pointer that throws when used empty. T may be only forward-declared where the Ref is a member, and may be
// an interface of a RefCounted class.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(U* object) : Ref(object, object) {}
  Ref(T* object, const RefCounted* counted) : object_(object), counted_(object ? counted : nullptr) {
    if (counted_) counted_->retain();
  }
  Ref(const Ref& other) : Ref(other.object_, other.counted_) {}
  Ref(Ref&& other) noexcept : object_(other.object_), counted_(other.counted_) {
    other.object_ = nullptr;
    other.counted_ = nullptr;
  }
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(const Ref<U>& other) : Ref(other.get(), other.counted()) {}
  ~Ref() {
    if (counted_) counted_->release();
  }
  Ref& operator=(Ref other) noexcept {
    T* const object = object_;
    const RefCounted* const counted = counted_;
    object_ = other.object_;
    counted_ = other.counted_;
    other.object_ = object;
    other.counted_ = counted;
    return *this;
  }

  T* get() const { return object_; }
  T* operator->() const {
    if (!object_) throwEmptyRef();
    return object_;
  }
  T& operator*() const { return *operator->(); }
  explicit operator bool() const { return object_ != nullptr; }
  void reset() { *this = nullptr; }
  const RefCounted* counted() const { return counted_; }

  // The same object as a U, or empty when it is none.
  template <class U>
  Ref<U> as() const {
    return Ref<U>(dynamic_cast<U*>(object_), counted_);
  }

  template <class U>
  bool operator==(const Ref<U>& other) const {
    return counted_ == other.counted();
  }
  bool operator==(const T* other) const { return object_ == other; }

 private:
  T* object_ = nullptr;
  const RefCounted* counted_ = nullptr;
};

template <class T, class... Args>
Ref<T> make(Args&&... args) {
  T* const object = new T(static_cast<Args&&>(args)...);
  Ref<T> ref(object, object);
  ref.counted()->release();
  return ref;
}

// A pointer that reads as empty once its object is destroyed.
template <class T>
class Weak {
 public:
  Weak() = default;
  Weak(std::nullptr_t) {}
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Weak(U* object) : Weak(object, object) {}
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Weak(const Ref<U>& ref) : Weak(ref.get(), ref.counted()) {}

  T* get() const { return alive_ && *alive_ ? object_ : nullptr; }
  Ref<T> lock() const { return Ref<T>(get(), counted_); }
  T* operator->() const {
    if (!get()) throwEmptyRef();
    return object_;
  }
  T& operator*() const { return *operator->(); }
  explicit operator bool() const { return get() != nullptr; }
  void reset() { *this = nullptr; }

 private:
  Weak(T* object, const RefCounted* counted) : object_(object), counted_(counted) {
    if (counted) alive_ = counted->aliveFlag();
  }

  T* object_ = nullptr;
  const RefCounted* counted_ = nullptr;
  std::shared_ptr<bool> alive_;
};

// A parameter that takes an object however the caller holds it: reference, pointer, Ref or Weak. It may be empty.
template <class T>
class Arg {
 public:
  Arg(std::nullptr_t = nullptr) {}
  Arg(T& object) : object_(&object) {}
  Arg(T* object) : object_(object) {}
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Arg(const Ref<U>& ref) : object_(ref.get()) {}
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Arg(const Weak<U>& weak) : object_(weak.get()) {}
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Arg(const Arg<U>& other) : object_(other.get()) {}

  T* get() const { return object_; }
  T* operator->() const {
    if (!object_) throwEmptyRef();
    return object_;
  }
  T& operator*() const { return *operator->(); }
  explicit operator bool() const { return object_ != nullptr; }

 private:
  T* object_ = nullptr;
};

// The one instance of T, made on first use and never destroyed: `static X& getInstance() { return singleton<X>(); }`.
template <class T>
T& singleton() {
  static T* const instance = new T();
  return *instance;
}
