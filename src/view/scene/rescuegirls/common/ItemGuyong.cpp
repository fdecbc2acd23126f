/*
 * Creates the card's parts once and refills them in update(), so one card can show entry after
 * entry. The raw entry is kept as well: the hire button hands over the card itself, and data()
 * then gives the handler the entry on show.
 */
#include "view/scene/rescuegirls/common/ItemGuyong.h"

#include "core/rtools/Format.h"
#include "core/rtools/Html.h"
#include "platform/data/Strings.h"
#include "platform/display/Bitmap.h"
#include "ui/amounts/CAssetsTFText.h"
#include "ui/button/PBmpButton.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/rescuegirls/common/BasicXiakePowerInfo.h"
#include "view/scene/rescuegirls/model/VoXiake.h"

namespace rescuegirls {
namespace {

constexpr Point kCard{10, 6}, kOwnerLabel{24, 440}, kOwner{110, 440}, kPrice{24, 476}, kHire{200, 466};

}  // namespace

ItemGuyong::ItemGuyong(Arg<CBigImages> bigImages, Ref<BitmapData> background,
                       std::function<void(ItemGuyong&)> onSelected)
    : RSprite(true) {
  add<Bitmap>(std::move(background));
  card_ = addAt<BasicXiakePowerInfo>(kCard);
  card_->showChangeBtn(false);
  card_->setScale(0.95);
  addPicture(kOwnerLabel, bigImages, "label_owner");
  owner_ = addLabel(kOwner, "", {.color = 0x530E06, .size = 22, .bold = true});
  price_ = addAt<CAssetsTFText>(kPrice, "{silver}0", 0, 0, 0xE60000, 24, true);
  addAt<PBmpButton>(kHire, bigImages, "btn_hire", [this, onSelected = std::move(onSelected)] {
    if (onSelected) onSelected(*this);
  });
}

void ItemGuyong::update(const Value& entry) {
  entry_ = entry;
  // A new fighter is made from each entry's user_npc_info; the owner's name is read from that
  // fighter, the price from the entry itself.
  const auto fighter = make<VoXiake>(entry["user_npc_info"]);
  card_->bindVo(fighter);
  // The field takes HTML, so the name is escaped: a < or & in it shows as a character instead of
  // being read as markup.
  owner_->setHtml(escapeHtml(fighter->zm_name));
  price_->setText("{silver}" + RTools::numToWanYi(entry["got_silver"].toNumber()));
}

}  // namespace rescuegirls
