/*
 * Draws one level with its seal, flag and bonus, anew on each call; the seal and flag pictures go
 * by the level's tier.
 */
#include "view/scene/formation/study/StudyLevelItem.h"

#include "core/ColorManager.h"
#include "core/Lan.h"
#include "platform/display/Bitmap.h"
#include "ui/base/RFilter.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/formation/FormationLook.h"

namespace {

constexpr int kBonusLabel = 70028;

}  // namespace

void StudyLevelItem::updateLevel(int level, double bonus) {
  // Without this a second call would draw over the first.
  disposeChildren();
  addPicture({}, sheet_, isCurrent_ ? "当前效果" : "下级效果");
  addPicture({190, 0}, sheet_, concat("印章", levelTier(level)));
  const auto flag = addPicture({6, 46}, sheet_, concat("旗子", levelTier(level)));
  addLabel({}, concat(level), {.size = 28, .bold = true, .outline = RFilter::BORDER_BLACK})
      ->centerOn(flag->bounds().center());
  addLabel({80, 54}, Lan::t(kBonusLabel), {.color = ColorManager::TXT_COLOR_BLACK, .size = 22, .width = 160});
  // A bonus of 0.125 reads "12.50%".
  addLabel({80, 84}, formatFixed(bonus * 100, 2) + "%", {.color = ColorManager::TXT_COLOR_RED, .size = 26});
}
