/*
 * Shows the player's activity points as a bar with three reward boxes and a tip that counts
 * towards the next one. update() takes the points from the pond's record, lets FishRules::active()
 * turn them into a state, and sets bar, boxes and tip from that one result, so they agree. The
 * pictures come from the pond page's sheet, which must be loaded before any of this is made. The
 * rewards are supplied separately through BoxOpenTips().
 */
#include "view/ui/fish/fishing/FishActive.h"

#include "model/drop/DropRecord.h"
#include "platform/data/Strings.h"
#include "ui/icon/ItemDropDataBox.h"
#include "ui/progress/BasicProgressBar.h"
#include "ui/sheet/CBigImages.h"
#include "view/ui/fish/FishUI.h"
#include "view/ui/fish/InfoFishRiver.h"
#include "view/ui/fish/fishing/FishRules.h"

namespace {

constexpr double kBarWidth = 420;
constexpr double kBarStart = 8;

Ref<CBigImages> sheet() { return FishUI::getInstance().bigImages(); }

// Turns a threshold into an x on the bar: 0 gives 8, and a full cycle gives 428, the bar's end.
// The width is a double and is multiplied first, so no fraction is lost to whole-number division.
double markOf(int threshold) { return kBarStart + kBarWidth * threshold / FishRules::kCycle; }

}  // namespace

// A reward box of the bar, closed or open.
class FishActiveBox : public RSprite {
 public:
  FishActiveBox(int number, double x, double y) : RSprite(true) {
    setPosition(x, y);
    closed_ = addPicture({}, sheet(), concat("fishing/box_close_", number));
    opened_ = addPicture({4, 6}, sheet(), concat("fishing/box_open_", number));
    // Both pictures are there from the start, so one must be hidden at once or they would overlap.
    open(false);
  }

  void open(bool opened) {
    closed_->setVisible(!opened);
    opened_->setVisible(opened);
  }

 private:
  Ref<Bitmap> closed_;
  Ref<Bitmap> opened_;
};

// The points against the next box.
class FishActiveTips : public RSprite {
 public:
  FishActiveTips() {
    addPicture({}, sheet(), "fishing/bg_tips");
    text_ = addLabel({0, 4}, "", {.color = 0xFFF1D4, .size = 20, .width = 100, .align = TextAlign::Center});
  }

  void update(int points, int threshold) {
    // The points are red and the threshold keeps the label's own colour. Both are numbers, so the
    // markup needs no escaping.
    text_->setHtml(concat("<font color='#E60000'>", points, "</font>/", threshold));
  }

 private:
  Ref<TextField> text_;
};

FishActive::FishActive() : RSprite(true) {
  bar_ = add<BasicProgressBar>(sheet()->getBitmapData("fishing/bg_bar_1"), Point{},
                               sheet()->getBitmapData("fishing/bg_bar_2"), Point{kBarStart, 6}, kBarStart + kBarWidth);
  bar_->setMsgVisible(false);
  // Pictures are numbered from 1 and thresholds from 0, hence i + 1. Each box is set 30 left of
  // its mark and 40 above the bar.
  for (int i = 0; i < 3; ++i) boxes_[i] = add<FishActiveBox>(i + 1, markOf(FishRules::kThresholds[i]) - 30, -40);
  tips_ = add<FishActiveTips>();
  // Comes last, since update() uses the bar, all three boxes and the tip.
  update();
}

void FishActive::update() {
  const auto& river = FishUI::getInstance().infoPanel();
  // Without a pond record the points count as 0.
  const FishRules::ActiveState state = FishRules::active(river ? river->role.fish_active : 0);
  bar_->update(state.points, FishRules::kCycle);
  for (int i = 0; i < 3; ++i) boxes_[i]->open(state.open[i]);
  // The tip's label is 100 wide, so moving it back by 50 centres it on the mark of the box being
  // aimed for.
  tips_->setPosition(markOf(FishRules::kThresholds[state.goal]) - 50, 28);
  tips_->update(state.points, FishRules::kThresholds[state.goal]);
}

void FishActive::BoxOpenTips(const DropList& drops) {
  // The boxes and drop lists are paired by index, so fewer than three lists add nothing, and a
  // fourth would be ignored.
  if (drops.size() < 3) return;
  for (int i = 0; i < 3; ++i) {
    const auto icon = addChild(make<ItemDropDataBox>(drops[i], boxes_[i]->x(), boxes_[i]->y(), 1, false));
    // Fully transparent, so the icon lies over its box while the closed or open picture still
    // shows.
    icon->setAlpha(0);
  }
}
