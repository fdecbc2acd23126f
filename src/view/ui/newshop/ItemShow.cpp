/*
 * Draws one card of the gold store from its offer: the frame, an equipment or a plain body, the
 * corner mark, the prices, and a button that opens BuyShow. Each render clears the card and builds
 * it anew, so nothing is carried over from the offer drawn before. Pieces stand at the fixed
 * places below, except those set against the right edge of a neighbour whose width varies.
 */
#include "view/ui/newshop/ItemShow.h"

#include "core/Lan.h"
#include "model/UserDataManager.h"
#include "model/rtools/Markup.h"
#include "model/tb/TbResourceManager.h"
#include "model/tb/item/MatterTb.h"
#include "platform/data/Strings.h"
#include "ui/button/PBmpButton.h"
#include "ui/digits/CBmpNumEasy.h"
#include "ui/icon/ItemDropDataBox.h"
#include "ui/icon/ItemMatterIDBox.h"
#include "ui/sheet/CBigImages.h"
#include "ui/tips/item/ItemTipParts.h"
#include "view/ui/newshop/BuyShow.h"
#include "view/ui/newshop/NewShopUI.h"

namespace newshop {
namespace {

constexpr int kIconKind = 4;
constexpr uint32_t kInk = 0x530E06;
constexpr uint32_t kRed = 0xE60000;
constexpr uint32_t kPriceColor = 0x00538D;
constexpr int kFormerPriceText = 26006;
constexpr int kPriceText = 26001;
constexpr int kHotSeller = 1;
constexpr int kOnSale = 11;

constexpr Point kIcon{22, 22};
constexpr Point kName{132, 44};  // Below the foot of the mark at the corner, which lay over the first line.
constexpr double kNameWidth = 120;
constexpr Point kLevel{136, 104};
constexpr double kStatX = 30;
constexpr double kHolesY = 222;
constexpr double kHolesX = 34;
constexpr double kFiveHolesShift = 16;
constexpr Point kDescription{27, 130};
// Ends at 130 + 126 = 256, above the former price at 264.
constexpr Size kDescriptionBox{216, 126};
constexpr Point kMark{196, 4};
constexpr double kPriceX = 34;
constexpr double kFormerPriceY = 264;
constexpr double kPriceY = 284;
constexpr double kPriceBelowFormerY = 299;
constexpr double kPriceRoom = 216;  // As wide as the description, within the card's frame.
constexpr double kPriceGap = 4;
constexpr Point kBuy{72, 338};

// Ties a picture to the MatterTb field it stands for, so that one loop can draw the stats in table
// order.
struct Stat {
  const char* picture;
  int MatterTb::* value;
};
constexpr Stat kStats[] = {{"生命", &MatterTb::hp}, {"攻击", &MatterTb::attack}, {"防御", &MatterTb::defense}};

}  // namespace

// Tops of the stat rows, spread by how many are shown. Any count but 1 to 3 gives an empty list,
// which addEquipment would index past its end, so a fourth entry in kStats needs a case here too.
std::vector<double> ItemShow::statRowTops(int count) {
  switch (count) {
    case 1: return {160};
    case 2: return {150, 180};
    case 3: return {130, 160, 190};
    default: return {};
  }
}

// A row of five starts at 34 - 16 = 18, further left to make room for its length.
double ItemShow::firstHoleX(int holes) { return holes == 5 ? kHolesX - kFiveHolesShift : kHolesX; }

void ItemShow::render() {
  disposeChildren();
  // Without an offer the card stays empty; data() is read only after this check.
  if (isNull()) return;
  addChild(NewShopUI::getInstance().getD("框"));
  const auto drop = data().first();
  const auto item = drop ? getTb<MatterTb>(drop->id) : nullptr;
  // Both are needed: equipment whose first drop is missing or not in the table is drawn as a plain
  // card.
  if (data().show_type == GoldStoreOffer::kEquipment && item) {
    addEquipment(*item);
  } else {
    addPlain();
  }
  addMark();
  addPrices();
  // The button keeps its own copy, so a tap opens the dialog for the offer drawn here.
  const GoldStoreOffer offer = data();
  const auto buy =
      addAt<PBmpButton>(kBuy, NewShopUI::getInstance().bigImages, "else/btn_buy_", [offer] { make<BuyShow>(offer); });
  buy->moveClickNum = Tap::kTravel;
}

// Expects a first drop, which render has checked by finding the item through it.
void ItemShow::addEquipment(const MatterTb& item) {
  addAt<ItemMatterIDBox>(kIcon, data().first()->id, 0, 0, kIconKind)->openTips();
  addLabel(kName, RTools::changeToHtmlTxt(data().name),
           {.color = kInk, .size = 20, .width = kNameWidth, .align = TextAlign::Center, .wrap = true});

  // A level equal to the needed one counts as reached; below it the red picture is used.
  const bool reached = UserDataManager::getInstance().level >= item.need_user_npc_level;
  const auto level = addChild(NewShopUI::getInstance().getD(reached ? "等级" : "等级红"), kLevel);
  addAt<CBmpNumEasy>({level->bounds().right() + 4, kLevel.y}, item.need_user_npc_level, 2);

  std::vector<const Stat*> shown;
  for (const Stat& stat : kStats) {
    // Stats of zero or less are left out before the rows are placed, so no gap remains: health and
    // defence alone stand at 150 and 180.
    if (item.*stat.value > 0) shown.push_back(&stat);
  }
  const auto tops = statRowTops(static_cast<int>(shown.size()));
  for (size_t i = 0; i < shown.size(); ++i) {
    const auto picture = addChild(NewShopUI::getInstance().getD(shown[i]->picture), {kStatX, tops[i]});
    addLabel({picture->bounds().right() + 8, tops[i]}, concat("+", item.*shown[i]->value), {.color = kRed, .size = 22});
  }

  // Other types show no sockets, even with re_effect_a above zero.
  const bool holds =
      item.type == MatterTb::kWeapon || item.type == MatterTb::kArmour || item.type == MatterTb::kAccessory;
  if (item.re_effect_a > 0 && holds) addChild(ItemTipParts::makeSockets(item), {firstHoleX(item.re_effect_a), kHolesY});
}

void ItemShow::addPlain() {
  addAt<ItemDropDataBox>(kIcon, data().first(), 0, 0, kIconKind);
  addLabel(kName, RTools::changeToHtmlTxt(data().name),
           {.color = kInk, .size = 20, .width = kNameWidth, .align = TextAlign::Center, .wrap = true});
  const auto description = addLabel(kDescription, RTools::changeToHtmlTxt(data().desc),
                                    {.color = kInk, .size = 20, .width = kDescriptionBox.width, .wrap = true});
  // Cuts a long text so that it can't run into the prices; a shorter one keeps its own height.
  if (description->height() > kDescriptionBox.height) description->setHeight(kDescriptionBox.height);
}

// One mark at most, and new goes before hot: an offer with is_new 1 and hot 11 shows the mark for
// new. Other values of hot give none.
void ItemShow::addMark() {
  const char* mark = data().is_new == 1         ? "新品"
                     : data().hot == kHotSeller ? "热卖"
                     : data().hot == kOnSale    ? "sale"
                                                : nullptr;
  if (mark) addChild(NewShopUI::getInstance().getD(mark), kMark);
}

void ItemShow::addPrices() {
  // Equal prices mean no former price, and the price then stands at 284 instead of 299.
  const bool changed = data().old_price != data().new_price;
  if (changed) {
    const auto former = addLabel({kPriceX, kFormerPriceY}, concat(Lan::t(kFormerPriceText), data().old_price),
                                 {.color = kRed, .size = 30, .width = kPriceRoom});
    const auto strike = add<Sprite>();
    // Two high and starting one above the middle, so the line crosses the text's centre; it runs
    // 10 past the text.
    strike->graphics().fillRect({kPriceX, kFormerPriceY + former->height() / 2 - 1, former->width() + 10, 2}, kRed);
  }
  const double y = changed ? kPriceBelowFormerY : kPriceY;
  // The caption gives way to the gold and its digits, which are not cut.
  const auto gold = NewShopUI::getInstance().getD("else/icon_gold_small");
  const auto number = make<CBmpNumEasy>(data().new_price, 0);
  // What the caption may take after the gold, the digits and two gaps: with a gold 30 wide and
  // digits of 60, 216 - 8 - 90 = 118. The floor of 1 keeps the width positive when long digits use
  // up the room.
  const double labelRoom = std::max(kPriceRoom - 2 * kPriceGap - gold->width() - number->width(), 1.0);
  const auto label = addLabel({kPriceX, y}, Lan::t(kPriceText), {.color = kPriceColor, .size = 30, .width = labelRoom});
  // Placed from left to right, as each piece starts from the right edge of the one before it.
  addChild(gold, {label->bounds().right() + kPriceGap, y + 4});
  addChild(number, {gold->bounds().right() + kPriceGap, y + 2});
}

}  // namespace newshop
