/*
 * Shows the looks of the player's portrait and lets the player change between the old and the new
 * one. initPanel works out the looks and opens their sheet, and build sets up the pictures once it
 * is there. From then on place is the one spot that lights a look, orders the layers, sets the
 * tags and decides who takes taps. Both tap, which also sends the change, and showCurrent, which
 * sends nothing, set current_ first and then call place.
 */
#include "view/scene/achievement/PlayerPanel.h"

#include "core/GameManager.h"
#include "core/Lan.h"
#include "platform/base/Loop.h"
#include "platform/data/Strings.h"
#include "platform/display/Bitmap.h"
#include "ui/alert/RAlert.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/achievement/AchievementScene_Biaozhangtang.h"

namespace biaozhangtang {
namespace {

constexpr uint32_t kWaitText = 41261;
constexpr double kOverlap = 100, kHeadingTop = 50, kTagInset = 50, kFrameAbove = 100, kLooksTop = 40;

AchievementScene_Biaozhangtang& wing() { return AchievementScene_Biaozhangtang::getInstance(); }

}  // namespace

// Both pictures lie on the same spot and both are visible until the first select.
Player::Player(const Ref<CBigImages>& sheet, const std::string& prefix) : RSprite(true) {
  lit_ = addPicture({}, sheet, prefix + "1");
  dark_ = addPicture({}, sheet, prefix + "2");
}

void Player::addSelect(const Ref<Bitmap>& frame, double x, double y) {
  frame_ = frame;
  // Index 0 puts the frame behind both pictures.
  addChildAt(frame_, 0);
  frame_->setPosition(x, y);
}

void Player::select(bool on) {
  lit_->setVisible(on);
  dark_->setVisible(!on);
  if (frame_) frame_->setVisible(on);
}

bool Player::selected() const { return lit_->visible(); }

// An empty action stores an empty handle in place of the last one, so place can call this again at
// every change.
void Player::takeTaps(Action onTap) { taps_ = onTap ? on(Mouse::kClick, std::move(onTap)) : Handle(); }

void PlayerPanel::initPanel(const Ref<CBigImages>& wingSheet, int portraitId, const std::vector<Entry>& entries) {
  wingSheet_ = wingSheet;
  current_ = portraitId;
  // 0 stands for no commendation to send a change for; place and tap both test it.
  achieveId_ = entries.empty() ? 0 : (*entries.front())["achieve_id"].toInt();
  // Must come before the sheet is opened, whose number follows from the looks: 3 + 1 = 4 for the
  // first pair, 3 + 5 = 8 for the single portraits.
  looks_ = looksOf(portraitId);
  sheet_ = CBigImages::open(*this, concat("assets/images/ui/achievement/", 3 + looks_.sheet), [this] { build(); });
}

void PlayerPanel::build() {
  if (looks_.single != -1) {
    const auto frame = addPicture({}, wingSheet_, "selectImg");
    const auto portrait = addPicture({}, sheet_, std::to_string(looks_.single));
    // The wider of the two starts at 0 and the other is centred on it: a frame of 300 and a
    // portrait of 200 give the portrait x = 50 and the frame x = 0.
    portrait->setPosition(std::max(0.0, (frame->width() - portrait->width()) / 2), 0);
    frame->setPosition(portrait->x() + (portrait->width() - frame->width()) / 2, portrait->height() - kFrameAbove);
    nowTop_ = addPicture({}, wingSheet_, "nowTop");
    nowTop_->setPosition(portrait->x() + portrait->width(), (portrait->height() - nowTop_->height()) / 2);
    centre();
    return;
  }
  const auto heading = addPicture({}, wingSheet_, concat("textTop_", looks_.heading));
  old_ = addAt<Player>({}, sheet_, "player_1_");
  new_ = addAt<Player>({}, sheet_, "player_2_");
  for (const auto& look : {old_, new_}) {
    const auto frame = wingSheet_->getBitmap("selectImg");
    look->addSelect(frame, (look->width() - frame->width()) / 2, look->height() - frame->height() / 2);
  }
  old_->setPosition(0, kLooksTop);
  new_->setPosition(old_->width() - kOverlap, kLooksTop);
  heading->setPosition((new_->x() + new_->width() - heading->width()) / 2, kHeadingTop - kLooksTop);
  heading->setY(std::max(0.0, heading->y()));
  nowTop_ = addPicture({}, wingSheet_, "nowTop");
  replaceTop_ = addPicture({}, wingSheet_, "replaceTop");
  // Needs the looks and both tags in place; centre follows because it measures the finished width.
  place(looks_.current);
  centre();
}

void PlayerPanel::place(PortraitLooks::Current current) {
  // Stored even before build has run, which then starts from this look.
  looks_.current = current;
  if (!old_) return;
  const bool isNew = current == PortraitLooks::Current::New;
  const bool neither = current == PortraitLooks::Current::Neither;
  old_->select(current == PortraitLooks::Current::Old);
  new_->select(isNew);
  // The looks overlap, so adding the current one again lifts it over the other; the tags are added
  // again below to stay above both.
  addChild(isNew ? new_ : old_);  // In front.
  // A tap changes nothing on the current look, nor on either without a commendation to send the change for.
  const auto takesTap = [this](int id) { return achieveId_ != 0 && id != current_; };
  old_->takeTaps(takesTap(looks_.oldId) ? Action([this] { tap(false); }) : Action());
  new_->takeTaps(takesTap(looks_.newId) ? Action([this] { tap(true); }) : Action());
  const double lookTop = kLooksTop + old_->height() / 2;
  const Point atOld{old_->x(), lookTop}, atNew{new_->x() + new_->width() - kTagInset - nowTop_->width(), lookTop};
  const bool nowAtNew = isNew || neither;
  nowTop_->setPosition(nowAtNew ? atNew : atOld);
  replaceTop_->setPosition(nowAtNew ? atOld : atNew);
  addChild(nowTop_);
  addChild(replaceTop_);
}

void PlayerPanel::centre() { wing().checkXY(width() + 20, -GameManager::offsetY + 90); }

void PlayerPanel::tap(bool isNew) {
  const int id = isNew ? looks_.newId : looks_.oldId;
  // Without a commendation of the portrait category there is nothing the change could be sent for.
  if (id == current_ || achieveId_ == 0) return;
  AchievementScene_Biaozhangtang& scene = wing();
  const int64_t now = Loop::wallClock();
  // The time is kept on the scene, so it does not depend on this panel. A tap exactly kPauseMs
  // after the last change is still refused.
  if (now - scene.changePlayerTime <= kPauseMs) return RAlert::floatMsg(Lan::t(kWaitText));
  scene.changePlayerTime = now;
  // Has to be set before place, which takes the taps off the look whose id equals current_.
  current_ = id;
  scene.sendUsePlayer(id, achieveId_);
  place(isNew ? PortraitLooks::Current::New : PortraitLooks::Current::Old);
}

void PlayerPanel::showCurrent(int portraitId) {
  current_ = portraitId;
  // A single portrait has no second look, so there is nothing to move.
  if (looks_.single != -1) return;
  place(portraitId == looks_.newId   ? PortraitLooks::Current::New
        : portraitId == looks_.oldId ? PortraitLooks::Current::Old
                                     : PortraitLooks::Current::Neither);
}

void PlayerPanel::dispose() {
  RSprite::dispose();
  sheet_ = nullptr;
  wingSheet_ = nullptr;
  // With old_ empty, a later place returns before it touches any picture.
  old_ = new_ = nullptr;
  nowTop_ = replaceTop_ = nullptr;
}

}  // namespace biaozhangtang
