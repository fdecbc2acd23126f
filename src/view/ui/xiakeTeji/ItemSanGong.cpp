/*
 * Draws one dispersal entry in a box of the sliding list, either as a hero card or as a hero with
 * its traits. showData rebuilds the whole box from the current entry, while showSelect only
 * adjusts the highlight and the taps of what is already there. The sheet and backgrounds are
 * members because each rebuild needs them again.
 */
#include "view/ui/xiakeTeji/ItemSanGong.h"

#include "model/tb/TbResourceManager.h"
#include "model/tb/hero/NPCTb.h"
#include "model/tb/item/MatterTb.h"
#include "platform/data/Strings.h"
#include "ui/icon/head/NpcColorHead.h"
#include "ui/loaders/CImageCache.h"
#include "ui/sheet/CBigImages.h"
#include "view/ui/xiake/HeroParts.h"

namespace {

constexpr Point kBadgeAt{6, 6};
constexpr Point kHeadAt{46, 12};
constexpr double kNameOffset = 20;
constexpr Point kSpecialTraitAt{16, 166};
constexpr Point kTraitsAt{16, 198};
constexpr double kLineWidth = 180;

constexpr char kCardFolder[] = "assets/images/ui/xiakeTeji/imgs/";
constexpr Point kCardIconAt{44, 28};
constexpr Point kCardNameAt{19, 160};
constexpr Point kCardTextAt{9, 210};
constexpr double kCardTextWidth = 190;

}  // namespace

ItemSanGong::ItemSanGong(Ref<CBigImages> sheet, RowBackgrounds backgrounds)
    : sheet_(std::move(sheet)), backgrounds_(std::move(backgrounds)) {
  setMouseClick(true);
  setOpenDrag(false);
}

ItemSanGong::~ItemSanGong() = default;

void ItemSanGong::showData() {
  // The old highlight goes with the other children, so highlight_ has to be set anew before
  // showSelect uses it.
  disposeChildren();
  const DispersalEntry& entry = *data();
  add<Bitmap>(entry.isCard() ? sheet_->getBitmapData("bg_card") : backgrounds_.normal);
  highlight_ = add<Bitmap>(backgrounds_.selected);
  // A new highlight doesn't know whether the box is chosen, so its state is taken from select()
  // again.
  showSelect();
  // An entry that is not a card must carry a hero, as it is dereferenced here.
  entry.isCard() ? addCard(entry.sys_matter_id) : addHero(*entry.hero);
}

// A tap on the chosen box changes nothing, so it takes none, and a press on it drags the list.
void ItemSanGong::showSelect() {
  highlight_->setVisible(select());
  setMouseClick(!select());
}

void ItemSanGong::addHero(const InfoXiakeNpc& hero) {
  // Only the head depends on the table row; the traits and the badge are drawn either way.
  if (getTb<NPCTb>(hero.systemNpcID)) {
    const auto head = HeroParts::addHead(*this, kHeadAt, hero);
    head->updateName(hero.npcName, hero.colors);
    head->setNameOffsetY(kNameOffset);
  }
  HeroParts::addTrait(*this, kSpecialTraitAt, hero.special_buff_id, kLineWidth);
  HeroParts::addTraitColumn(*this, kTraitsAt, hero.dizi_buff, kLineWidth);
  addPicture(kBadgeAt, sheet_, "休");
}

void ItemSanGong::addCard(int matterId) {
  // Both images are found by id alone: matter 12 loads icon_12.png and name_12.png. Only the
  // effect text below needs a row in the item table.
  addAt<CImageCache>(kCardIconAt, concat(kCardFolder, "icon_", matterId, ".png"));
  addAt<CImageCache>(kCardNameAt, concat(kCardFolder, "name_", matterId, ".png"));
  if (const auto item = getTb<MatterTb>(matterId)) {
    addLabel(kCardTextAt, item->re_effect_d,
             {.color = HeroParts::kInk, .size = 20, .width = kCardTextWidth, .align = TextAlign::Center, .wrap = true});
  }
}
