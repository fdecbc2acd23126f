// Keeps used objects to hand them out again, oldest first. It neither resets nor checks them; their users do.
#pragma once

#include <deque>
#include <memory>

#include "platform/base/Ref.h"

template <class T>
class ObjectPool {
 public:
  static constexpr int kDefaultMax = 500;

  explicit ObjectPool(int max = kDefaultMax) : max_(max) {}

  // The shared pool of T. Only the first request's limit counts.
  static ObjectPool& getPool(int max = kDefaultMax) {
    if (!shared()) shared() = std::make_unique<ObjectPool>(max);
    return *shared();
  }
  static void removePool() { shared().reset(); }

  Ref<T> borrowObject() {
    if (idle_.empty()) return make<T>();
    Ref<T> object = std::move(idle_.front());
    idle_.pop_front();
    return object ? object : make<T>();
  }

  // False when the pool is full and has not kept it.
  bool returnObject(Ref<T> value) {
    if (ListMax() >= max_) return false;
    idle_.push_back(std::move(value));
    return true;
  }

  int max() const { return max_; }
  void setMax(int max) { max_ = max; }
  // The number of idle objects.
  int ListMax() const { return static_cast<int>(idle_.size()); }
  void disopse() { idle_.clear(); }

 private:
  static std::unique_ptr<ObjectPool>& shared() { return singleton<std::unique_ptr<ObjectPool>>(); }

  std::deque<Ref<T>> idle_;
  int max_;
};

// A short way to the shared pool of a kind: `using Image3DPool = SharedPool<GpuImage, 300>;`.
template <class T, int kMax>
struct SharedPool {
  static Ref<T> borrow() { return ObjectPool<T>::getPool(kMax).borrowObject(); }
  static void returnObject(Ref<T> value) { ObjectPool<T>::getPool(kMax).returnObject(std::move(value)); }
  static int listMax() { return ObjectPool<T>::getPool(kMax).ListMax(); }
};
