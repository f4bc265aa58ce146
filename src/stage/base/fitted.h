#pragma once

#include <cstddef>
#include <functional>
#include <tuple>
#include <type_traits>
#include <utility>

namespace stage {
namespace detail {

template <class Function, class Arguments, std::size_t... kIndex>
constexpr bool TakesFirst(std::index_sequence<kIndex...>) {
  return std::is_invocable_v<Function&, std::tuple_element_t<kIndex, Arguments>...>;
}

// How many of the arguments, from the first, the function takes; -1 when no number fits.
template <class Function, class Arguments, int kCount = std::tuple_size_v<Arguments>>
constexpr int Arity() {
  if constexpr (kCount < 0) {
    return -1;
  } else if constexpr (TakesFirst<Function, Arguments>(std::make_index_sequence<kCount>())) {
    return kCount;
  } else {
    return Arity<Function, Arguments, kCount - 1>();
  }
}

}  // namespace detail

// A std::function that also accepts callables declaring only the first few of its parameters.
template <class Signature>
class Fitted;

template <class Result, class... Args>
class Fitted<Result(Args...)> : public std::function<Result(Args...)> {
 public:
  Fitted() = default;

  template <class Function>
  requires(!std::is_same_v<Function, Fitted> && detail::Arity<Function, std::tuple<Args...>>() >= 0)
      Fitted(Function function) {
    // An empty std::function stays empty.
    if constexpr (requires { function.target_type(); }) {
      if (!function) return;
    }
    Adopt(std::move(function),
          std::make_index_sequence<detail::Arity<Function, std::tuple<Args...>>()>());
  }

 private:
  template <class Function, std::size_t... kIndex>
  void Adopt(Function function, std::index_sequence<kIndex...>) {
    std::function<Result(Args...)>::operator=
        ([function = std::move(function)](Args... args) mutable -> Result {
          [[maybe_unused]] std::tuple<Args&...> all(args...);
          return static_cast<Result>(function(std::get<kIndex>(all)...));
        });
  }
};

using Action = std::function<void()>;

}  // namespace stage
