/*
 * Places the harbor button, tickets, city name and countdown, the last two around the middle of
 * the stage. The city name starts with a default picture and bindData() swaps in the real one.
 * addGuide() registers that name under a mask key, which dispose() clears again.
 */
#include "view/scene/voyage/mainScene/MainTopPanel.h"

#include "core/GameManager.h"
#include "core/StageArea.h"
#include "ui/button/PBmpButton.h"
#include "ui/loaders/PSwfBitmap.h"
#include "view/guide/GuideManager.h"
#include "view/guide/GuideMaskTxtData.h"
#include "view/scene/voyage/VoyageScene.h"
#include "view/scene/voyage/com/ComTicket.h"
#include "view/scene/voyage/com/ComTradeCountDown.h"
#include "view/scene/voyage/dataModel/VoyageCities.h"
#include "view/scene/voyage/mainScene/VoyageMainScene.h"

namespace {

constexpr Point kHarborAt{10, 10};
constexpr Point kTicketAt{20, 120};
constexpr double kCityNameY = 10;
constexpr double kCityNameWidth = 155;
constexpr Point kCountdownFromName{-110, 150};
constexpr char kCityMask[] = "203303_1";
constexpr int kGuide = 2033;

}  // namespace

MainTopPanel::MainTopPanel() : RSprite(true) {
  const auto& sheet = VoyageMainScene::getInstance().bigImages();
  addAt<PBmpButton>(kHarborAt, sheet, "btn_park",
                    [] { VoyageScene::getInstance().switchScene(VoyageScene::VOYAGE_HARBOR_SCENE); });
  addAt<ComTicket>(kTicketAt, true, 1);
  // Centres the name by its assumed width, as the picture itself is not measured: a stage 1136
  // wide gives x 490, and the countdown then stands at 380, 160.
  const double nameX = std::floor((StageArea::shown().width - kCityNameWidth) / 2);
  cityName_ = addAt<PSwfBitmap>({nameX, kCityNameY}, VoyageCities::namePicture(7));
  countdown_ = addAt<ComTradeCountDown>({nameX + kCountdownFromName.x, kCityNameY + kCountdownFromName.y}, true);
}

void MainTopPanel::bindData(int cityId) { cityName_->update(VoyageCities::namePicture(cityId)); }

void MainTopPanel::addGuide() {
  GuideMaskTxtData::getInstance().regist(cityName_, kCityMask);
  // These two steps have no display object of their own to point at.
  GuideManager::getInstance().registerTargets(*this, {{nullptr, kGuide, 203322, {0, 0}, GuideDirection::Up},
                                                      {nullptr, kGuide, 203303, {0, 0}, GuideDirection::Up}});
}

// Null once disposed; VoyageMainScene::restBelowTop() checks for that.
DisplayObject* MainTopPanel::plateAbove() const { return countdown_ ? countdown_->refreshPlate() : nullptr; }

void MainTopPanel::dispose() {
  GuideMaskTxtData::getInstance().clearKey(kCityMask);
  RSprite::dispose();
  cityName_ = nullptr;
  countdown_ = nullptr;
}
