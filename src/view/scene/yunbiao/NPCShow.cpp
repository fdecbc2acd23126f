/*
 * Builds one tappable head with a sliding panel beneath it, and lets the caller refill both for
 * another robber. A tap runs open(), which turns the road to uid_, slides drop_ down behind a mask
 * and, a moment later, starts listening on the stage; a tap there outside kInside runs fold(). The
 * slide, the delay and the listener each sit in a handle that dispose() cancels.
 */
#include "view/scene/yunbiao/NPCShow.h"

#include "platform/display/Stage.h"
#include "ui/base/RFilter.h"
#include "ui/digits/CBmpNumEasy.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/yunbiao/NpcDropDown.h"
#include "view/scene/yunbiao/YunbiaoScene.h"

namespace yunbiao {
namespace {

constexpr Duration kSlide = 0.5s;
constexpr Duration kArmDelay = 0.1s;
constexpr Rect kInside{0, 70, 200, 200};  // From the head's top left corner.
constexpr double kIconScale = 0.6;
constexpr Point kIconAt{12, 8};

}  // namespace

NPCShow::NPCShow(const std::string& icon, int level, const std::string& name, int uid) : RSprite(true) {
  const Ref<CBigImages> sheet = YunbiaoScene::getInstance().bigImage();
  drop_ = add<NpcDropDown>();
  drop_->setY(kHiddenY);
  const auto mask = add<Sprite>();
  // The mask starts at 65, so the panel, which ends 182 below its own top, is wholly cut off at
  // -200 and wholly in view at 65.
  mask->graphics().beginFill(0).drawRect(0, kShownY, NpcDropDown::kSize.width, 200).endFill();
  drop_->setMask(mask);
  addPicture({}, sheet, "头像");
  icon_ = addAt<PSwfBitmap>(kIconAt);
  icon_->setScale(kIconScale);
  addPicture({}, sheet, "头像遮");
  level_ = addAt<CBmpNumEasy>({8, 52}, 0, 0);
  level_->setScale(0.5);
  name_ = addLabel({74, 14}, "", {.color = 0xFFF1D4, .size = 18, .width = 110, .outline = RFilter::BORDER_BLACK});
  // A tap on his name is one on him: it fell through to a cart that passes under it on the highest runway.
  name_->setMouseEnabled(true);
  addPicture({74, 38}, sheet, "仇");
  update(icon, level, name, uid);
  listen(*this, Mouse::kClick, [this] { open(); });
}

void NPCShow::update(const std::string& icon, int level, const std::string& name, int uid) {
  uid_ = uid;
  icon_->update(icon);
  level_->update(level);
  name_->setText(name);
}

void NPCShow::updateObj(const Value& event) { drop_->update(event); }

void NPCShow::open() {
  outside_.cancel();
  YunbiaoScene::getInstance().lookChe(uid_);
  shown_ = true;
  slide_ = tween(drop_, kSlide, {.y = kShownY}, {.ease = Ease::CubicOut});
  // The listener waits so that the click that opens the panel, made above kInside, does not reach
  // it on the stage and fold the panel again.
  arm_ = after(kArmDelay, [this] {
    outside_ = listen(Stage::get(), Mouse::kClick, [this] {
      if (!kInside.contains(mouse())) fold();
    });
  });
}

void NPCShow::fold() {
  outside_.cancel();
  shown_ = false;
  slide_ = tween(drop_, kSlide, {.y = kHiddenY}, {.ease = Ease::CubicOut});
}

void NPCShow::dispose() {
  slide_.cancel();
  arm_.cancel();
  outside_.cancel();
  RSprite::dispose();
  drop_ = nullptr;
}

}  // namespace yunbiao
