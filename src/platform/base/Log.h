// Lines on standard error. Never pass a password, token or ticket.
#pragma once

#include <functional>
#include <string_view>

// Things that the client survives but that should not happen; each fails a journey.
enum class Problem { Exception, MissingText, MissingAsset };

namespace Log {

void line(std::string_view text);
void problem(Problem kind, std::string_view what);
void observeProblems(std::function<void(Problem, std::string_view)> observer);

}  // namespace Log
