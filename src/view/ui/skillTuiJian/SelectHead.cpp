/*
 * Draws one disciple as a tappable card and judges whether that disciple has comprehension enough
 * for a set of skills. update() keeps the disciple and builds the card from it; checkWu() then
 * measures the stored disciple against SelectRolePanel::needWu(), so it has to run after update().
 * The verdict does not alter the card: it waits in wuEnough until the chooser reads it on a tap.
 */
#include "view/ui/skillTuiJian/SelectHead.h"

#include "core/Lan.h"
#include "core/rtools/Colors.h"
#include "model/rtools/Power.h"
#include "platform/data/Strings.h"
#include "platform/display/Bitmap.h"
#include "ui/digits/CBmpNumEasy.h"
#include "ui/loaders/CImageCache.h"
#include "ui/sheet/CBigImages.h"
#include "view/ui/skillTuiJian/SelectRolePanel.h"
#include "view/ui/skillTuiJian/SkillTuiJian.h"

namespace {

constexpr Point kHeadAt{50, 20};
constexpr Point kIndexAt{10, 10};
constexpr Point kLevelAt{60, 118};
constexpr Point kNameAt{0, 150};
constexpr Point kPowerAt{20, 184};
constexpr Point kWuAt{0, 222};
constexpr uint32_t kComprehension = 41313;

}  // namespace

SelectHead::SelectHead(int index) : RSprite(true), index_(index) {}

// The old children go first, so a second call replaces the pictures instead of piling up on them.
// The disciple must not be null, as its quality is read at once.
void SelectHead::update(Ref<InfoDiziNpc> disciple) {
  info = std::move(disciple);
  disposeChildren();
  const auto& sheet = SkillTuiJian::getInstance().bigImages();
  const int quality = info->colors;
  addPicture(kHeadAt, sheet, concat("select/head_bg_", quality));
  addAt<CImageCache>(kHeadAt + Point(6, 6), info->getIconURL());
  addPicture(kHeadAt, sheet, concat("select/head_mask_", quality));
  addPicture(kIndexAt, sheet, concat("select/index_", index_));
  addAt<CBmpNumEasy>(kLevelAt, info->level, 2);
  addLabel(kNameAt,
           concat("<font color='", RTools::getTFColorHtml2(quality), "'>", escapeHtml(info->npcName), "</font>"),
           {.size = 22, .bold = true, .width = kWidth, .align = TextAlign::Center});
  addPicture(kPowerAt, sheet, "select/bg_zhan");
  addLabel(kPowerAt + Point(60, 4), std::to_string(RTools::getZhanliInfo(info)), {.color = 0xFF6204, .size = 20});
  addLabel(kWuAt, Lan::t(kComprehension, concat("<font color='#B90000'>", info->maxSmart, "</font>")),
           {.color = 0x530E06, .size = 20, .width = kWidth, .align = TextAlign::Center});
  graphics().fillRect({0, 0, kWidth, 260}, 0x000000, 0);  // The whole head takes the tap.
}

// Equal comprehension is enough: a maxSmart of 30 meets a need of 30. Without a disciple the
// answer is false.
void SelectHead::checkWu(const std::vector<Ref<SkillTb>>& skillList) {
  wuEnough = info && info->maxSmart >= SelectRolePanel::needWu(skillList);
}
