/*
 * Draws the strip's buttons, prices and figures and turns presses into events, leaving the rounds
 * to its listener. It holds no figures of its own: update reads them from the river's data in
 * FishUI, so whoever changes that data has to call update afterwards. A stamina item used through
 * the shared AutoUseAlert is the one change it makes to that data itself.
 */
#include "view/ui/fish/fishing/FishingBottom.h"

#include "core/Lan.h"
#include "model/UserDataManager.h"
#include "platform/data/Strings.h"
#include "ui/alert/AutoUseAlert.h"
#include "ui/amounts/PAssetsTF.h"
#include "ui/base/RFilter.h"
#include "ui/button/PBmpButton.h"
#include "ui/sheet/CBigImages.h"
#include "view/ui/fish/FishUI.h"
#include "view/ui/fish/InfoFishRiver.h"

namespace {

constexpr int kPointsText = 31064;
constexpr double kStripTop = 540;
constexpr double kRightEdge = 930;
constexpr double kHintHeight = 84;  // From the hint's top to the strip's foot.

Ref<CBigImages> sheet() { return FishUI::getInstance().bigImages(); }

}  // namespace

FishingBottom::FishingBottom() : RSprite(true) {
  addPicture({0, kStripTop - 20}, sheet(), "fishing/bg_mask")->setSize(960, 120);
  cast_ = addAt<PBmpButton>({380, kStripTop - 4}, sheet(), "fishing/btn_fishing_", [this] { emit(EVENT_FISHING); });
  cast_->sound = false;
  // The price sits in a sprite of its own beside the button, so setBtnVisible has to hide both.
  castPrice_ = addAt<RSprite>({380, kStripTop + 64});
  const auto castLabel = castPrice_->addPicture({}, sheet(), "fishing/txt_cost");
  castCost_ = castPrice_->addAt<PAssetsTF>({castLabel->width() + 6, 0}, UserDataManager::TYPE_SILVER, 0, 0, 0,
                                           PAssetsTF::NUM_TEXT);
  // The red prices stand on the dark strip: the pale glow lifts them off it and keeps their colour.
  castCost_->setTextColor(0xE60000);
  castCost_->setTextOutline(RFilter::GLOW_PALE);

  net_ = addAt<PBmpButton>({600, kStripTop - 4}, sheet(), "btn_wang_", [this] { emit(EVENT_WANG); });
  netPrice_ = addAt<RSprite>({600, kStripTop + 64});
  const auto netLabel = netPrice_->addPicture({}, sheet(), "fishing/txt_cost");
  netCost_ = netPrice_->addAt<PAssetsTF>({netLabel->width() + 6, 0}, UserDataManager::TYPE_SILVER, 0, 0, 0,
                                         PAssetsTF::NUM_TEXT);
  netCost_->setTextColor(0xE60000);
  netCost_->setTextOutline(RFilter::GLOW_PALE);

  const auto staminaLabel = addPicture({30, kStripTop + 10}, sheet(), "fishing/txt_physical");
  stamina_ = addLabel({staminaLabel->bounds().right() + 8, kStripTop + 10}, "", {.color = 0xFFF1D4});
  points_ = addLabel({30, kStripTop + 50}, "", {.color = 0xFFF1D4, .size = 22});
  // The right-aligned box spans x 770 to 930, and its text wraps within that width.
  refresh_ = addLabel(
      {kRightEdge - 160, kStripTop + 4}, "",
      {.color = 0x009EF8, .size = 20, .width = 160, .align = TextAlign::Right, .wrap = true, .height = kHintHeight});

  listen(AutoUseAlert::getInstance(), AutoUseAlert::EVENT_USE_OVER, [this] {
    AutoUseAlert& alert = AutoUseAlert::getInstance();
    auto& river = FishUI::getInstance().infoPanel();
    // The alert is shared, so its event can follow a refusal that has nothing to do with fishing.
    // Only the stamina code may add to the stamina: 5 left and a num of 10 make 15.
    if (alert.errorResultData.result != kNoStaminaCode || !river) return;
    river->role.physical += alert.useResultData["num"].toInt();
    update();
  });
}

void FishingBottom::update() {
  const auto& river = FishUI::getInstance().infoPanel();
  // Without river data the labels and prices keep what they last showed.
  if (!river) return;
  castCost_->update(river->cost_need);
  // The net is priced as many casts at once: a cost of 200 and a count of 10 show 2000. The
  // conversion comes first, so the product is formed in double.
  netCost_->update(static_cast<double>(river->cost_need) * river->equal_fish_count);
  stamina_->setHtml(concat("<font color='#E60000'>", river->role.physical, "</font>/", river->max_physical));
  refresh_->setHtml(river->getFishPhysicalRefreshMsg());
  points_->setHtml(Lan::t(kPointsText, river->role.fish_rank));
}

void FishingBottom::setBtnVisible(bool shown) {
  // Hiding the buttons is what keeps a second round from starting; the pond shows them again when
  // the round ends.
  for (const Ref<DisplayObject>& each : std::initializer_list<Ref<DisplayObject>>{cast_, castPrice_, net_, netPrice_}) {
    each->setVisible(shown);
  }
}
