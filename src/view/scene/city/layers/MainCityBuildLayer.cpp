/*
 * Fills the city's ground with its standing things, then keeps names and badges readable as other
 * things pass over them. A check every half second catches changes of the bars that raise no
 * event. The events for the end of a drag, the city's opening and the folding buttons start a wait
 * in barsArriving_, and while it runs the check is made on each frame. The tutorial's bubble is
 * followed on every frame. Buildings call back into this layer, for the one shared opening effect
 * and to ask what a box would meet.
 */
#include "view/scene/city/layers/MainCityBuildLayer.h"

#include <algorithm>

#include <utility>

#include "gpu/movie/Movie3D.h"
#include "gpu/texture/CTextureAtlas.h"
#include "platform/base/Random.h"
#include "view/guide/GuideManager.h"
#include "view/guide/GuidePanel.h"
#include "view/scene/city/InfoMainCityPanel.h"
#include "view/scene/city/MainCityEventManager.h"
#include "view/scene/city/MainCityScene3D.h"
#include "view/scene/city/TownLife.h"
#include "view/scene/city/layers/MainCityBuild.h"
#include "view/scene/city/layers/MainCityBuildSkinLayer.h"
#include "view/scene/city/layers/MainCityTipsLayer.h"

namespace {

struct Fish {
  Point position;
  double scale;
  Duration firstJump;
};

constexpr Fish kFish[] = {{{237, 868}, 0.2, 1000ms}, {{340, 870}, 0.6, 2500ms}, {{370, 870}, 0.3, 4000ms}};
constexpr int kFishRate = 18;
constexpr Seconds kShortestDive = 1s;
constexpr Seconds kLongestDive = 5s;
constexpr Point kFirstBanner{1895, 520};
constexpr Point kSecondBanner{1990, 520};
constexpr Point kEffectCentre{100, 100};
constexpr auto kBarsCheckPeriod = 500ms;

// Hides the fish for a random 1 to 5 seconds, then plays its jump again. addFish() calls this at
// the end of each jump, so the two keep each other going.
void dive(Movie3D& fish) {
  fish.stop();
  fish.setVisible(false);
  fish.after(Seconds(Random::between(kShortestDive.count(), kLongestDive.count())), [&fish] {
    fish.play();
    fish.setVisible(true);
  });
}

}  // namespace

MainCityBuildLayer::MainCityBuildLayer(MainCityScene3D& city) : CSprite3D(false), city_(city) {
  add<MainCityBuildSkinLayer>(city.bigTexture());
  addFish();
  // The buildings get this layer while it is still being filled: badges_ is empty until the loop
  // is over, so a building's constructor must not call badgeMeets().
  for (const InfoMainCityBuild& record : InfoMainCityPanel::get().dataList)
    builds_.push_back(keep(make<MainCityBuild>(record, *this)));
  TownLife::addBanners(*this, TownLife::bannerKeys(true), kFirstBanner, kSecondBanner);
  TownLife::addTownsfolk(*this, {{"main_npc_saodi", {490, 540}},
                                 {"main_npc_man", {88, 732}},
                                 {"main_npc_man", {2107, 716}},
                                 {"main_npc_nv", {1561, 161}},
                                 {"main_npc_wujian", {622, 401}},
                                 {"main_npc_lianquan", {776, 642}}});
  badges_ = add<MainCityTipsLayer>();
  // The bars come and change without the city moving: after the loading cover, as icons open.
  every(kBarsCheckPeriod, [this] { keepClearOfBars(); });
  // As they slide back in after a drag or the city's opening, a name gives way as they reach it, not at the next check:
  // the inn's lay under the story's task band, and the daily tasks' under the tool bar, for up to half a second.
  for (const auto type : {MainCityEventManager::EVENT_SHOW_COMPLETE, MainCityEventManager::EVENT_MOUSE_MOVE_END}) {
    // The handle is both a timer and a flag: while it is active the frame handler below checks the
    // bars, and its own action makes a last check once they have settled.
    listen(MainCityEventManager::getInstance(), type, [this] {
      barsArriving_ =
          after(MainCityEventManager::UI_MOVE_TIME + MainCityEventManager::kSettle, [this] { keepClearOfBars(); });
    });
  }
  // And as the buttons unfold over them: the recruiting hall's name lay under Bosses until the next check.
  listen(MainCityEventManager::getInstance(), MainCityEventManager::EVENT_BUTTONS_FOLD, [this] {
    barsArriving_ =
        after(MainCityEventManager::kFoldTime + MainCityEventManager::kSettle, [this] { keepClearOfBars(); });
  });
  onFrame([this] {
    giveWayToBubble();
    if (barsArriving_.active()) keepClearOfBars();
  });
}

void MainCityBuildLayer::giveWayToBubble() {
  const auto* bubble = dynamic_cast<const GuidePanel*>(GuideManager::getInstance().shownBubble());
  // With no bubble, or one that is not a GuidePanel, each building is handed null, which lets its
  // label show again.
  const Rect box = bubble ? bubble->boxAsFarAsItBobs() : Rect();
  for (const auto& build : builds_) build->giveWayTo(bubble ? &box : nullptr);
}

void MainCityBuildLayer::keepClearOfBars() {
  // Badges settle first: badgeMeets() reads the fading set here, and labels that look for a clear
  // place must find it up to date.
  badges_->keepClearOfControls();
  for (const auto& build : builds_) build->keepClearOfBars();
}

bool MainCityBuildLayer::badgeMeets(const Rect& global) const { return badges_->meets(global); }

bool MainCityBuildLayer::otherBuildingMeets(const Rect& box, const MainCityBuild& build) const {
  return std::any_of(builds_.begin(), builds_.end(), [&](const Ref<MainCityBuild>& other) {
    // The building itself is left out, or a label at its own foot could count as lying on another
    // building.
    return other.get() != &build && other->data().bounds().intersects(box);
  });
}

void MainCityBuildLayer::addFish() {
  const auto atlas = CTextureAtlas::open(*this, "assets/images/ui/mainCity/fish");
  for (const Fish& place : kFish) {
    Movie3D& fish = *add<Movie3D>(atlas, kFishRate, place.position.x, place.position.y);
    fish.setScale(place.scale);
    fish.on(Movie3D::kOver, [&fish] { dive(fish); });
    fish.delayPlay(place.firstJump);
  }
}

void MainCityBuildLayer::openBuildTexiao(const MainCityBuild& build) {
  effectBuilding_ = build.data().type;
  // One effect serves all buildings: it is made at the first call and afterwards only moved. For a
  // building centred at (500, 400) it is placed at (400, 300).
  if (!effect_) effect_ = addChild(TownLife::makeOpeningEffect());
  effect_->setPosition(build.data().centerPoint - kEffectCentre);
  city_.showBuild(effectBuilding_);
}

void MainCityBuildLayer::clearBulidTexiao(const MainCityBuild& build) {
  // A building that does not hold the effect must not end it for the one that does. The field is
  // emptied before the discard, so the next opening makes a new effect.
  if (effect_ && build.data().type == effectBuilding_) std::exchange(effect_, nullptr)->discard();
}
