/*
 * Builds the town in two independent loads. Once both backgrounds are in, the sky and the drag are
 * fitted to the window; once the atlas is in, build() adds the buildings, badges, townsfolk and
 * banners. From then on level-ups go through applyLevel() and tip updates through refreshBadges(),
 * and taps on buildings end in enter(). The table kBuildings ties it together: its order is also
 * the order of buildings_.
 */
#include "view/scene/oldTown/MainScene3D.h"

#include <algorithm>
#include <utility>

#include "core/GameManager.h"
#include "core/Lan.h"
#include "core/scene/Screens.h"
#include "gpu/GpuStageStart.h"
#include "gpu/button/CButton3DEasy.h"
#include "gpu/image/CImage3D.h"
#include "gpu/texture/CTextureAtlas.h"
#include "gpu/texture/TextureCacheManager.h"
#include "model/UserDataManager.h"
#include "model/rtools/Lookups.h"
#include "ui/scroll/SEaseDrag.h"
#include "view/game/FramePorts.h"
#include "view/game/festival/SeasonEffectManager.h"
#include "view/game/gpu/BubbleTip3D.h"
#include "view/guide/GuideManager.h"
#include "view/scene/city/CityEntrances.h"
#include "view/scene/city/MainCityBuildType.h"
#include "view/scene/city/TownLife.h"

namespace {

using namespace MainCityBuildType;
using enum GuideDirection;

constexpr char kFolder[] = "assets/images/ui/main/";
constexpr int kBackMountain = 5000;
constexpr int kCelebrityExchange = 1038;
constexpr uint32_t kTextExchangeOver = 7000;
constexpr int kLooks = 3;
constexpr double kSkyOverhang = 50;
constexpr double kSkyLag = 0.8;
constexpr Size kBadgeSheet{512, 256};
constexpr Point kExchangeBadge{845, 285};
constexpr Point kInnBadge{865, 385};

// One row of the town's table. The look picks one of the places, prefix names the building's
// pictures in the atlas, and arrow and direction go to the guide with the button.
struct Building {
  int type;
  const char* prefix;
  Point places[kLooks];
  Point arrow;
  GuideDirection direction;
};

constexpr Building kBuildings[] = {
    {DD, "dad_", {{680, 180}, {678, 174}, {677, 173}}, {0, 65}, Right},
    {DZJ, "dzj_", {{231, 348}, {233, 349}, {233, 375}}, {210, 90}, Left},
    {MRT, "mrt_", {{783, 290}, {784, 292}, {783, 291}}, {10, 80}, Right},
    {QYH, "qyh_", {{233, 221}, {224, 220}, {224, 220}}, {160, 60}, Left},
    {KZ, "kz_", {{880, 401}, {879, 401}, {879, 401}}, {10, 80}, Right},
    {CJG, "cjg_", {{428, 278}, {434, 224}, {437, 285}}, {160, 60}, Left},
    {kBackMountain, "hs_", {{359, 170}, {380, 144}, {380, 144}}, {160, 60}, Left},
};

// When one level opens several buildings, the last of these gets the opening effect.
constexpr int kOpeningOrder[] = {CJG, DD, MRT, QYH, KZ, DZJ, kBackMountain};

// The back mountain has its own list of guide steps here, used both to register its button and to
// mark the steps done in enter(). The other buildings share theirs with CityEntrances.
std::vector<int> guidePointsOf(int type) {
  if (type == kBackMountain) return {207101, 303101, 203301, 203201, 106101, 108101, 309001};
  return CityEntrances::guidePointsOf(type);
}

}  // namespace

void MainScene3D::SSStart(Point origin) {
  origin_ = origin;
  setPosition(origin);
  look_ = UserDataManager::getInstance().main_scene_type;
  TextureCacheManager::getInstance().creation(kBadgeSheet.width, kBadgeSheet.height);

  const auto loaded = [this] { onBackgroundLoaded(); };
  sky_ = add<CImage3D>(concat(kFolder, "bg_sky_", look_, ".swf"), 0, 0, loaded, BlendMode::None);
  town_ = add<CImage3D>(concat(kFolder, "bg_main_", look_, ".swf"), 0, 0, loaded);
  bannerLayer_ = add<CSprite3D>(false);
  buildingLayer_ = add<CSprite3D>();

  // The same names that addBuildings() passes to getPixelHitArrea(), such as "dad_1" for the
  // prefix "dad_", so the two must be kept alike.
  std::vector<std::string> hitMaps;
  for (const Building& building : kBuildings) hitMaps.push_back(concat(building.prefix, 1));
  sheet_ = CTextureAtlas::open(*this, concat(kFolder, "build_", look_), [this] { build(); }, true, hitMaps);
}

void MainScene3D::onBackgroundLoaded() {
  // Sky and town share this callback and may finish in either order. The first call returns, as
  // the sums below need the widths of both.
  if (++backgroundsLoaded_ < 2) return;
  // A sky narrower than the window is stretched to overlap it on both sides: for a window of 1000
  // it becomes 1100 wide and starts at -50.
  if (sky_->width() < GameManager::windowsWidth) {
    sky_->setWidth(GameManager::windowsWidth + 2 * kSkyOverhang);
    sky_->setX(-kSkyOverhang);
  }
  const int overflow = static_cast<int>(town_->width()) - GameManager::windowsWidth;
  if (overflow <= 0) {
    setX(-overflow);
    sky_->setX(-origin_.x);
    return;
  }
  // Never so far that the sky's edge would come into view.
  const auto placeSky = [this] {
    // The sky is a child of this sprite, so its limits shift with x(). Take a window of 1000, a
    // sky of 1200, an origin of -113 and x() at -200: the limits are 0 and 200, the lagging
    // position is 0.8 * 87 = 69.6, and it stands. On the screen the sky thus moves a fifth as far
    // as the town until a limit holds it.
    const double rightmost = -x();
    const double leftmost = rightmost + GameManager::windowsWidth - sky_->width();
    sky_->setX(std::min(std::max(-kSkyLag * (x() - origin_.x), leftmost), rightmost));
  };
  placeSky();
  // The range runs from -overflow to 0 across and has no height, so the town slides sideways
  // between its two edges and keeps the origin's y.
  keep(make<SEaseDrag>(this, Rect(-overflow, origin_.y, overflow, 0), placeSky));
}

// The order matters: applyLevel() looks into buildings_ and, through refreshBadges(), uses the
// three badges unchecked, so all of them must exist before it is called or listened for.
void MainScene3D::build() {
  addBuildings();
  exchangeCount_ = add<BubbleTip3D>(2, kExchangeBadge);
  exchangeOver_ = add<BubbleTip3D>(BubbleTip3D::kText, kExchangeBadge);
  innGuests_ = add<BubbleTip3D>(1, kInnBadge);
  TownLife::addTownsfolk(*this, {{"main_npc_saodi", {460, 480}},
                                 {"main_npc_man", {406, 570}},
                                 {"main_npc_nv", {527, 493}},
                                 {"main_npc_wujian", {566, 449}},
                                 {"main_npc_lianquan", {865, 545}}});
  addBanners();

  listen(UserDataManager::getInstance(), UserDataManager::EVENT_LEVEL_UP, [this] { applyLevel(); });
  listen(UserDataManager::getInstance(), UserDataManager::EVENT_UPDATE_TIPS, [this] { refreshBadges(); });
  applyLevel();

  FramePorts::showNextAchievement(nullptr);
  FramePorts::setAchievementsPopUpAtOnce(true);
  SeasonEffectManager::getInstance().setUp(*GpuStageStart::getMe(), width());
}

void MainScene3D::addBuildings() {
  for (const Building& building : kBuildings) {
    // A look outside the table falls back to Point() instead of reading past the end of places.
    const Point place = look_ >= 0 && look_ < kLooks ? building.places[look_] : Point();
    // The closure may keep a reference to building because kBuildings has static storage and
    // outlives each button.
    const auto button = buildingLayer_->addAt<CButton3DEasy>(
        place, sheet_, building.prefix, [this, &building] { enter(building.type); },
        sheet_->getPixelHitArrea(concat(building.prefix, 1)));
    button->moveClickNum = Tap::kTravel;
    // Pushed in table order, since applyLevel() finds a button by its type's index in kBuildings.
    buildings_.push_back(button);
    GuideManager::getInstance().registerTargets(
        *this, CityEntrances::guideTargets(*button, guidePointsOf(building.type), building.arrow, building.direction));
  }
}

// The two lions stand in when there are no banner keys. The railing is added in both cases, and
// last.
void MainScene3D::addBanners() {
  const std::vector<std::string> keys = TownLife::bannerKeys(false);
  TownLife::addBanners(*bannerLayer_, keys, {555, 318}, {685, 335});
  if (keys.empty()) {
    bannerLayer_->addAt<Image>({595, 411}, sheet_->texture("狮子左"));  // Two stone lions.
    bannerLayer_->addAt<Image>({744, 424}, sheet_->texture("狮子右"));
  }
  bannerLayer_->addAt<Image>({715, 469}, sheet_->texture("栏杆"));  // The railing.
}

void MainScene3D::applyLevel() {
  for (const int type : kOpeningOrder) {
    // For CJG, the sixth row of kBuildings, this gives index 5. A type in kOpeningOrder must also
    // have a row in the table, or the index would run past the end of buildings_.
    CButton3D& button = *buildings_[std::ranges::find(kBuildings, type, &Building::type) - kBuildings];
    const bool open = RTools::systemModeIsOpen(type);
    // The button's own state remembers whether the building was open before, so it has to be read
    // ahead of setEnabled(). One effect serves them all and moves on with each newly opened
    // building, which leaves it on the last.
    if (open && !button.enabled()) {
      if (!effect_) effect_ = addChild(TownLife::makeOpeningEffect());
      effect_->setPosition(button.position());
      effectBuilding_ = type;
    }
    button.setEnabled(open);
  }
  refreshBadges();
}

void MainScene3D::refreshBadges() {
  const InfoBubbleTip& tips = UserDataManager::getInstance().infoTips;
  exchangeCount_->setEnabled(RTools::systemModeIsOpen(kCelebrityExchange));
  // Both exchange badges sit at one point and share one condition. Below, an ended exchange gives
  // the count 0 and the other badge its text; otherwise the count gets its number and the text is
  // empty.
  exchangeOver_->setEnabled(exchangeCount_->enabled());
  innGuests_->setEnabled(RTools::systemModeIsOpen(KZ));
  exchangeCount_->updateNum(tips.jiaoliu_end ? 0 : tips.jiaoliu_num);
  exchangeOver_->updateText(tips.jiaoliu_end ? Lan::t(kTextExchangeOver) : "");
  innGuests_->updateNum(tips.inn_npc_num);
}

void MainScene3D::enter(int type) {
  // The effect goes when the building it marks is entered. Emptying effect_ in the same step keeps
  // a second tap from discarding it again and lets applyLevel() make a new one.
  if (effect_ && type == effectBuilding_) std::exchange(effect_, nullptr)->discard();
  if (type != kBackMountain) return CityEntrances::enter(type);
  GuideManager::getInstance().done(guidePointsOf(type));
  Screens::open(GameManager::HOUSHAN);
}

void MainScene3D::dispose() {
  // The season effects and the achievement setting live outside this sprite, so what build()
  // switched on is undone here by hand.
  CSprite3D::dispose();
  SeasonEffectManager::getInstance().dispose();
  FramePorts::setAchievementsPopUpAtOnce(false);
}
