/*
 * Shows counts, marks or short texts over the buildings, one bubble for each row of kBadges whose
 * building is in the city's data. Each bubble is filled when made and again whenever the player's
 * counters change. Separately, as the ground or the bars move, bubbles covered by controls are
 * faded, and meets() tells the labels which ones still show.
 */
#include "view/scene/city/layers/MainCityTipsLayer.h"

#include <algorithm>

#include "core/Lan.h"
#include "model/UserDataManager.h"
#include "model/rtools/Lookups.h"
#include "view/game/gpu/BubbleTip3D.h"
#include "view/scene/city/InfoMainCityPanel.h"
#include "view/scene/city/MainCityBuildType.h"
#include "view/scene/city/layers/CityBars.h"

namespace {

using namespace MainCityBuildType;
using Tips = const InfoBubbleTip&;

constexpr int kAlwaysOpen = 0;
constexpr int kCelebrityExchange = 1038;
constexpr uint32_t kTextExchangeOver = 7000;
constexpr uint32_t kTextAchievementAward = 41264;
constexpr uint32_t kTextDailyTasks = 2001007;

struct Badge {
  int building;
  int kind;
  int feature;
  int (*count)(Tips);
  uint32_t text = 0;  // Shown in place of a count above 0.
};

// The two rows for MRT exclude each other: once jiaoliu_end is 1 the number row counts 0 and the
// text row counts 1, so the text takes the number's place.
constexpr Badge kBadges[] = {
    {MRT, 2, kCelebrityExchange, [](Tips tips) { return tips.jiaoliu_end == 1 ? 0 : tips.jiaoliu_num; }},
    {MRT, BubbleTip3D::kText, kCelebrityExchange, [](Tips tips) -> int { return tips.jiaoliu_end == 1; },
     kTextExchangeOver},
    {CHENGJIUG, BubbleTip3D::kText, CHENGJIUG, [](Tips tips) -> int { return tips.achieve_award != 0; },
     kTextAchievementAward},
    {DZJ, BubbleTip3D::kMark, kAlwaysOpen, [](Tips tips) { return tips.hecheng; }},
    {MRRW, BubbleTip3D::kText, MRRW, [](Tips tips) { return tips.dailyTaskNum; }, kTextDailyTasks},
    {CJG, 4, CJG, [](Tips tips) { return tips.cjg_num; }},
    {WSG, 5, WSG, [](Tips tips) { return tips.wsg_remain_num; }},
    {KZ, 1, KZ, [](Tips tips) { return tips.inn_npc_num; }},
};

constexpr double kBob = 8;             // How far a badge bobs below its place.
constexpr double kCoveredShare = 0.2;  // Of a badge: a "×2" that peeps out beside a control's own count reads as one.

void refresh(BubbleTip3D& bubble, const Badge& badge) {
  const int count = badge.count(UserDataManager::getInstance().infoTips);
  bubble.setEnabled(badge.feature == kAlwaysOpen || RTools::systemModeIsOpen(badge.feature));
  if (badge.text == 0) {
    bubble.updateNum(count);
  } else {
    // An empty text stands for a count of zero; the count itself is not shown in a text badge.
    bubble.updateText(count > 0 ? Lan::t(badge.text) : "");
  }
}

}  // namespace

MainCityTipsLayer::MainCityTipsLayer() : CSprite3D(false) {
  for (const Badge& badge : kBadges) {
    const InfoMainCityBuild* const record = InfoMainCityPanel::get().getInfo(badge.building);
    if (!record) continue;
    const auto bubble = add<BubbleTip3D>(badge.kind, record->tipsPoint);
    bubbles_.push_back(bubble);
    refresh(*bubble, badge);
    // The handler keeps a reference to the row, which holds because kBadges lasts as long as the
    // program. A row copied into a local would not.
    listen(UserDataManager::getInstance(), UserDataManager::EVENT_UPDATE_TIPS,
           [bubble, &badge] { refresh(*bubble, badge); });
  }
}

bool MainCityTipsLayer::meets(const Rect& global) const {
  return std::any_of(bubbles_.begin(), bubbles_.end(), [&](const Ref<BubbleTip3D>& bubble) {
    // A badge faded by keepClearOfControls() takes up no room, so a label may stand there.
    if (!bubble->visible() || bubble->alpha() <= 0 || !bubble->onStage()) return false;
    Rect box = bubble->boundsIn(nullptr);
    // The box grows downwards by the bob, so a label just below the badge is not touched at its
    // lowest point.
    box.height += kBob;
    return box.intersects(global);
  });
}

void MainCityTipsLayer::keepClearOfControls() {
  for (const auto& bubble : bubbles_) {
    // Moved first, measured second: bringing the bubble onto the screen can change what covers it.
    bubble->keepWholeOnScreen();
    // Fading uses alpha and leaves visibility alone, so a badge returns here without its count
    // being read again.
    bubble->setAlpha(CityBars::coverPart(*bubble, kCoveredShare, kBob) ? 0 : 1);
  }
}
