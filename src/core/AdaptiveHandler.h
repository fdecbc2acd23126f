// A callback that may leave out the arguments it has no use for. Each `Takes` is one parameter list that it accepts,
// as positions in the full signature; the first that fits is used.
//
//   using Loaded = AdaptiveHandler<void(int id, Value data), Takes<>, Takes<1>, Takes<0, 1>>;
#pragma once

#include <cstddef>
#include <functional>
#include <tuple>
#include <type_traits>

template <std::size_t... kPositions>
struct Takes {
  template <class F, class... Args>
  static constexpr bool fits = std::is_invocable_v<F&, std::tuple_element_t<kPositions, std::tuple<Args...>>&...>;

  template <class F, class... Args>
  static bool callIfFits(F& function, Args&... args) {
    if constexpr (fits<F, Args...>) function(std::get<kPositions>(std::tie(args...))...);
    return fits<F, Args...>;
  }
};

template <class Signature, class... Forms>
class AdaptiveHandler;

template <class... Args, class... Forms>
class AdaptiveHandler<void(Args...), Forms...> {
 public:
  AdaptiveHandler() = default;
  AdaptiveHandler(std::nullptr_t) {}
  template <class F>
    requires(!std::is_same_v<F, AdaptiveHandler> && (Forms::template fits<F, Args...> || ...))
  AdaptiveHandler(F function) {
    if constexpr (requires { function.target_type(); }) {
      if (!function) return;
    }
    function_ = [function = std::move(function)](Args... args) mutable {
      static_cast<void>((Forms::callIfFits(function, args...) || ...));
    };
  }

  explicit operator bool() const { return function_ != nullptr; }
  // An empty handler does nothing.
  void operator()(Args... args) const {
    if (function_) function_(args...);
  }

 private:
  std::function<void(Args...)> function_;
};
