// The two vertical columns of the beauty panels' text, typed one character every 50 ms, the first column first.
#pragma once

#include "ui/base/RSprite.h"

namespace rescuegirls {

class TxtMovie : public RSprite {
 public:
  static constexpr auto kTick = 50ms;
  explicit TxtMovie(Action onShowOk = {});
  bool complete() const { return done_; }
  // Once both columns are written out.
  double fullWidth() const { return fullWidth_; }
  // A text set as a vertical column: a word a line where words are spaced, else a character a line.
  static std::string column(const std::string& text);

 private:
  void tick();

  std::vector<std::string> texts_[2];
  Ref<TextField> columns_[2];
  size_t shown_[2] = {0, 0};
  int column_ = 0;
  bool done_ = false;
  double fullWidth_ = 0;
  Action onShowOk_;
  UniqueHandle timer_;
};

}  // namespace rescuegirls
