/*
 * Keeps a fixed background and lays everything that changes into one layer above it. update
 * empties that layer and fills it for the new hero, which also removes the opening hint the first
 * time.
 */
#include "view/ui/xiakeTeji/SelectedHero.h"

#include "model/tb/TbResourceManager.h"
#include "model/tb/skill/BuffTb.h"
#include "model/xiake/TraitRecords.h"
#include "platform/data/Strings.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/rtools/Icons.h"
#include "view/ui/xiake/HeroParts.h"
#include "view/ui/xiakeTeji/CandidatePortrait.h"

namespace {

constexpr Point kBadgeAt{12, 12};
constexpr Point kIconsAt{286, 16};
constexpr double kTipMargin = 10;

}  // namespace

SelectedHero::SelectedHero(const Ref<CBigImages>& sheet) : RSprite(true) {
  const auto background = addPicture({}, sheet, "bg_selected");
  content_ = add<RSprite>(true);
  content_->addPicture({}, sheet, "hint_choose")->centerOn(background->bounds().center());
}

void SelectedHero::update(const TraitCandidate& hero) {
  content_->disposeChildren();
  content_->add<CandidatePortrait>(hero);
  if (hero.position > 0) {
    content_->addImage(kBadgeAt, concat("assets/images/ui/teamInstance/role/index_work_", hero.position, ".png"));
  }

  // A copy, as the hero is const; the special trait goes in front and so gets the top icon.
  std::vector<int> traits = hero.dizi_buff;
  traits.insert(traits.begin(), hero.special_buff_id);
  double height = 0;
  for (const int id : traits) {
    const auto trait = getTb<BuffTb>(id);
    // Skipped before the height grows, so an unknown trait leaves no gap in the column.
    if (!trait) continue;
    content_->addChild(RTools::getBuffIconByIconId(trait->icon_id), kIconsAt + Point(0, height));
    height += HeroParts::kTraitPitch;
  }
  // Covers just the icons drawn, from x = 286 - 10 = 276. Three known traits make it three pitches
  // high, none makes its height 0.
  const Rect column{kIconsAt.x - kTipMargin, kIconsAt.y, HeroParts::kTraitPitch + kTipMargin, height};
  HeroParts::addTraitTipArea(*content_, column, hero);
}
