/*
 * Lays out one candidate as a tappable row and reports a tap through the callback, passing itself
 * so that the owner can read the hero back. The row never marks itself as chosen: the owner does
 * that with setSelected, which switches the highlight and the taps together. The hero is the row's
 * own, while the sheet and both backgrounds are shared.
 */
#include "view/ui/xiakeTeji/ItemLingwu.h"

#include "platform/data/Strings.h"

#include "core/rtools/Colors.h"
#include "core/rtools/Format.h"
#include "core/rtools/Html.h"
#include "platform/display/Bitmap.h"
#include "ui/icon/head/NpcColorHead.h"
#include "ui/loaders/CImageCache.h"
#include "ui/scroll/CardPress.h"
#include "view/ui/xiake/HeroParts.h"

namespace {

constexpr Point kHeadAt{14, 12};
constexpr Point kBadgeAt{2, 2};
constexpr Point kNameAt{152, 14};
constexpr double kColumnWidth = 160;
constexpr Point kPowerCaptionAt{152, 54};
constexpr Point kPowerAt{218, 55};
constexpr Point kSpecialTraitAt{152, 94};
constexpr Point kTraitsAt{316, 4};

}  // namespace

ItemLingwu::ItemLingwu(const Ref<CBigImages>& sheet, const RowBackgrounds& backgrounds, TraitCandidate hero,
                       std::function<void(ItemLingwu&)> onSelected)
    : RSprite(true), hero_(std::move(hero)) {
  add<Bitmap>(backgrounds.normal);
  // Lies over the normal background and under all that is added later, so a choice only has to
  // toggle its visibility.
  highlight_ = add<Bitmap>(backgrounds.selected);
  // Uses highlight_, so it has to follow the line that sets it.
  setSelected(false);

  HeroParts::addHead(*this, kHeadAt, hero_);
  // A position of 3 loads index_3.png; 0 gets no badge.
  if (hero_.position > 0) addAt<CImageCache>(kBadgeAt, concat("assets/images/img/index_", hero_.position, ".png"));
  addLabel(kNameAt, RTools::plainInColor(hero_.npcName, RTools::getHTMLColor(hero_.colors)), {.width = kColumnWidth});
  addPicture(kPowerCaptionAt, sheet, "txt_power");
  addLabel(kPowerAt, RTools::numToWan(hero_.zhanli), {.color = HeroParts::kInk, .size = 22});
  HeroParts::addTrait(*this, kSpecialTraitAt, hero_.special_buff_id, kColumnWidth);
  HeroParts::addTraitColumn(*this, kTraitsAt, hero_.dizi_buff, kColumnWidth);

  // The parts take no touches of their own, so a press anywhere lands on the row, which is what
  // the handler is bound to.
  setMouseChildren(false, InputOff::kShowOnly);
  bindCardPress(*this, {}, [this, onSelected] { onSelected(*this); }, Axis::vertical());
}

void ItemLingwu::setSelected(bool selected) {
  highlight_->setVisible(selected);
  setMouseEnabled(!selected, InputOff::kChosen);
}
