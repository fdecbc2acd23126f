/*
 * Measures both columns at full length, empties them, and lets a repeating timer write them back.
 * tick() fills the first column, spends one tick on the switch to the second, and after that stops
 * the timer and reports the end.
 */
#include "view/scene/rescuegirls/common/TxtMovie.h"

#include <algorithm>

#include "core/Lan.h"
#include "platform/data/Strings.h"

namespace rescuegirls {
namespace {

constexpr uint32_t kFirstText = 420026, kSecondText = 420027;
constexpr double kFirstRight = 40, kFirstLower = 30, kColumnGap = 10;

}  // namespace

std::string TxtMovie::column(const std::string& text) {
  // "ab cd" becomes two lines, while "abc", having no space, becomes three.
  if (text.find(' ') != std::string::npos) return join(split(text, " "), "\n");
  return join(split(text, ""), "\n");
}

TxtMovie::TxtMovie(Action onShowOk) : onShowOk_(std::move(onShowOk)) {
  // The line breaks are elements too and take a tick each: a column of 3 characters needs 5 ticks.
  texts_[0] = split(column(Lan::t(kFirstText)), "");
  texts_[1] = split(column(Lan::t(kSecondText)), "");
  const LabelStyle style{.color = 0xFFF1D4, .size = 26, .bold = true};
  columns_[0] = addLabel({kFirstRight, kFirstLower}, "", style);
  columns_[1] = addLabel({0, 0}, join(texts_[1], ""), style);
  // Words are wider than the characters of a column: the first column then stands clear of the second.
  columns_[0]->setX(std::max(kFirstRight, columns_[1]->width() + kColumnGap));
  columns_[0]->setText(join(texts_[0], ""));
  fullWidth_ = columns_[0]->x() + columns_[0]->width();
  columns_[0]->setText("");
  columns_[1]->setText("");
  columns_[1]->setVisible(false);
  timer_ = every(kTick, [this] { tick(); });
}

void TxtMovie::tick() {
  const int c = column_;
  if (shown_[c] < texts_[c].size()) {
    ++shown_[c];
    std::vector<std::string> part(texts_[c].begin(), texts_[c].begin() + static_cast<long>(shown_[c]));
    columns_[c]->setText(join(part, ""));
    return;
  }
  if (c == 0) {
    column_ = 1;
    columns_[1]->setVisible(true);
    return;
  }
  timer_.cancel();
  done_ = true;
  // The local copy keeps the callback alive while it runs, even if it destroys this object.
  if (const Action done = onShowOk_) done();
}

}  // namespace rescuegirls
