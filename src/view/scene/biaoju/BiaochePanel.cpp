/*
 * Builds the cart view once from the state the scene holds, then refills it from that same shared
 * state each time it is shown. A show draws the offer first and the status second, because the
 * status may replace text the offer has just written. Requests are answered through one handler: a
 * refresh is written into the shared state and redrawn here, while setting out makes the scene ask
 * for the state again and route by it. The scene must have its sheet and state before this panel
 * is made.
 */
#include "view/scene/biaoju/BiaochePanel.h"

#include <algorithm>

#include "core/GameManager.h"
#include "core/Lan.h"
#include "core/StageArea.h"
#include "core/rtools/Format.h"
#include "model/UserDataManager.h"
#include "model/Wallet.h"
#include "server/PHPServer.h"
#include "ui/alert/RAlert.h"
#include "ui/base/PCountdown.h"
#include "ui/base/RFilter.h"
#include "ui/button/PBmpButton.h"
#include "ui/digits/CBmpNumEasy.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/biaoju/BiaojuScene.h"
#include "view/scene/biaoju/InfoBiaoju.h"
#include "view/scene/biaoju/biaoche/Biaoche.h"

namespace biaoju {
namespace {

constexpr uint32_t kTopGradeText = 29007;
constexpr uint32_t kPaidRefreshText = 29008;
constexpr uint32_t kBetterCartText = 29002;
constexpr uint32_t kNoBetterCartText = 29003;
constexpr uint32_t kSetOutText = 29004;
constexpr uint32_t kFreeRefreshText = 29005;
constexpr uint32_t kRefreshPriceText = 29006;
constexpr uint32_t kWaitingText = 29037;
constexpr uint32_t kGuardLineText = 29038;
constexpr char kNoBetterColor[] = "#B90000";

constexpr double kCardStep = 185;
constexpr double kCardGap = 20;
constexpr double kCardHeight = 260;
constexpr double kCardBand = 350;
constexpr double kButtonWidth = 160;
constexpr double kGuardOffset = 320;
constexpr double kStartOffset = 645;
constexpr double kButtonsAboveBottom = 170;
constexpr double kLineBelowButton = 66;
constexpr double kCreditOffset = 250;
constexpr double kTopGrade = 4;  // Above it, the cart on offer is the best there is.
constexpr LabelStyle kLineStyle{
    .color = 0xFF6204, .size = 20, .width = 240, .align = TextAlign::Center, .outline = RFilter::BORDER_BLACK};

BiaojuScene& scene() { return BiaojuScene::getInstance(); }

}  // namespace

BiaochePanel::BiaochePanel() : RSprite(true), sheet_(scene().bigImages()), info_(scene().info()) { build(); }

void BiaochePanel::build() {
  const Size shown = StageArea::shown();
  const Ref<Bitmap> carriage = addPicture({}, sheet_, "biaoche/马车");
  carriage->setPosition(0, shown.height - carriage->height());

  // The row is as wide as its steps less the gap after the last card: 5 cards take 185 * 5 - 20 =
  // 905, so on a width of 1280 the row starts at floor(375 / 2) = 187. An empty list would give
  // -20, which the max turns into 0.
  const int count = static_cast<int>(info_->carList.size());
  const double rowWidth = std::max(0.0, kCardStep * count - kCardGap);
  const double rowX = std::floor((shown.width - rowWidth) / 2);
  // The cards are centred in a band of 350 that is itself centred on the screen, then raised by
  // 40: a height of 720 gives 185 + 45 - 40 = 190.
  const double rowY = std::floor((shown.height - kCardBand) / 2 + (kCardBand - kCardHeight) / 2) - 40;
  for (int i = 0; i < count; ++i) {
    cards_.push_back(add<Biaoche>(sheet_, info_->carList[i].color, rowX + kCardStep * i, rowY));
  }

  const double rewardY = rowY + kCardHeight + 16;
  const Ref<Bitmap> reward = addPicture({}, sheet_, "biaoche/tip_award");
  const double rewardX = std::floor((shown.width - reward->width() - kCreditOffset - 140) / 2);
  reward->setPosition(rewardX, rewardY);
  const double iconX = rewardX + reward->width() + 12;
  addImage({iconX, rewardY + 4}, "assets/images/img/icon_silver_small");
  silver_ = addAt<CBmpNumEasy>({iconX + 34, rewardY + 6}, 0, 2);
  addImage({iconX + kCreditOffset, rewardY + 4}, "assets/images/img/icon_credit_img");
  credit_ = addAt<CBmpNumEasy>({iconX + kCreditOffset + 34, rewardY + 6}, 0, 2);

  const double buttonsX = std::floor((shown.width - kStartOffset - kButtonWidth) / 2);
  const double buttonsY = shown.height - kButtonsAboveBottom;
  refreshBtn_ = addAt<PBmpButton>({buttonsX, buttonsY}, sheet_, "biaoche/btn_refresh_", [this] { refresh(); });
  guardBtn_ = addAt<PBmpButton>({buttonsX + kGuardOffset, buttonsY}, sheet_, "biaoche/btn_role_",
                                [] { scene().changePanel(BiaojuScene::PANEL_BIAOSHI); });
  startBtn_ =
      addAt<PBmpButton>({buttonsX + kStartOffset, buttonsY}, sheet_, "biaoche/btn_start_", [this] { setOut(); });
  for (const double between : {kButtonWidth + 40, kGuardOffset + kButtonWidth + 40}) {
    addPicture({buttonsX + between, buttonsY + 14}, sheet_, "else/img_arrow_right");
  }
  const double lineY = buttonsY + kLineBelowButton;
  // The label is wider than the button, so the shift is (160 - 240) / 2 = -40, which puts the
  // middle of the text on the middle of the button.
  const double lineShift = (kButtonWidth - kLineStyle.width) / 2;
  // Over the path, just above the stable's low roof, like the guard line.
  cost_ = addLabel({buttonsX + lineShift, lineY}, "", kLineStyle);
  guardLine_ = addLabel({buttonsX + kGuardOffset + lineShift, lineY}, Lan::t(kGuardLineText), kLineStyle);
  guardLine_->setVisible(false);
  startClock_ = addAt<CBmpNumEasy>({buttonsX + kStartOffset + 44, lineY}, 0, 1);
  startClock_->update("00:00");
  waiting_ = addAt<RSprite>({buttonsX + kStartOffset - 20, lineY});
  const Ref<Bitmap> waitLabel = waiting_->addPicture({}, sheet_, "biaoche/img_wait");
  waitClock_ = waiting_->addAt<CBmpNumEasy>({waitLabel->width() + 6, 0}, 0, 1);
  waitClock_->update("00:00");
  waiting_->setVisible(false);
}

void BiaochePanel::show() {
  scene().setTitle(sheet_->getBitmap("biaoche/标题"));
  scene().updateBG("assets/images/ui/biaoju/bg_scene.jpg");
  redraw();
  applyStatus();
  setVisible(true);
}

int BiaochePanel::markedIndex(const std::vector<int>& grades, int offered) {
  const auto found = std::ranges::find(grades, offered);
  if (found != grades.end()) return static_cast<int>(found - grades.begin());
  // The cast comes before the subtraction, so an empty row gives -1 rather than a wrapped unsigned
  // value. Grades 1, 2, 3 with 2 offered give index 1, and with 7 offered give 2, the last card.
  return static_cast<int>(grades.size()) - 1;
}

void BiaochePanel::redraw() {
  std::vector<int> grades;
  for (const auto& card : cards_) {
    card->setSelect(false);
    grades.push_back(card->type());
  }
  if (const int marked = markedIndex(grades, info_->sys_car_id); marked >= 0) cards_[marked]->setSelect(true);
  silver_->update(info_->income);
  credit_->update(info_->income_credit);
  cost_->setHtml(info_->free_refesh > 0 ? Lan::t(kFreeRefreshText, info_->free_refesh)
                                        : Lan::t(kRefreshPriceText, info_->car_gold));
}

// The tick holds the digits weakly, so the countdown does not keep them alive, and it skips the
// drawing once they are gone. The time left is held at 0 or more before it becomes text. The
// length is read from cd_time at the moment of making, with its fraction dropped.
Ref<PCountdown> BiaochePanel::startClock(Arg<CBmpNumEasy> digits) {
  Weak<CBmpNumEasy> shown = digits.get();
  return PCountdown::askAgain(
      *this, static_cast<int>(info_->cd_time), nullptr, [] { scene().reServer(); },
      [shown](int left) {
        if (const auto clock = shown.lock()) clock->update(RTools::secToClockStr2(std::max(left, 0)));
      });
}

// Status 1 is the wait: the buttons are locked and the waiting text takes the place of the price
// that redraw wrote. Status 0 shows the clock by the start button and leaves the buttons usable.
// Other statuses hide both clocks.
void BiaochePanel::applyStatus() {
  guardLine_->setVisible(false);
  const bool waiting = info_->status == 1;
  for (const auto& button : {refreshBtn_, guardBtn_, startBtn_}) button->setEnabled(!waiting);
  startClock_->setVisible(info_->status == 0);
  waiting_->setVisible(waiting);
  if (waiting) {
    cost_->setHtml(Lan::t(kWaitingText));
    guardLine_->setVisible(true);
    if (!waitCountdown_) waitCountdown_ = startClock(waitClock_);
  } else if (info_->status == 0) {
    if (!startCountdown_) startCountdown_ = startClock(startClock_);
  }
}

// The order decides the case: a grade of 5 is refused even with free refreshes left, a grade of 4
// with 2 free ones sends at once, and a grade of 4 with none asks about the gold first.
void BiaochePanel::refresh() {
  if (info_->sys_car_id > kTopGrade) return RAlert::floatMsg(Lan::t(kTopGradeText));
  if (info_->free_refesh > 0) return sendRefresh();
  RAlert::showGold(Lan::t(kPaidRefreshText), info_->car_gold, guard([this] { sendRefresh(); }), kRefreshKey);
}

void BiaochePanel::sendRefresh() {
  PHPServer::getInstance().sendData(
      SERVICE_BIAOJU_REFRESH_CAR, {playerId()},
      {.success = guard([this](const std::string& command, const Value& content) { callBack(command, content); })});
}

void BiaochePanel::setOut() {
  PHPServer::getInstance().sendData(
      SERVICE_BIAOJU_SUBMIT, {playerId()},
      {.success = guard([this](const std::string& command, const Value& content) { callBack(command, content); })});
}

void BiaochePanel::callBack(const std::string& command, const Value& content) {
  if (command == SERVICE_BIAOJU_REFRESH_CAR) {
    const int grade = content["sys_car_id"].toInt();
    // Compared before the state is overwritten, since the old grade is needed: going from 2 to 3
    // reports a better cart, staying at 3 does not.
    RAlert::floatMsg(grade > info_->sys_car_id ? Lan::t(kBetterCartText) : Lan::t(kNoBetterCartText, kNoBetterColor));
    info_->free_refesh = content["free_refesh"].toInt();
    info_->sys_car_id = grade;
    info_->income = content["income"].toInt();
    info_->income_credit = content["income_credit"].toInt();
    Wallet::setBalance(UserDataManager::TYPE_GOLD, content["gold"]);
    redraw();
  } else if (command == SERVICE_BIAOJU_SUBMIT) {
    RAlert::floatMsg(Lan::t(kSetOutText));
    scene().reServer();
  }
}

void BiaochePanel::dispose() {
  // The countdowns end before the display tree is taken down, as their callbacks reach into the
  // scene and the digits.
  if (startCountdown_) startCountdown_->dispose();
  if (waitCountdown_) waitCountdown_->dispose();
  RSprite::dispose();
  startCountdown_ = waitCountdown_ = nullptr;
  cards_.clear();
  sheet_ = nullptr;
  info_ = nullptr;
}

}  // namespace biaoju
