/*
 * Lays the waiting gifts out as a grid on a background that grows with the rows, and claims the
 * one tapped. It has no list of its own: refresh() reads the one MainSceneAwardBtn keeps, so
 * claim() must remove the gift there before it redraws. Nothing is built until the picture sheet
 * has loaded.
 */
#include "view/game/bars/gift/MainSceneAwardPanel.h"

#include <algorithm>

#include "model/UserDataManager.h"
#include "platform/display/Stage.h"
#include "server/PHPServer.h"
#include "ui/award/CAwardShow.h"
#include "ui/base/OwnSheet.h"
#include "ui/button/RBmpButton.h"
#include "ui/grid9/GridBitmapShape.h"
#include "ui/sheet/CBigImages.h"
#include "view/game/bars/gift/MainSceneAwardBtn.h"

namespace {

constexpr double kWidth = 302;
constexpr double kFrameHeight = 50;
constexpr Padding kSlices{50, 34, 34, 90};
constexpr size_t kColumns = 3;
constexpr Size kCell{92, 82};
constexpr Point kFirstGiftAt{20, 30};
constexpr auto kArmingDelay = 100ms;  // So that the tap that opens the panel does not close it.

}  // namespace

MainSceneAwardPanel::MainSceneAwardPanel() : RSprite(true) {
  // It stands over the city while it is open, and closes at the next tap.
  OwnSheet::declare(*this);
  sheet_ = CBigImages::open(*this, "assets/images/ui/main/lb", [this] { build(); });
}

void MainSceneAwardPanel::build() {
  background_ =
      add<GridBitmapShape>(sheet_->getBitmapData("奖励九宫格"), Size(kWidth, kFrameHeight + kCell.height), kSlices);
  buttons_ = add<RSprite>(true);
  refresh();
  after(kArmingDelay, [this] {
    // Stopped here, a tap on the panel never reaches the stage listener below, which discards it.
    on(Mouse::kClick, [](MouseEvent& tap) { tap.stopPropagation(); });
    listen(Stage::get(), Mouse::kClick, [this] { discard(); });
  });
}

void MainSceneAwardPanel::refresh() {
  const auto& gifts = MainSceneAwardBtn::getInstance().getList();
  buttons_->disposeChildren();
  for (size_t i = 0; i < gifts.size(); ++i) {
    // The fifth gift, i = 4, falls in column 1 of row 1, at 20 + 92 = 112 and 30 + 82 = 112.
    const Point at = kFirstGiftAt + Point(kCell.width * (i % kColumns), kCell.height * (i / kColumns));
    buttons_->add<RBmpButton>(sheet_->getBitmapData("b1_" + gifts[i].iconId),
                              sheet_->getBitmapData("b2_" + gifts[i].iconId), nullptr, at.x, at.y,
                              [this, id = gifts[i].id] { claim(id); });
  }
  // Rounds up: four gifts take two rows, 214 high in all. An empty list still keeps one row.
  const size_t rows = std::max<size_t>((gifts.size() + kColumns - 1) / kColumns, 1);
  background_->draw(kWidth, kFrameHeight + kCell.height * rows);
}

void MainSceneAwardPanel::claim(int giftId) {
  // Removed before the answer comes, so the redrawn grid offers no second claim of it.
  MainSceneAwardBtn::getInstance().delList(giftId);
  const auto onAnswer = [](const Value& content) {
    CAwardShow::show(content["award"], {.txt = content["text"].toString()});
  };
  PHPServer::getInstance().sendData("AwardService.receive", {playerId(), giftId}, {.success = onAnswer});
  refresh();
}
