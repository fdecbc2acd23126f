/*
 * Keeps two groups of controls at the same place and shows one of them according to the scene's
 * mode, with the token balances below both. The scene feeds it from the server's lists, and a
 * countdown then drives the clock by itself. Paying to end the wait takes two requests, one for
 * the price and one for the clearing, and ends in the same handler as a wait that runs out.
 * initPanel must come first, since the other methods write to the children it makes.
 */
#include "view/scene/pagoda/LeftPanel.h"

#include <algorithm>

#include "core/Lan.h"
#include "core/rtools/Format.h"
#include "model/UserDataManager.h"
#include "server/PHPServer.h"
#include "ui/alert/RAlert.h"
#include "ui/amounts/RUserAssetsTF.h"
#include "ui/base/PCountdown.h"
#include "ui/button/PSwfLoaderButton.h"
#include "ui/sheet/CBigImages.h"
#include "ui/tips/TipsManager.h"
#include "view/scene/pagoda/LifePanel.h"
#include "view/scene/pagoda/PagodaScene.h"
#include "view/scene/pagoda/PagodaSceneRightPanel.h"

namespace pagoda {
namespace {

constexpr uint32_t kNoCoolDown = 41008, kClearQuestion = 32008, kClearAfterPrice = 32009;
constexpr uint32_t kClockColor = 0x10FEC4, kBalanceColor = 0xFFF1D4;
constexpr Point kPrestigeAt{10, 120}, kScoreAt{10, 160};

// Paid for: the gold is booked even when the scene has gone.
void clearedCoolDown(const Value& content) {
  UserDataManager::getInstance().updateSingle(UserDataManager::TYPE_GOLD, content["gold_balance"].toNumber());
  // The reply can arrive after the scene was disposed, which sets leftPanel to null, hence the
  // test before the clock is reset.
  auto& scene = PagodaScene::getInstance();
  if (scene.leftPanel) scene.leftPanel->timeOutHandler();
}

}  // namespace

LeftPanel::LeftPanel(bool isMouseEvent) : RSprite(isMouseEvent) {}

void LeftPanel::initPanel(Arg<CBigImages> sheet) {
  floorsGroup_ = add<RSprite>(true);
  floorsGroup_->addPicture({0, 0}, sheet, "txt_4");
  life_ = floorsGroup_->addAt<LifePanel>({10, 40});
  life_->initPanel(sheet);

  roomsGroup_ = add<RSprite>(true);
  roomsGroup_->addPicture({0, 0}, sheet, "mishi/mijingTitle");
  roomsGroup_->addPicture({0, 44}, sheet, "txt_2");
  clock_ = roomsGroup_->addLabel({0, 78}, "00:00:00", {.color = kClockColor, .size = 24, .bold = true});
  // Close beside the clock, short of the plate of the highest floor in view.
  clearButton_ = roomsGroup_->addAt<PSwfLoaderButton>(
      {116, 68}, StatePaths{"assets/images/button/btn_cd1.png", "assets/images/button/btn_cd2.png"},
      [this] { clearCoolDown(); });
  roomsGroup_->setVisible(false);

  const auto prestige = addAt<RUserAssetsTF>(kPrestigeAt, UserDataManager::TYPE_PRESTIGE, kBalanceColor);
  const auto score = addAt<RUserAssetsTF>(kScoreAt, UserDataManager::TYPE_SCORE, kBalanceColor);
  TipsManager::getInstance().binding(prestige, PagodaScene::addTipsPrestige);
  TipsManager::getInstance().binding(score, PagodaScene::addTipsScore);
}

void LeftPanel::changeLeftPanelStatus(const std::string& mode) {
  // Any mode other than floors shows the rooms group.
  const bool floors = mode == PagodaSceneRightPanel::kFloorsMode;
  floorsGroup_->setVisible(floors);
  roomsGroup_->setVisible(!floors);
}

void LeftPanel::updateTxt(double prestige, double score) {
  auto& player = UserDataManager::getInstance();
  // The casts drop the fraction: 12.9 is written as 12.
  player.updateSingle(UserDataManager::TYPE_PRESTIGE, static_cast<int>(prestige));
  player.updateSingle(UserDataManager::TYPE_SCORE, static_cast<int>(score));
}

// Stores the count without drawing it, so updateLeftCount has to follow. The cap works at the top
// end only.
void LeftPanel::setLeftCount(int count) { leftCount_ = std::min(count, PagodaScene::kMostLives); }

void LeftPanel::updateLeftCount() { life_->updateLeftCount(leftCount_); }

void LeftPanel::updateTime(int seconds) {
  // With no cool-down there is nothing to buy off, so the clear button goes.
  if (seconds == 0) {
    clearButton_->setVisible(false);
    return;
  }
  clearButton_->setVisible(true);
  countdown_ = nullptr;
  // Each step also stores the seconds left in timeCount_, which clearCoolDown reads to tell
  // whether a wait is still running. A cool-down of 60 starts at 59.
  countdown_ = PCountdown::run(
      *this, seconds - 1, nullptr, [this] { timeOutHandler(); },
      [this](int left) {
        timeCount_ = left;
        clock_->setHtml(RTools::secToClockStr(left));
      });
}

// Reached when the countdown ends and when the player has paid. In the second case the countdown
// may still be running and must be stopped, or it would write over the zeroed clock.
void LeftPanel::timeOutHandler() {
  if (countdown_) countdown_->stop();
  countdown_ = nullptr;
  timeCount_ = 0;
  clock_->setHtml("00:00:00");
  clearButton_->setVisible(false);
}

void LeftPanel::clearCoolDown() {
  if (timeCount_ <= 0) {
    RAlert::show(Lan::t(kNoCoolDown));
    return;
  }
  // The first request only asks the price. The clearing is sent from the question's confirm
  // handler, which holds the price by value and nothing of this panel, so it doesn't depend on the
  // panel still being there.
  PHPServer::getInstance().sendData(
      SERVICE_CLEAR_COST, {playerId()}, {.success = [](const Value& content) {
        const int gold = content["need_gold"].toInt();
        RAlert::showGoldNew({}, Lan::t(kClearQuestion), Lan::t(kClearAfterPrice), gold, [gold] {
          // The gold is compared when the player confirms, as it may have changed since the price
          // came. An exact match is enough: 50 gold pays a price of 50.
          if (UserDataManager::getInstance().gold < gold) return PHPServer::getInstance().showMsg(4);
          PHPServer::getInstance().sendData(SERVICE_CLEAR, {playerId()}, {.success = clearedCoolDown});
        });
      }});
}

// life_ is null from here on, so lifePanel(), which dereferences it, must not be called any more.
void LeftPanel::dispose() {
  RSprite::dispose();
  leftCount_ = 0;
  timeCount_ = 0;
  floorsGroup_ = nullptr;
  roomsGroup_ = nullptr;
  life_ = nullptr;
  clock_ = nullptr;
  clearButton_ = nullptr;
  countdown_ = nullptr;
}

}  // namespace pagoda
