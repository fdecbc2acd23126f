/*
 * Puts the whole dialog together in its constructor and opens it as the last step. The two table
 * lookups guard separate parts: without the hero's row the scenery stands alone, and without the
 * trait's row the bar is left out, but the dialog opens in both cases.
 */
#include "view/ui/xiakeTeji/LwSuccessAlert.h"

#include "model/tb/TbResourceManager.h"
#include "model/tb/hero/NPCTb.h"
#include "model/tb/skill/BuffTb.h"
#include "model/xiake/TraitRecords.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/rtools/Icons.h"
#include "ui/sheet/CBigImages.h"
#include "view/ui/xiake/HeroParts.h"
#include "view/ui/xiakeTeji/CandidatePortrait.h"

namespace {

constexpr Size kDialog{480, 510};
constexpr Point kPortraitAt{75, 76};
constexpr Point kBarAt{50, 422};
constexpr Point kTraitEnd{400, 432};
constexpr double kIconWidth = 34;

}  // namespace

LwSuccessAlert::LwSuccessAlert(Ref<CBigImages> sheet, const TraitCandidate& hero, int traitId)
    : TraitDialog(std::move(sheet)) {
  add<PSwfBitmap>("assets/images/ui/nowDizi/bg_role.png", kPortraitAt.x, kPortraitAt.y, [](PSwfBitmap& scenery) {
    scenery.setSize(CandidatePortrait::kSize.width, CandidatePortrait::kSize.height);
  });
  if (getTb<NPCTb>(hero.systemNpcID)) addAt<CandidatePortrait>(kPortraitAt, hero);
  if (const auto trait = getTb<BuffTb>(traitId)) {
    addPicture(kBarAt, sheet_, "yellow_bar");
    // The name is added first because its measured width places the icon. A name 120 wide puts the
    // icon at x = 400 - (120 + 34) = 246.
    const auto name = addLabel(kTraitEnd, trait->name(), {.color = HeroParts::kInk, .align = TextAlign::Right});
    addChild(RTools::getBuffIconByIconId(trait->icon_id), kTraitEnd - Point(name->textWidth() + kIconWidth, 0));
  }
  open("tjlwSuccessAlert", kDialog, "title_success");
}
