#include "view/ui/newSign/PaiProgressPanel.h"

#include <cmath>
#include <limits>

#include "core/Lan.h"
#include "core/rtools/Colors.h"
#include "model/sign/InfoNewSignShow.h"
#include "platform/data/Strings.h"
#include "platform/display/BitmapData.h"
#include "platform/movie/MovieClip.h"
#include "ui/effects/PJumpUpDown.h"
#include "ui/grid9/GridBitmapData.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/movie/PSwfLoaderContainer.h"
#include "ui/rtools/Display.h"
#include "ui/sheet/CBigImages.h"
#include "view/ui/newSign/NewSignUI.h"

namespace newSign {

uint32_t labelColor(int canGet, int canPoint, int points) {
  if (canGet == InfoSignBox::kClaimable) return 0xABFF32;
  return canPoint < points ? 0x9B825B : 0xFF3B52;
}

int fillLength(int points, int lastThreshold, double length) {
  if (lastThreshold <= 0) return 0;
  return static_cast<int>(static_cast<double>(points) / lastThreshold * length);
}

double waterLevel(int points, int threshold) {
  constexpr double kEmpty = 100, kFull = -7;
  return kEmpty - (kEmpty - kFull) * points / threshold;
}

namespace {

constexpr double kBarLength = 834;
constexpr Point kTipsCentre{475, 25};
constexpr double kBarY = 45;
// The reminder's text starts this far into its background, which is this much wider than the text.
constexpr double kTextInset = 60, kTextPadding = 100;
// A chest view stands this far left of its points on the bar.
constexpr double kChestBefore = 36;
// Room kept between the reminder and a claimable chest's tag.
constexpr double kTagGap = 8;
// Over the bar's right end, and wholly on a 960-wide screen.
constexpr Point kBallAt{790, 20};
constexpr uint32_t kNextChest = 28008;
constexpr auto kBob = 500ms;
// The tags stand just above the chest and the ball, clear of the offers above the bar.
constexpr Point kBoxTagAt{-4, -30}, kBallTagAt{15, -28};

NewSignUI& panel() { return NewSignUI::getInstance(); }
const Ref<CBigImages>& sheet() { return panel().bigImages(); }
InfoNewSignShow& info() { return *panel().info(); }

Ref<Bitmap> sliced(const std::string& region, double width, double height, const Padding& insets) {
  return make<Bitmap>(RTools::getGrid9BitmapData(sheet()->getBitmapData(region), int(width), int(height), insets));
}

// A tag that bobs over a chest or the ball while it can be claimed.
class ClaimTag {
 public:
  void show(RSprite& owner, Point at) {
    if (tag_) return;
    tag_ = owner.addPicture(at, sheet(), "点击领奖");
    bob_ = owner.keep(make<PJumpUpDown>(tag_, at.x, at.y, 0, -5, kBob));
    bob_->startMove();
  }
  void hide() {
    if (bob_) bob_->dispose();
    if (tag_) tag_->dispose();
    bob_ = nullptr;
    tag_ = nullptr;
  }

 private:
  Ref<Bitmap> tag_;
  Ref<PJumpUpDown> bob_;
};

}  // namespace

// One chest on the bar.
class PaiProgressAwardBox : public RSprite {
 public:
  explicit PaiProgressAwardBox(int type) : RSprite(true) {
    base_ = addPicture({}, sheet(), "宝箱普通底");
    addPicture({}, sheet(), type == 1 ? "宝箱绿" : type == 2 ? "宝箱紫" : "宝箱金");
    claimed_ = addPicture({}, sheet(), "已领取");
    claimed_->setVisible(false);
    on(Mouse::kClick, [this] {
      InfoSignBox* box = chest();
      if (!box) return;
      box->can_get == InfoSignBox::kClaimable ? panel().getBoxAward(*box) : panel().showBoxAward(*box);
    });
  }

  void update(int index) {
    index_ = index;
    InfoSignBox* box = chest();
    if (!box) return;
    const bool claimable = box->can_get == InfoSignBox::kClaimable;
    base_->setBitmapData(sheet()->getBitmapData(claimable ? "宝箱当前底" : "宝箱普通底"));
    claimed_->setVisible(box->can_get == InfoSignBox::kClaimed);
    claimable ? tag_.show(*this, kBoxTagAt) : tag_.hide();
  }

 private:
  InfoSignBox* chest() const {
    auto& boxes = info().box_drop;
    return index_ >= 0 && index_ < int(boxes.size()) ? &boxes[index_] : nullptr;
  }

  Ref<Bitmap> base_, claimed_;
  ClaimTag tag_;
  int index_ = -1;
};

// The bar: green, purple and gold fills under a mask that shows the points, with the chests and their labels.
class PaiprogressBar : public RSprite {
 public:
  PaiprogressBar() : RSprite(true) {
    const InfoNewSignShow& state = info();
    const double last = state.lastThreshold();
    addChild(sliced("进度条底", 841, 17, {5, 15, 5, 5}), {0, 85});
    fills_ = addAt<RSprite>({2, 87});
    fills_->addChild(sliced("进度条金", kBarLength, 13, {5, 14, 5, 5}));
    if (last > 0) {
      fills_->addChild(sliced("进度条紫", kBarLength * state.color[1] / last, 13, {5}));
      fills_->addChild(sliced("进度条绿", kBarLength * state.color[0] / last, 13, {5}));
    }
    mask_ = addChild(RTools::getAlphaSprite(false, 854, 30, 1), {2, 80});
    fills_->setMask(mask_);
    for (int index = 0; index < int(state.box_drop.size()); ++index) {
      const InfoSignBox& box = state.box_drop[index];
      const double x = last > 0 ? kBarLength * box.can_point / last : 0;
      if (index + 1 < int(state.box_drop.size())) {
        boxes_.push_back(addAt<PaiProgressAwardBox>({x - kChestBefore, 0}, box.boxType));
        boxes_.back()->update(index);
      }
      labels_.push_back(addLabel({x, 100}, concat(box.can_point), {.size = 20, .align = TextAlign::Center}));
    }
    listen(panel(), NewSignUI::EVENT_UPDATE, [this] { redraw(); });
    redraw();
  }

 private:
  void redraw() {
    const InfoNewSignShow& state = info();
    for (int index = 0; index < int(boxes_.size()); ++index) boxes_[index]->update(index);
    for (int index = 0; index < int(labels_.size()) && index < int(state.box_drop.size()); ++index) {
      const InfoSignBox& box = state.box_drop[index];
      labels_[index]->setColor(labelColor(box.can_get, box.can_point, state.draw_point));
    }
    mask_->setX(2 - 854 + fillLength(state.draw_point, state.lastThreshold(), kBarLength));
  }

  Ref<RSprite> fills_, mask_;
  std::vector<Ref<PaiProgressAwardBox>> boxes_;
  std::vector<Ref<TextField>> labels_;
};

// The big gift's ball: its water rises with the points; at the last threshold it can be claimed.
class PaiProgressBtn : public RSprite {
 public:
  static constexpr double MC_MIN_Y = -7, MC_MAX_Y = 100;

  PaiProgressBtn() : RSprite(true) {
    base_ = addPicture({}, sheet(), "球未激活");
    movie_ = addAt<PSwfLoaderContainer>({15, 5}, "assets/images/swf/texiao/paiWaterBall", [this] { placeWater(); });
    caption_ = addPicture({}, sheet(), "球未激活字");
    on(Mouse::kClick, [this] {
      auto& boxes = info().box_drop;
      if (boxes.empty()) return;
      points_ >= threshold_ ? panel().getBoxAward(boxes.back(), true) : panel().showBoxAward(boxes.back());
    });
    listen(panel(), NewSignUI::EVENT_UPDATE, [this] { redraw(); });
    redraw();
  }

 private:
  void redraw() {
    const InfoNewSignShow& state = info();
    threshold_ = state.lastThreshold();
    points_ = state.draw_point;
    const bool active = points_ >= threshold_;
    base_->setBitmapData(sheet()->getBitmapData(active ? "球已激活" : "球未激活"));
    caption_->setBitmapData(sheet()->getBitmapData(active ? "球领取大礼包" : "球未激活字"));
    caption_->centerOn({base_->width() / 2, base_->height() / 2});
    active ? tag_.show(*this, kBallTagAt) : tag_.hide();
    placeWater();
  }

  void placeWater() {
    if (threshold_ == 0 || !movie_->mc()) return;
    if (const auto water = movie_->mc()->childByName("shuiMC")) water->setY(waterLevel(points_, threshold_));
  }

  Ref<Bitmap> base_, caption_;
  Ref<PSwfLoaderContainer> movie_;
  ClaimTag tag_;
  int points_ = 0;
  int threshold_ = 0;
};

// The width that the reminder, centred on `middle`, may take: the tag of a claimable chest rises into the reminder's
// band, so a long text is set smaller, then cut, to keep the reminder clear of each such chest on either side. A
// chest under the middle leaves no room to keep, and sets no limit (0).
double reminderRoom(double middle, double chestWidth) {
  const InfoNewSignShow& state = info();
  const double last = state.lastThreshold();
  if (last <= 0) return 0;
  double half = std::numeric_limits<double>::infinity();
  // The last chest is the ball's, at the bar's end.
  for (size_t index = 0; index + 1 < state.box_drop.size(); ++index) {
    const InfoSignBox& box = state.box_drop[index];
    if (box.can_get != InfoSignBox::kClaimable) continue;
    const double left = kBarLength * box.can_point / last - kChestBefore + kBoxTagAt.x, right = left + chestWidth;
    if (right <= middle) half = std::min(half, middle - right - kTagGap);
    if (left >= middle) half = std::min(half, left - middle - kTagGap);
  }
  return std::isfinite(half) && half > 0 ? 2 * half : 0;
}

// How many points the next chest needs.
class PaiProgressTipsPanel : public RSprite {
 public:
  explicit PaiProgressTipsPanel(Point centre) : centre_(centre) {
    background_ = add<RSprite>();
    addImage({25, 5}, "assets/images/img/gantanhao_25x25.png");
    text_ = addLabel({kTextInset, 3}, "", {.color = 0x530E06, .size = 22});
    source_ = keep(make<PSwfBitmap>("assets/images/img/bg_tixing.png", 0, 0, [this] { redraw(); }));
    listen(panel(), NewSignUI::EVENT_UPDATE, [this] { redraw(); });
    redraw();
  }

 private:
  void redraw() {
    InfoSignBox* next = info().getNextAwardBox();
    setVisible(next != nullptr);
    if (!next) return;
    text_->setHtml(Lan::t(kNextChest, concat("<font color='#E60000'>", next->can_point - info().draw_point, "</font>"),
                          concat("<b><font color='", RTools::getTFColorHtml(next->box_color), "'>",
                                 escapeHtml(next->box_name), "</font></b>")));
    const double chestWidth = sheet()->getBitmapData("宝箱普通底")->width() - kBoxTagAt.x;
    const double room = reminderRoom(centre_.x, chestWidth);
    text_->setShrinkWidth(room > kTextPadding ? room - kTextPadding : 0);
    if (!source_->bitmapData()) return;
    background_->disposeChildren();
    const double width = kTextPadding + text_->width();
    background_->addChild(
        make<Bitmap>(RTools::getGrid9BitmapData(source_->bitmapData(), int(width), 34, {10, 15, 10, 15})));
    setPosition(centre_.x - width / 2, centre_.y - 17);
  }

  Point centre_;
  Ref<RSprite> background_;
  Ref<TextField> text_;
  Ref<PSwfBitmap> source_;
};

}  // namespace newSign

PaiProgressPanel::PaiProgressPanel() : RSprite(true) {
  addAt<newSign::PaiProgressBtn>(newSign::kBallAt);
  addChild(make<newSign::PaiProgressTipsPanel>(newSign::kTipsCentre));
  addAt<newSign::PaiprogressBar>({0, newSign::kBarY});
}
