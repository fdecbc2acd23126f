// A spoken line that appears a character at a time.
#pragma once

#include <deque>

#include "platform/text/TextField.h"

class TypedText : public TextField {
 public:
  static constexpr uint32_t kColor = 0xFFF1D4;
  static constexpr double kSize = 22;
  static constexpr double kHeight = 100;  // A longer line is set smaller by the fit rule.

  explicit TypedText(double width);

  // The line is html. "{text|colour}" appears whole, in that colour, and "#sovra_name#" is the player's name.
  void start(const std::string& line);
  // A tap that began while the line was being written still counts as one, though the last letters came before it
  // ended: it shows the whole line, and only the next tap goes on.
  bool isTyping() const { return typing_.active() || pressedWhileTyping_; }
  // Shows the rest of the line at once.
  void finish();

 private:
  void type(size_t count);

  std::string typed_;
  std::deque<std::string> untyped_;
  UniqueHandle typing_;
  bool pressedWhileTyping_ = false;
};
