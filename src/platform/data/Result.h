// The outcome of work that can be refused: a value, or a line that says why there is none.
#pragma once

#include <optional>
#include <string>
#include <utility>

struct Failure {
  std::string reason;
};

template <class T>
class [[nodiscard]] Result {
 public:
  Result(T value) : value_(std::move(value)) {}
  Result(Failure failure) : error_(std::move(failure.reason)) {}

  bool ok() const { return value_.has_value(); }
  explicit operator bool() const { return ok(); }
  const std::string& error() const { return error_; }

  // These throw when there is no value.
  const T& operator*() const& { return value_.value(); }
  T& operator*() & { return value_.value(); }
  T operator*() && { return std::move(value_).value(); }
  const T* operator->() const { return &value_.value(); }
  T* operator->() { return &value_.value(); }

  T valueOr(T fallback = T()) const { return value_ ? *value_ : std::move(fallback); }

 private:
  std::optional<T> value_;
  std::string error_;
};
