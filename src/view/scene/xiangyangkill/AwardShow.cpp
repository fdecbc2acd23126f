/*
 * Turns the unlocked drop ids into twelve slots and shows them in a paged grid within a dialog.
 * update sets the counter and hands the grid the result of slotsOf, the cells draw themselves in
 * render, and show puts the whole sprite into the dialog.
 */
#include "view/scene/xiangyangkill/AwardShow.h"

#include "core/Lan.h"
#include "model/drop/PGetDropArray.h"
#include "platform/data/Strings.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/grid9/PGrid9BasicPanel.h"
#include "ui/icon/ItemMatterIDBox.h"
#include "ui/list/RPageMovePanel.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/xiangyangkill/XiangYangKillScene.h"

namespace xiangyangkill {

namespace {

constexpr int kWidth = 686;
constexpr int kHeight = 486;
constexpr Point kContentAt{25, 60};
constexpr Size kPanel{636, 346};
constexpr double kPanelY = 30;
constexpr Point kGridAt{13, 44};
// Three by two cells make six a page, so the twelve slots fill two.
constexpr PageLayout kGrid{3, 2, {206, 160}, {614, 322}};  // Pages stand at least the view apart.
constexpr uint32_t kInk = 0x530E06;
constexpr Point kIconAt{58, 8};
constexpr Point kLabelAt{0, 104};
constexpr double kCellWidth = 191;
constexpr int kIconClass = 4;
constexpr int kTextItem = 44002;
constexpr int kTextLocked = 44003;

}  // namespace

void AwardShowItem::render() {
  // A cell may be drawn again with other data, so its old icon and label go first.
  disposeChildren();
  // The cell only shows: an item's icon opens its tip, and a press elsewhere swipes the grid.
  setMouseEnabled(false, !isNull() && data().id > 0 ? InputOff::kShowOnly : InputOff::kEmpty);
  if (isNull()) return;
  const SpoilSlot& slot = data();
  if (slot.id > 0) {
    const auto icon = addAt<ItemMatterIDBox>(kIconAt, slot.id, 0, 0, kIconClass);
    icon->openTips();
    // A single item carries no number.
    if (slot.num > 1) icon->showOwnNum(slot.num);
  } else if (const auto& sheet = XiangYangKillScene::getInstance()._bigImages()) {
    addPicture(kIconAt, sheet, "框");
  }
  // The text follows the id as well, so a spoil that is no item reads as locked.
  addLabel(kLabelAt, Lan::t(slot.id > 0 ? kTextItem : kTextLocked, slot.index),
           {.color = kInk, .size = 24, .width = kCellWidth, .align = TextAlign::Center});
}

AwardShow::AwardShow(Ref<CBigImages> sheet) : RSprite(true), sheet_(std::move(sheet)) {
  setPosition(kContentAt);
  const auto header = addPicture({}, sheet_, "当前解锁战利品");
  counter_ = addLabel({header->width() + 8, 2}, {}, {.color = kInk, .size = 24});
  addAt<PGrid9BasicPanel>({0, kPanelY}, kPanel.width, kPanel.height, Padding(10), "assets/images/img/img_guid9_4.swf",
                          "img_guid9_4");
  grid_ = addAt<RPageMovePanel<AwardShowItem>>(kGridAt + Point(0, kPanelY), kGrid);
}

// Five ids give five slots from the list and seven locked ones; ids after the twelfth are not
// read. Only the first drop of an id counts, and only if it is an item.
std::vector<SpoilSlot> AwardShow::slotsOf(const Value& spoils) {
  std::vector<SpoilSlot> slots;
  for (int i = 0; i < kSlots; ++i) {
    SpoilSlot slot{.index = i + 1};
    if (i < std::ssize(spoils)) {
      const DropList drops = PGetDropArray::getDropArray(spoils[i].toInt());
      if (!drops.empty() && drops.front().type == DropRecord::kMatter) {
        slot.id = drops.front().id;
        slot.num = drops.front().num;
      }
    }
    slots.push_back(slot);
  }
  return slots;
}

void AwardShow::update(const Value& spoils) {
  // Counts the ids, not the filled slots: five ids read 5/12 even if one of them is no item.
  counter_->setHtml(concat("<font color='#B90000'>", spoils.size(), "</font>/", kSlots));
  grid_->setData(slotsOf(spoils));
}

void AwardShow::show() {
  const auto dialog =
      PAlertPanel::showForcePanel(Ref<AwardShow>(this), kWidth, kHeight, {.close = true, .open = false});
  dialog->setTitle(sheet_->getBitmap("战利品"));
  // The dialog was made unopened, so its title is in place before it appears.
  dialog->autoShow();
}

}  // namespace xiangyangkill
