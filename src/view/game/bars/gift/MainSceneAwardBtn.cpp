/*
 * Holds the list of waiting gifts and shows or hides the button by it. An answer from the server,
 * a claim and a log-out each change the list and then run listChanged(), which sets visibility and
 * sparkle and raises the event. The list may arrive before show() has built the picture, so both
 * orders have to work.
 */
#include "view/game/bars/gift/MainSceneAwardBtn.h"

#include <algorithm>

#include "model/UserDataManager.h"
#include "server/PHPServer.h"
#include "ui/button/PBmpButton.h"
#include "ui/movie/CMovieBigImagesTexiao.h"
#include "view/game/bars/gift/MainSceneAwardPanel.h"
#include "view/game/bars/top/UserTopInfoPanel.h"

namespace {

constexpr auto kRequestDelay = 300ms;
constexpr Point kPanelAt{-40, 70};

}  // namespace

MainSceneAwardBtn::MainSceneAwardBtn() : RSprite(true) { setVisible(false); }

void MainSceneAwardBtn::show() {
  disposeChildren();
  add<PBmpButton>(UserTopInfoPanel::bigImages, "lb", [this] { openPanel(); });
  sparkle_ = add<CMovieBigImagesTexiao>("libao", 0, -5);
  // Catches up with a list that arrived before the sparkle existed.
  sparkle_->update(visible());
}

void MainSceneAwardBtn::getPHPList() {
  const auto onList = [this](const Value& content) {
    gifts_.clear();
    for (const Value& gift : content["list"]) gifts_.push_back({gift["id"].toInt(), gift["icon_id"].toString()});
    listChanged();
  };
  // Replacing the handle drops a request still waiting out its delay, so only the last call sends
  // one.
  pendingRequest_ = after(kRequestDelay, [onList] {
    PHPServer::getInstance().sendData("AwardService.getList", {playerId()}, {.success = onList});
  });
}

void MainSceneAwardBtn::delList(int id) {
  if (const auto found = std::ranges::find(gifts_, id, &Gift::id); found != gifts_.end()) gifts_.erase(found);
  listChanged();
}

void MainSceneAwardBtn::forgetList() {
  pendingRequest_.cancel();
  gifts_.clear();
  listChanged();
}

void MainSceneAwardBtn::listChanged() {
  setVisible(!gifts_.empty());
  // Null until show() has run.
  if (sparkle_) sparkle_->update(visible());
  emit(Events::kChange);
}

void MainSceneAwardBtn::openPanel() {
  // An open panel closes by itself, as this tap lies outside it.
  if (!panel_ || !panel_->parent()) panel_ = addAt<MainSceneAwardPanel>(kPanelAt);
}
