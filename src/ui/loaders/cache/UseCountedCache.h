// What both shared caches have in common: entries count their users, and a sweep frees those that nobody has wanted.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "platform/base/Loop.h"
#include "platform/base/Object.h"

template <class T>
class UseCountedCache : public Object {
 public:
  void dispose() override {
    Object::dispose();
    forgetAll();
  }

  // Lets go of every entry, used or not, as a new process has none; the users' later removes find nothing.
  void forgetAll() {
    for (const auto& [key, entry] : std::exchange(entries_, {})) release(*entry.value);
  }

  bool isKey(const std::string& key) const { return entries_.contains(key); }

  // One user less. Only a release too many moves the entry's deadline.
  void remove(const std::string& key) {
    const auto found = entries_.find(key);
    if (found == entries_.end()) return;
    if (found->second.users > 0) {
      --found->second.users;
    } else {
      found->second.deadline = Loop::now() + kGraceMs;
    }
  }

 protected:
  void store(const std::string& key, Ref<T> value) {
    entries_.try_emplace(key, CacheValue{std::move(value), 0, Loop::now() + kGraceMs});
  }

  // One user more; empty for a key that is not there.
  Ref<T> take(const std::string& key) {
    const auto found = entries_.find(key);
    if (found == entries_.end()) return nullptr;
    ++found->second.users;
    return found->second.value;
  }

  void sweep() {
    std::erase_if(entries_, [this](const auto& keyed) {
      const CacheValue& entry = keyed.second;
      const bool expired = entry.users == 0 && entry.deadline <= Loop::now();
      if (expired) release(*entry.value);
      return expired;
    });
  }

  // The value is leaving the cache.
  virtual void release(T& value) {}

 private:
  static constexpr int64_t kGraceMs = 4000;

  struct CacheValue {
    Ref<T> value;
    int users;
    int64_t deadline;
  };

  std::map<std::string, CacheValue> entries_;
};
