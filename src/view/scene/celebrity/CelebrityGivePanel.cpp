/*
 * Lets the player pick a gift and hands the chosen count to the city scene, which sends it.
 * initPanel() keeps the list and the celebrity, and build() makes the slots once the background
 * has loaded. clickHandler() alone brings the selection, the celebrity's talk, the cost line and
 * the two buttons into line, so it runs after a click and after given() has lowered the owned
 * count. offer() and offerMaximum() work out from that count what a press does and how many gifts
 * can be chosen.
 */
#include "view/scene/celebrity/CelebrityGivePanel.h"

#include "core/Lan.h"
#include "model/UserDataManager.h"
#include "model/rtools/Lookups.h"
#include "model/tb/hero/NPCTb.h"
#include "platform/data/Strings.h"
#include "platform/text/TextField.h"
#include "ui/alert/OneKeyUseAlert.h"
#include "ui/button/PBmpButton.h"
#include "ui/grid9/GridBitmapShape.h"
#include "ui/grid9/Padding.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/sheet/CBigImages.h"
#include "view/guide/GuideManager.h"
#include "view/scene/celebrity/CelebrityCityScene.h"
#include "view/scene/celebrity/CelebrityCityScene3D.h"
#include "view/scene/celebrity/CelebrityGiveIcon.h"
#include "view/scene/celebrity/CelebrityRules.h"

namespace {

constexpr char kBackground[] = "assets/images/img/bg_item_1.png";
constexpr char kChooserTitle[] = "assets/images/img/youhua/title_tsgx.png";
constexpr Size kBackgroundSize{500, 160};
constexpr Point kButtonsAt{179, 180};
constexpr double kSlotX = 35, kSlotPitch = 115, kSlotY = 20;
constexpr Point kRangeAt{30, 95};
constexpr Point kCostAt{30, 122};
constexpr double kCostIconShift = 140, kCostIconY = 120;
// Read with the slot's type minus one, so the order has to follow the slots: the gold slot, type
// 4, takes the last range.
constexpr const char* kRanges[] = {"1 - 5", "6 - 10", "11 - 15", "15 - 100"};
constexpr uint32_t kRangeText = 41142, kGoldTalk = 41163, kPriceText = 41243, kOwnedText = 17019;
constexpr int kSilverResource = 1, kGoldResource = 0;
// Up onto the give button's foot, the bubble below the panel.
constexpr Point kGiveArrow{70, 52};

}  // namespace

CelebrityGivePanel::CelebrityGivePanel(bool mouse) : RSprite(mouse) {}

void CelebrityGivePanel::initPanel(const Ref<CBigImages>& sheet, Ref<InfoMingrenItemList> list,
                                   Ref<InfoMingrenTeacher> celebrity) {
  sheet_ = sheet;
  list_ = std::move(list);
  celebrity_ = std::move(celebrity);
  give_ = addAt<PBmpButton>(kButtonsAt, sheet_, "giveBtn_", [this] { give(); });
  // Both buttons lie on the same spot; clickHandler() shows one of them at most.
  gold_ = addAt<PBmpButton>(kButtonsAt, sheet_, "goldBtn_", [this] { giveGold(); });
  gold_->setVisible(false);
  GuideManager::getInstance().registerTargets(
      *this, {{give_, CelebrityCityScene::kGiftGuide, CelebrityCityScene::kGivePoint, kGiveArrow, GuideDirection::Up}});
  row_ = add<RSprite>(true);
  // One listener on the row serves all slots; clickHandler() works out the slot from the object
  // that was hit.
  row_->on(Mouse::kClick, [this](const MouseEvent& event) { clickHandler(event.targetObject()); });
  add<PSwfBitmap>(kBackground, 0, 0, [this](PSwfBitmap& picture) {
    // The loaded picture only lends its bitmap to the stretched shape and is then hidden. Index 0
    // puts the shape beneath the buttons and the row, which exist already.
    addChildAt(make<GridBitmapShape>(picture.bitmapData(), kBackgroundSize, Padding(20)), 0);
    picture.setVisible(false);
    build();
  });
}

void CelebrityGivePanel::build() {
  // A shorter list gives fewer slots. Types count from 1, so the fourth entry gets type 4, which
  // is kGoldSlot.
  const int slots = std::min<int>(kSlots, std::ssize(list_->matterList));
  for (int i = 0; i < slots; ++i) {
    auto slot = row_->addAt<CelebrityGiveIcon>({kSlotX + kSlotPitch * i, kSlotY}, true);
    slot->initPanel(list_->matterList[i], i + 1, sheet_);
    icons_.push_back(std::move(slot));
  }
  range_ = addLabel(kRangeAt, "", {.color = 0x000000, .size = 22, .bold = true});
  cost_ = addLabel(kCostAt, "", {.color = 0xFF6204, .size = 22, .bold = true});
  silverIcon_ = addImage({kCostAt.x + kCostIconShift, kCostIconY}, "assets/images/img/icon_silver_small.png");
  goldIcon_ = addImage({kCostAt.x + kCostIconShift, kCostIconY}, "assets/images/img/icon_gold_small.png");
  goldIcon_->setVisible(false);
  clickHandler();
}

void CelebrityGivePanel::clickHandler(const DisplayObject* hit) {
  if (icons_.empty()) return;
  if (hit) {
    Ref<CelebrityGiveIcon> found;
    for (const auto& slot : icons_) {
      // The hit object may lie deep inside a slot, so its parents are climbed until one is the
      // slot itself. A click between the slots finds none and leaves the selection as it was.
      for (const DisplayObject* at = hit; at; at = at->parent()) {
        if (at == slot.get()) found = slot;
      }
    }
    if (!found) return;
    icon = found;
  } else if (!icon) {
    icon = icons_.front();
  }
  const int slot = icon->type;
  range_->setText(Lan::t(kRangeText) + kRanges[slot - 1]);
  for (const auto& other : icons_) other->select(other == icon);

  const auto scene = CelebrityCityScene::getInstance().getscene3D();
  if (scene && slot == CelebrityGiveIcon::kGoldSlot) {
    scene->say(Lan::t(kGoldTalk));
  } else if (scene) {
    // The talk is chosen twice over: the lines by the kind of gift the celebrity prefers, then the
    // text by the slot.
    for (const auto& lines : InfoMingren::perferArr) {
      if (lines.likedKind == celebrity_->npcTb->prefer_matter_1) scene->say(Lan::t(lines.texts[slot - 1]));
    }
  }

  const auto& entry = *icon->info;
  const bool owned = entry.num > 0;
  // An owned item goes before gold: while the fourth slot still has a count above zero it is given
  // like the other items, and only at zero does it become the gold gift.
  const bool goldGift = !owned && slot == CelebrityGiveIcon::kGoldSlot;
  if (owned) {
    cost_->setHtml(Lan::t(kOwnedText, "#E60000", entry.matterTb->name()));
  } else {
    cost_->setText(Lan::t(kPriceText, concat("      ", goldGift ? list_->gold : entry.matterTb->re_effect_a)));
  }
  // The price's icon follows its number.
  const double iconX = std::max(kCostAt.x + kCostIconShift, kCostAt.x + cost_->textWidth() + 5);
  // The icon keeps to x 170 until the text needs more room: a text 100 wide would end at 135 with
  // its gap and changes nothing, one 200 wide moves the icon to 235.
  silverIcon_->setX(iconX);
  goldIcon_->setX(iconX);
  // For an owned gift both icons hide, as the line then names the item instead of a price.
  silverIcon_->setVisible(!owned && !goldGift);
  goldIcon_->setVisible(goldGift);
  give_->setVisible(!goldGift && RTools::systemModeIsOpen(kGiftFeature));
  gold_->setVisible(goldGift && RTools::systemModeIsOpen(kGiftFeature));
}

CelebrityGivePanel::Offer CelebrityGivePanel::offer() const {
  if (!icon) return Offer::None;
  const auto& entry = *icon->info;
  // Tested first, so that an empty gold slot never reaches the silver limit below.
  if (entry.num <= 0 && icon->type == CelebrityGiveIcon::kGoldSlot) return Offer::ChooseGold;
  if (entry.num == 1) return Offer::SendOne;
  if (entry.num > 1) return Offer::ChooseOwned;
  // Where the silver limit is zero a chooser would have nothing to choose from, so a request for a
  // single gift goes out instead.
  return offerMaximum() == 0 ? Offer::SendOne : Offer::ChooseBought;
}

int CelebrityGivePanel::offerMaximum() const {
  if (!icon) return 0;
  const auto& entry = *icon->info;
  const UserDataManager& user = UserDataManager::getInstance();
  // The same test as in offer(); the two have to stay alike, or a chooser would open with the
  // maximum of another kind of gift.
  if (entry.num <= 0 && icon->type == CelebrityGiveIcon::kGoldSlot)
    return CelebrityRules::goldGiftLimit(user.gold, list_->gold);
  if (entry.num > 0) return entry.num;
  return CelebrityRules::silverGiftLimit(user.silver, entry.matterTb->re_effect_a, celebrity_->num, celebrity_->maxNum,
                                         entry.min_add);
}

void CelebrityGivePanel::give() {
  if (!icon) return;
  const int systemID = celebrity_->systemID;
  const int item = icon->info->id;
  // The ids are copied into the callback, so a count confirmed later still goes to the celebrity
  // and the item that were selected at the press.
  const auto send = [systemID, item](int count) { CelebrityCityScene::getInstance().sendGive(systemID, item, count); };
  const double price = icon->info->matterTb->re_effect_a;
  switch (offer()) {
    case Offer::SendOne: return send(1);
    case Offer::ChooseOwned:
      make<OneKeyUseAlert>(OneKeyUseOptions{.maximum = offerMaximum(),
                                            .unitPrice = 1,
                                            .onConfirm = send,
                                            .footer = false,
                                            .title = kChooserTitle,
                                            .height = 350,
                                            .start = 1});
      return;
    case Offer::ChooseBought:
      make<OneKeyUseAlert>(OneKeyUseOptions{.maximum = offerMaximum(),
                                            .unitPrice = price,
                                            .resource = kSilverResource,
                                            .held = UserDataManager::getInstance().silver,
                                            .onConfirm = send,
                                            .title = kChooserTitle,
                                            .height = 450,
                                            .start = 1});
      return;
    // ChooseGold ends here without effect: for it clickHandler() shows the gold button, which
    // calls giveGold().
    default: return;
  }
}

void CelebrityGivePanel::giveGold() {
  if (!icon) return;
  const int systemID = celebrity_->systemID;
  // The callback holds the list and the id instead of this panel, so confirming does not depend on
  // the panel still being there.
  const auto list = list_;
  make<OneKeyUseAlert>(OneKeyUseOptions{
      .maximum = CelebrityRules::goldGiftLimit(UserDataManager::getInstance().gold, list_->gold),
      .unitPrice = static_cast<double>(list_->gold),
      .resource = kGoldResource,
      .held = UserDataManager::getInstance().gold,
      .onConfirm =
          [systemID, list](int count) {
            CelebrityCityScene::getInstance().sendGiveGold({playerId(), systemID, list->xihaoPin, 1, count});
          },
      .title = kChooserTitle,
      .height = 450,
      .start = 1});
}

void CelebrityGivePanel::given(int gifts) {
  if (!icon) return;
  icon->info->num -= gifts;
  icon->update(icon->info->num);
  // Without a hit the selection stays. An item owned three times and given three times falls to 0,
  // and this call changes its line from the owned text to the price.
  clickHandler();
}

void CelebrityGivePanel::dispose() {
  RSprite::dispose();
  // With icon null and icons_ empty, later calls of clickHandler(), offer(), give() or given()
  // return at once.
  icon = nullptr;
  icons_.clear();
  give_ = gold_ = nullptr;
  row_ = nullptr;
}
