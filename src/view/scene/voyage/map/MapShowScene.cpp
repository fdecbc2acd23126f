#include "view/scene/voyage/map/MapShowScene.h"

#include <algorithm>

#include "core/GameManager.h"
#include "core/StageArea.h"
#include "model/UserDataManager.h"
#include "ui/amounts/RUserAssetsTF.h"
#include "ui/button/PBmpButton.h"
#include "ui/sheet/CBigImages.h"
#include "view/guide/GuideManager.h"
#include "view/guide/GuideMaskTxtData.h"
#include "view/scene/voyage/VoyageScene.h"
#include "view/scene/voyage/com/ComHangHaiLing.h"
#include "view/scene/voyage/convoy/ConvoyButton.h"
#include "view/scene/voyage/dataModel/VoyageDataManager.h"
#include "view/scene/voyage/map/MapBG.h"
#include "view/scene/voyage/map/MapItem.h"
#include "view/scene/voyage/sailing/ArrivalAward.h"

namespace {

constexpr char kSheet[] = "assets/images/ui/voyage/map";
constexpr int kCityPoint = 203310, kBackPoint = 203311, kBackArrowPoint = 203321;
// Low inside the round button, near where the point asks, its bubble right of the button above the bar: at its lower
// corner the arrow ended on the sea, and half-way down its left side, on a short screen, the bubble above it lay on the
// island nearest the bar.
constexpr Point kBackArrow{44, 70};
// Where a city's plate comes down beside the button's top, as the chart's bottom-left city does on a wide screen, the
// bubble there would lie on it: the arrow then comes down to the button's top from the open sea above.
constexpr Point kBackArrowFromAbove{60, 12};
constexpr Rect kBesideBack{0, -20, 300, 80};  // From the button's top left corner.
constexpr auto kGuideDelay = 1500ms;
constexpr Point kBackAt{10, -96};
constexpr Point kTokensAt{150, -52};
constexpr Point kGoldAt{420, -58};
constexpr Point kSilverAt{600, -58};
constexpr double kBalanceGap = 8;
constexpr Point kConvoyFromRight{-170, -150};
constexpr double kConvoyScale = 0.9;

}  // namespace

MapShowScene::MapShowScene() = default;

MapShowScene::~MapShowScene() = default;

void MapShowScene::onShow(const Value&) {
  sheet_ = CBigImages::open(*this, kSheet, [this] { build(); });
}

Ref<BitmapData> MapShowScene::getD(const std::string& name) const {
  return sheet_ ? sheet_->getBitmapData(name) : nullptr;
}

Ref<Bitmap> MapShowScene::getB(const std::string& name, double x, double y) const {
  const auto picture = make<Bitmap>(getD(name));
  picture->setPosition(x, y);
  return picture;
}

void MapShowScene::build() {
  const Point corner{-static_cast<double>(GameManager::offsetX), -static_cast<double>(GameManager::offsetY)};
  holder_ = addAt<RSprite>(corner, true);
  chart_ = holder_->add<MapBG>();
  initBg({}, {.top = false});
  const Size shown = StageArea::shown();
  const auto bar = addAt<RSprite>({corner.x, corner.y + shown.height}, true);
  back_ = bar->addAt<PBmpButton>(kBackAt, sheet_, "btn_back", [this] { back(); });
  bar->addAt<ComHangHaiLing>(kTokensAt);
  const auto gold = bar->add<RUserAssetsTF>(UserDataManager::TYPE_GOLD, 0xFFEA00, kGoldAt.x, kGoldAt.y);
  const auto silver = bar->add<RUserAssetsTF>(UserDataManager::TYPE_SILVER, 0xFFF1D4, kSilverAt.x, kSilverAt.y);
  convoy_ = bar->addAt<ConvoyButton>({shown.width + kConvoyFromRight.x, kConvoyFromRight.y}, sheet_);
  convoy_->setScale(kConvoyScale);
  // Each balance keeps clear of what stands to its right: a large amount is set smaller, not over the next.
  gold->setRoom(kSilverAt.x - kGoldAt.x - kBalanceGap);
  silver->setRoom(convoy_->bounds().x - kSilverAt.x - kBalanceGap);

  GuideMaskTxtData::getInstance().regist(back_, kBackMask);
  guideTimer_ = after(kGuideDelay, [this] {
    const bool fromAbove = cityBesideBack();
    GuideManager::getInstance().registerTargets(
        *this, {{nullptr, kGuide, kCityPoint, {}, GuideDirection::Up},
                {nullptr, kGuide, kBackPoint, {}, GuideDirection::Up},
                {back_, kGuide, kBackArrowPoint, fromAbove ? kBackArrowFromAbove : kBackArrow,
                 fromAbove ? GuideDirection::Down : GuideDirection::Right}});
  });
}

bool MapShowScene::cityBesideBack() const {
  const Rect beside = kBesideBack.translated(back_->boundsIn(nullptr).topLeft());
  const auto& cities = chart_->items();
  return std::any_of(cities.begin(), cities.end(), [&](const Ref<MapItem>& city) {
    return city->visible() && city->plate()->boundsIn(nullptr).intersects(beside);
  });
}

void MapShowScene::back() {
  GuideManager::getInstance().done({kBackArrowPoint});
  VoyageScene::getInstance().switchScene(VoyageScene::VOYAGE_MAIN_SCENE);
}

void MapShowScene::callBack(const std::string& command, const Value& content) {
  if (command != START_SEAWAY) return;
  const Value& result = content["result"];
  // Paid for, even when the map has closed meanwhile.
  UserDataManager::getInstance().updateSingle(UserDataManager::TYPE_SILVER, result["user_silver"].toNumber());
  VoyageDataManager::getInstance().updateSingle(VoyageDataManager::HANGHAILING, result["user_token"].toNumber());
  ArrivalAward::expect(result["drop"]);
  if (holder_) VoyageScene::getInstance().switchScene(VoyageScene::VOYAGE_SAILING_SCENE, result);
}

void MapShowScene::dispose() {
  GuideMaskTxtData::getInstance().clearKey(kBackMask);
  GuideManager::getInstance().clear({kCityPoint, kBackPoint, kBackArrowPoint});
  guideTimer_.cancel();
  BasicScene::dispose();
  sheet_ = nullptr;
  holder_ = nullptr;
  chart_ = nullptr;
  back_ = nullptr;
  convoy_ = nullptr;
}
