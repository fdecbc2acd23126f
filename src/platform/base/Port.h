// A call from an earlier folder into a later one, which src/app/ wires. With nothing behind it, it does nothing and
// returns an empty result.
//
//   inline Port<void(int level)> showLevelUp;
#pragma once

#include <functional>

template <class Signature>
class Port;

template <class Result, class... Args>
class Port<Result(Args...)> {
 public:
  void wire(std::function<Result(Args...)> target) { target_ = std::move(target); }
  bool isWired() const { return target_ != nullptr; }
  Result operator()(Args... args) const { return target_ ? target_(static_cast<Args&&>(args)...) : Result(); }

 private:
  std::function<Result(Args...)> target_;
};
