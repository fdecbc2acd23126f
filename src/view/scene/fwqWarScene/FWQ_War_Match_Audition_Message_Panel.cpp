/*
 * Turns a list of fights into rows and keeps changing one row at a time. Cycle decides which fight
 * goes where and knows nothing of the display; the panel only moves the rows. data() starts afresh
 * but does not set the rows moving: the owner calls starShowItem(), which then goes on by itself
 * through a slide out, a slide in and a pause.
 */
#include "view/scene/fwqWarScene/FWQ_War_Match_Audition_Message_Panel.h"

#include "core/GameManager.h"
#include "core/rtools/Format.h"
#include "platform/tween/Tween.h"
#include "view/scene/fwqWarScene/FWQ_War_Match_Audition_Message_Item.h"

namespace {

constexpr auto kSlide = 1s;
constexpr auto kPause = 0.5s;
constexpr double kOutBeyond = 10;

}  // namespace

std::vector<Value> FWQ_War_Match_Audition_Message_Panel::Cycle::fill(const std::vector<Value>& fights) {
  all_ = fights;
  waiting_ = fights;
  const int count = static_cast<int>(fights.size());
  // The last used row, not a count: 8 fights give 4, 3 fights give 2 and none gives -1, so the
  // loop below does not run. Of 8 fights, rows 0 to 4 get numbers 7 down to 3, and 0 to 2 wait.
  itemMax_ = count < kRows ? count - 1 : kRows - 1;
  std::vector<Value> shown;
  for (int i = 0; i <= itemMax_; ++i) {
    shown.push_back(waiting_.back());
    waiting_.pop_back();
  }
  return shown;
}

std::pair<Value, int> FWQ_War_Match_Audition_Message_Panel::Cycle::next(const Random& random) {
  if (all_.empty()) return {Value(), -1};
  if (waiting_.empty()) waiting_ = all_;
  // Draws from the front of the waiting fights, among no more than there are rows in use: with 8
  // waiting and 5 rows, one of the first five.
  const int among = std::min<int>(itemMax_ + 1, static_cast<int>(waiting_.size()));
  const int pick = random(0, among - 1);
  Value fight = waiting_[pick];
  waiting_.erase(waiting_.begin() + pick);
  int row = random(0, itemMax_);
  // A row other than the last one used; after row 0 the second draw stands, so that one row alone keeps turning.
  if (row == lastRow_) {
    row = random(0, itemMax_);
    while (lastRow_ != 0 && row == lastRow_) row = random(0, itemMax_);
  }
  lastRow_ = row;
  return {std::move(fight), row};
}

void FWQ_War_Match_Audition_Message_Panel::initPanel(Ref<CBigImages> sheet) { sheet_ = std::move(sheet); }

// The cycle is either sliding or pausing, so both handles have to be cancelled.
void FWQ_War_Match_Audition_Message_Panel::stop() {
  slide_.cancel();
  nextDraw_.cancel();
}

void FWQ_War_Match_Audition_Message_Panel::data(const Value& fights) {
  std::vector<Value> list;
  for (const Value& fight : fights) list.push_back(fight);
  // Before the rows go: the end of a running slide would otherwise fill a row that has been
  // removed.
  stop();
  for (const auto& row : rows_) row->dispose(), row->removeFromParent();
  rows_.clear();
  if (list.empty()) {
    cycle_.fill({});
    return;
  }
  const std::vector<Value> shown = cycle_.fill(list);
  // All five rows are made even for fewer fights; those past itemMax() stay hidden, and Cycle does
  // not draw them.
  for (int i = 0; i < kRows; ++i) {
    const auto row = addAt<FWQ_War_Match_Audition_Message_Item>({0, kRowStep * i});
    row->initPanel(sheet_, i < static_cast<int>(shown.size()) ? shown[i] : Value());
    row->setVisible(i <= cycle_.itemMax());
    rows_.push_back(row);
  }
}

void FWQ_War_Match_Audition_Message_Panel::starShowItem(int) {
  auto [fight, row] = cycle_.next(RTools::random);
  // An empty cycle gives row -1, and the ticker comes to rest.
  if (row < 0) return;
  const auto item = rows_.at(row);
  const double home = item->x();
  // Just past the window's right edge, in this panel's coordinates: a window 1136 wide and a panel
  // at 395 give 1136 + 10 - 395 = 751.
  const double out = GameManager::windowsWidth + kOutBeyond - localToDesign({}).x;
  slide_ = tween(item, kSlide, {.x = out, .alpha = 0},
                 {.ease = Ease::CubicOut, .onComplete = [this, item, fight, home] {
                    // The fight is changed while the row is out of sight.
                    item->addData(fight);
                    item->setVisible(true);
                    slide_ = tween(item, kSlide, {.x = home, .alpha = 1},
                                   {.ease = Ease::CubicOut,
                                    .onComplete = [this] { nextDraw_ = after(kPause, [this] { starShowItem(); }); }});
                  }});
}

void FWQ_War_Match_Audition_Message_Panel::dispose() {
  stop();
  RSprite::dispose();
  rows_.clear();
  sheet_ = nullptr;
}
