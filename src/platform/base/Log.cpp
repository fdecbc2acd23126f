/*
 * Writes prefixed lines to standard error, and passes each problem on to at most one observer,
 * after its line is written.
 */
#include "platform/base/Log.h"

#include <cstdio>
#include <string>

#include "platform/base/Ref.h"

namespace {

struct Observer : std::function<void(Problem, std::string_view)> {
  using function::operator=;
};

}  // namespace

void Log::line(std::string_view text) {
  // The precision bounds the output, because a string_view need not end in a null character.
  std::fprintf(stderr, "velmora: %.*s\n", static_cast<int>(text.size()), text.data());
}

void Log::problem(Problem kind, std::string_view what) {
  // Indexed by Problem, so the labels must keep the order of that enum.
  constexpr const char* kLabels[] = {"exception: ", "missing text: ", "missing asset: "};
  line(kLabels[static_cast<int>(kind)] + std::string(what));
  if (const auto& observer = singleton<Observer>()) observer(kind, what);
}

void Log::observeProblems(std::function<void(Problem, std::string_view)> observer) {
  singleton<Observer>() = std::move(observer);
}
