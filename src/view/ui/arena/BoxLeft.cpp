/*
 * Shows the player's group, team leaders, points and ranks, and runs the daily award button
 * through its states. bindData fills the figures and chooses between a running wait and a button
 * that is lit or dark by canAward. resetLeaveTime starts the wait, also when AwardTips has taken
 * an award, and countdownEnded lights the button and asks ArenaUI for a new standing. The info
 * object is shared, so flags changed here are read by AwardTips.
 */
#include "view/ui/arena/BoxLeft.h"

#include "core/Lan.h"
#include "core/rtools/Format.h"
#include "ui/base/PCountdown.h"
#include "ui/base/RFilter.h"
#include "ui/button/PBmpButton.h"
#include "ui/digits/CBmpNumEasy.h"
#include "ui/movie/CMovieBigImagesTexiao.h"
#include "view/ui/arena/ArenaUI.h"
#include "view/ui/arena/AwardTips.h"
#include "view/ui/arena/HeroGroup.h"
#include "view/ui/arena/InfoArenaLogin.h"
#include "view/ui/arena/Top4Rank.h"

namespace {

constexpr int kFightText = 16021, kRuleText = 16020;
constexpr char kPlaceholder[] = "00000";
constexpr char kNoTime[] = "00:00:00";
constexpr LabelStyle kNumber{.color = 0xE60000, .size = 24, .bold = true};

constexpr Point kTop4At{8, 78};
constexpr Point kFightAt{8, 262}, kRuleAt{8, 288};
constexpr double kNumbersX = 8, kNumbersY = 326, kNumberPitch = 38;
constexpr Point kAwardAt{188, 322};
constexpr double kNumberGap = 4;
constexpr double kDigitsOverhang = 8;  // How far the clock may stand wider than the award.
constexpr double kShineWidth = 200, kShineHeight = 78;

}  // namespace

BoxLeft::BoxLeft() : RSprite(true) {
  ArenaUI& arena = ArenaUI::getInstance();
  group_ = add<HeroGroup>();
  top4_ = addAt<Top4Rank>(kTop4At);
  addLabel(kFightAt, Lan::t(kFightText), {.color = 0xE60000, .size = 20});
  addLabel(kRuleAt, Lan::t(kRuleText), {.color = 0x530E06, .size = 20, .bold = true});
  const auto addNumber = [&](const char* picture, int line) {
    // The three lines stand at 326, 364 and 402.
    const auto label = addChild(arena.getB(picture, kNumbersX, kNumbersY + kNumberPitch * line));
    // The figures end clear of the award's chest beside them.
    LabelStyle style = kNumber;
    // What is left between the picture and the award: for a picture ending at 90 this gives 188 -
    // 90 - 6 - 4 = 88.
    style.width = kAwardAt.x - label->bounds().right() - 6 - kNumberGap;
    return addLabel({label->bounds().right() + 6, label->y()}, kPlaceholder, style);
  };
  points_ = addNumber("new/mypoint_tips", 0);
  rank_ = addNumber("new/myrank_tips", 1);
  yestRank_ = addNumber("new/tips_yestodayrank", 2);

  // The button opens nothing itself: the award panel listens for taps on it.
  award_ = addAt<PBmpButton>(kAwardAt, arena.bigImages(), "btn_goodbox_");
  shine_ = addAt<CMovieBigImagesTexiao>(kAwardAt, "shuaguang");
  // The shine covers the award button; without this it would take the taps that AwardTips looks
  // for on the button.
  shine_->setMouseEvent(false);
  // Stretches the effect from its nominal 200 by 78 to the button's size; a button 100 wide gives
  // 0.5 across.
  shine_->setScale(award_->width() / kShineWidth, award_->height() / kShineHeight);
  digits_ = addAt<CBmpNumEasy>({}, 0, 1);
  digits_->update(std::string(kNoTime));
  placeDigits();
  digits_->setVisible(false);
}

// Centred under the award as the time reads now, and set smaller where it is wider than the award's room: placed once
// for the blank time, the clock's figures ran left over the yesterday's rank and right under the panel beside it.
void BoxLeft::placeDigits() {
  // Back to full size first, since width() would otherwise measure the scale left by the previous
  // time.
  digits_->setScale(1);
  const double room = award_->width() + kDigitsOverhang;
  // With an award 92 wide the room is 100, so a clock 125 wide is scaled to 0.8.
  if (digits_->width() > room) digits_->setScale(room / digits_->width());
  const Rect shown = digits_->bounds();
  const double left = kAwardAt.x + (award_->width() - shown.width) / 2;
  // bounds() gives the drawn left edge, which may differ from x(), so the digits move by the
  // difference. In the example above that edge goes to 188 + (92 - 100) / 2 = 184. Rounding down
  // keeps the position whole.
  digits_->setPosition(std::floor(digits_->x() + left - shown.x), award_->bounds().bottom() + 4);
}

void BoxLeft::bindData(const Ref<InfoArenaLogin>& info) {
  if (!info) return;
  info_ = info;
  const InfoUserArena& user = info->userArena;
  top4_->update(info->team(user.teamId));
  group_->update(info);
  points_->setText(concat(user.integral));
  rank_->setText(concat(user.rankNum));
  yestRank_->setText(concat(user.yestRank));
  AwardTips::getInstance().Bind(award_);
  // A remaining wait wins over canAward: the button goes dark and the clock runs.
  if (user.get_award_time > 0) return resetLeaveTime(user.get_award_time);
  // A clock left from an earlier standing would light the button at its end whatever this standing
  // says.
  if (clock_) clock_->stop();
  setLit(user.canAward, false);
}

void BoxLeft::resetLeaveTime(int seconds) {
  setLit(false, true);
  // The clock is made once; later waits reset its time.
  if (!clock_) {
    clock_ = PCountdown::run(
        *this, seconds, nullptr, [this] { countdownEnded(); },
        [this](int left) {
          digits_->update(RTools::secToClockStr(std::max(left, 0)));
          placeDigits();
        });
    return;
  }
  clock_->setTime(seconds);
}

void BoxLeft::countdownEnded() {
  digits_->update(std::string(kNoTime));
  setLit(true, false);
  // Set before updateAward, which reads it to enable the take button without waiting for the
  // server's reply.
  if (info_) info_->userArena.canAward = true;
  AwardTips::getInstance().updateAward();
  ArenaUI::getInstance().freshLoginData();
}

void BoxLeft::setLit(bool lit, bool showDigits) {
  lit_ = lit;
  award_->setFilters(lit ? std::vector<Filter>{} : std::vector<Filter>{RFilter::COLOR_MATRIX_BLACK});
  // Three states result: lit without digits, dark with the clock, and dark without it when there
  // is neither an award nor a wait.
  digits_->setVisible(!lit && showDigits);
  shine_->update(lit);
  shine_->setVisible(lit);
}

void BoxLeft::dispose() {
  // The clock goes first because its callbacks draw on digits_.
  if (clock_) clock_->dispose();
  clock_ = nullptr;
  RSprite::dispose();
  info_ = nullptr;
}
