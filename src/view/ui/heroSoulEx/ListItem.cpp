/*
 * Draws one offer as a banner with icon, name, price, details and a buy button. render() starts
 * from nothing and branches on the kind of offer; both branches share the helpers for the price
 * and the button. The template id is looked up among the heroes or the items according to that
 * kind.
 */
#include "view/ui/heroSoulEx/ListItem.h"

#include "core/ColorManager.h"
#include "core/Lan.h"
#include "core/rtools/Colors.h"
#include "model/recruit/InfoSoul.h"
#include "model/tb/TbResourceManager.h"
#include "model/tb/hero/NPCTb.h"
#include "model/tb/item/MatterTb.h"
#include "model/tb/skill/BuffTb.h"
#include "ui/button/PBmpButton.h"
#include "ui/digits/CBmpNumEasy.h"
#include "ui/icon/ItemMatterIDBox.h"
#include "ui/icon/head/ItemNpcIDBox.h"
#include "ui/rtools/Icons.h"
#include "ui/sheet/CBigImages.h"

namespace {

constexpr int kPriceText = 1249;
constexpr Size kBanner{835, 100};
constexpr Point kIcon{14, 10};
constexpr double kNameX = 112;
constexpr double kDetailsX = 360;
constexpr double kUpperY = 14;
constexpr double kLowerY = 54;
constexpr LabelStyle kInk{.color = ColorManager::TXT_COLOR_BLACK};

// Null for a colour without a picture; the price is then shown without one.
const char* soulPicture(int color) {
  switch (color) {
    case Soul::kBlue: return "img_blue";
    case Soul::kPurple: return "img_purple";
    case Soul::kOrange: return "img_orange";
    default: return nullptr;
  }
}

}  // namespace

void ListItem::render() {
  // Clears what an earlier offer left, so that a row drawn again doesn't pile up its contents.
  disposeChildren();
  addPicture({}, sheet_, "banner")->setSize(kBanner.width, kBanner.height);
  if (data().recruit_type == SoulOffer::kHero) showHero();
  if (data().recruit_type == SoulOffer::kItem) showItem();
}

// The buy button is added last, so an offer whose hero or trait is not in the tables shows what
// was found and cannot be bought from this row.
void ListItem::showHero() {
  const auto hero = getTb<NPCTb>(data().template_id);
  if (!hero) return;
  addAt<ItemNpcIDBox>(kIcon, data().template_id);
  addNameAndPrice(hero->name(), hero->colors);
  const auto label = addPicture({kDetailsX, kUpperY}, sheet_, "wuxing");
  addAt<CBmpNumEasy>({label->bounds().right() + 6, kUpperY}, hero->smart, 2);

  const auto trait = getTb<BuffTb>(data().special_buff_id);
  if (!trait) return;
  addChild(RTools::getBuffIconByIconId(trait->icon_id), {kDetailsX, kLowerY + 3});
  addLabel({kDetailsX + 34, kLowerY}, trait->name(), kInk);
  addBuyButton();
}

void ListItem::showItem() {
  const auto item = getTb<MatterTb>(data().template_id);
  if (!item) return;
  addAt<ItemMatterIDBox>(kIcon, data().template_id)->openTips();
  addNameAndPrice(item->name(), item->colors);
  const auto description =
      addLabel({kDetailsX, 0}, item->description(), {.color = kInk.color, .size = 20, .width = 320, .wrap = true});
  // Centred once the wrapped text has its height: 60 high in the banner of 100 gives y = 20.
  description->setY((kBanner.height - description->height()) / 2);
  addBuyButton();
}

void ListItem::addNameAndPrice(const std::string& name, int quality) {
  addLabel({kNameX, kUpperY}, name, {.color = RTools::getTFColor(quality)});
  const double x = addLabel({kNameX, kLowerY}, Lan::t(kPriceText), kInk)->bounds().right();
  if (const char* picture = soulPicture(data().change_type)) addPicture({x + 4, kLowerY}, sheet_, picture);
  // The amount keeps its place 42 after the label whether or not there is a picture between them.
  addLabel({x + 42, kLowerY}, concat(data().change_value), kInk)->setBold(true);
}

void ListItem::addBuyButton() {
  // The offer is read at the press, not when the button is made.
  addAt<PBmpButton>({695, 24}, sheet_, "btn_buy", [this] { onBuy_(data()); })->moveClickNum = Tap::kTravel;
}
