// One line of a journey, read word by word.
#pragma once

#include <stdexcept>
#include <string>
#include <utility>

#include "platform/base/Time.h"
#include "platform/data/Value.h"

namespace drive {

// A step that is written wrongly, or did not find what it wanted.
class StepFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The client, not the step, is at fault: an exception, or something missing.
class ClientProblem : public StepFailure {
 public:
  using StepFailure::StepFailure;
};

class Line {
 public:
  // Drops the comment.
  explicit Line(std::string_view text);

  bool atEnd() const { return rest_.empty(); }
  // Up to the next blank outside quotes, as written.
  std::string word();
  // A text in double quotes, with JSON's escapes.
  std::string quoted();
  // "300ms" or "1.5s".
  Duration duration();
  // All the rest.
  Value json();
  std::string text() { return std::exchange(rest_, {}); }

 private:
  std::string rest_;
};

}  // namespace drive
