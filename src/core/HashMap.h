// A map by id whose look-ups never fail. Lists come in key order.
#pragma once

#include <map>
#include <utility>
#include <vector>

template <class Key, class T>
class HashMap {
 public:
  // Stores or replaces; gives the new count.
  int add(const Key& key, T value) {
    entries_.insert_or_assign(key, std::move(value));
    return length();
  }

  int remove(const Key& key) {
    entries_.erase(key);
    return length();
  }

  bool contain(const Key& key) const { return entries_.contains(key); }

  // An empty value (0, an empty `Ref`) for a missing key.
  T getValue(const Key& key) const {
    const auto found = entries_.find(key);
    return found == entries_.end() ? T{} : found->second;
  }

  // Adds to the number under the key; false, and no new entry, when the key is missing.
  bool updateVOAdd(const Key& key, const T& offset) {
    const auto found = entries_.find(key);
    if (found == entries_.end()) return false;
    found->second += offset;
    return true;
  }

  std::vector<Key> keyList() const {
    std::vector<Key> keys;
    for (const auto& entry : entries_) keys.push_back(entry.first);
    return keys;
  }

  std::vector<T> valueList() const {
    std::vector<T> values;
    for (const auto& entry : entries_) values.push_back(entry.second);
    return values;
  }

  int length() const { return static_cast<int>(entries_.size()); }
  void clear() { entries_.clear(); }

  std::map<Key, T>& dic() { return entries_; }
  const std::map<Key, T>& dic() const { return entries_; }

 private:
  std::map<Key, T> entries_;
};
