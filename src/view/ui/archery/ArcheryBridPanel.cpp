/*
 * Builds a cell for each bird kind and sells birds from it. A tap on a cell leads to select, which
 * shows that cell's sell buttons and hides the others. The answer to a sale is first settled
 * outside the store, then stored in the cell, then passed to the panel, which tells its owner,
 * redraws the count and clears the selection. Kinds count from 1 while the arrays count from 0,
 * hence the "kind - 1" throughout.
 */
#include "view/ui/archery/ArcheryBridPanel.h"

#include "core/Lan.h"
#include "model/UserDataManager.h"
#include "model/tb/TbResourceManager.h"
#include "model/tb/activity/ArcheryTb.h"
#include "platform/display/Bitmap.h"
#include "platform/display/InputEvents.h"
#include "platform/display/Shape.h"
#include "ui/alert/RAlert.h"
#include "ui/base/RFilter.h"
#include "ui/button/PBmpButton.h"
#include "ui/digits/CBmpNumEasy.h"
#include "ui/message/RCircleLoading.h"
#include "ui/sheet/CBigImages.h"
#include "view/ui/archery/ArcheryStoreUI.h"

namespace archery {
namespace {

constexpr char kSell[] = "ShediaoService.sell";
constexpr uint32_t kNoBirdsText = 41034;

constexpr std::array<Point, kKinds> kCellsAt{{{30, 145}, {266, 145}, {500, 145}, {30, 360}, {266, 356}}};
// The x values also shift the count, the gold icon and the price, so changing one moves all of
// them.
constexpr std::array<Point, kKinds> kBirdAt{{{-5, -10}, {-5, -10}, {0, -10}, {0, -5}, {-5, -10}}};
constexpr double kTapSide = 160;
constexpr Point kNameAt{5, 20};
constexpr Point kCountPlateAt{-5, 125};
constexpr double kCountRight = 90, kCountY = 165;
constexpr double kCountScale = 0.8;  // The digits stand between the price plate and the cell's lower border.
// Across from the bird; down, on the price plate, which stands still whatever the bird's place.
constexpr Point kGoldIconBy{80, 130};
constexpr Point kPriceBy{115, 132};
constexpr Point kOneAt{145, 4};
constexpr Point kAllAt{145, 80};

}  // namespace

// One kind's cell. It keeps the record as it was built or last sold from.
class Btn : public RSprite {
 public:
  // The kind must lie within 1 to kKinds, as it indexes kBirdAt. `chosen` runs on a tap outside
  // the sell buttons, `sold` after an answered sale.
  Btn(Arg<CBigImages> sheet, int kind, const ShediaoInfo& record, Action chosen, ArcheryBridPanel::Sold sold)
      : RSprite(true), kind_(kind), record_(record), sold_(std::move(sold)) {
    addPicture({}, sheet, "bridBg");
    selection_ = addPicture({}, sheet, "bridBg1");
    selection_->setVisible(false);
    const auto area = add<Shape>();
    area->graphics().fillRect({0, 0, kTapSide, kTapSide}, 0, 0);
    const Point bird = kBirdAt[kind - 1];
    addPicture(bird, sheet, birdImage(kind));
    addPicture(kNameAt, sheet, birdStoreName(kind));
    addPicture(kCountPlateAt, sheet, "payCount");
    // Follows the bird across but not down: x is -5 + 90 = 85 for kind 1 and 0 + 90 = 90 for kind
    // 3, with the same y for both.
    count_ = addAt<CBmpNumEasy>({bird.x + kCountRight, kCountY}, 0, 1);
    count_->setScale(kCountScale);
    addImage({bird.x + kGoldIconBy.x, kGoldIconBy.y}, "assets/images/img/icon_gold_small");
    const auto price = getTb<ArcheryTb>(kind);
    // A kind without a row in the table shows a price of 0.
    addLabel({bird.x + kPriceBy.x, kPriceBy.y}, std::to_string(price ? price->price : 0),
             {.color = 0xFFEA00, .size = 24, .bold = true});
    one_ = addAt<PBmpButton>(kOneAt, sheet, "aloneBtn", [this] { sell(1); });
    // The number is read at the tap, not when the cell is built, so after a sale it is what the
    // new record still holds.
    all_ = addAt<PBmpButton>(kAllAt, sheet, "allBtn", [this] { sell(record_.birds(kind_)); });
    listen(*this, Mouse::kClick, [this, chosen = std::move(chosen)](const MouseEvent& event) {
      // Taps on the sell buttons reach this listener too. Without the test, selling would also
      // select the cell again.
      if (event.targetObject() != one_.get() && event.targetObject() != all_.get() &&
          !one_->contains(event.targetObject()) && !all_->contains(event.targetObject()))
        chosen();
    });
    // These two come last because they use the count and both buttons, which have to exist by now.
    redraw();
    setSelected(false);
  }

  void dispose() override {
    RSprite::dispose();
    selection_ = nullptr;
    count_ = nullptr;
    one_ = all_ = nullptr;
  }

  void setSelected(bool selected) {
    selection_->setVisible(selected);
    // A selected cell without birds still shows its buttons, but grey and without input.
    const bool any = record_.birds(kind_) > 0;
    for (const auto& button : {one_, all_}) {
      button->setVisible(selected);
      button->setMouseEnabled(any, InputOff::kGreyed);
      button->setMouseChildren(any, InputOff::kGreyed);
      if (any) {
        button->clearFilters();
      } else {
        button->setFilter(RFilter::COLOR_MATRIX_BW);
      }
    }
  }

  void redraw() { count_->updateTxt(std::to_string(record_.birds(kind_))); }

 private:
  void sell(int number) {
    // Both buttons come through here, so neither sends a request for a kind that has run out.
    if (record_.birds(kind_) <= 0) return RAlert::floatMsg(Lan::t(kNoBirdsText));
    RCircleLoading::send(kSell, {playerId(), kind_, number},
                         {.success = [view = guard([this](const Value& content) {
                                        // Replaced before sold_ runs, because that callback leads
                                        // back to redraw and setSelected, which read this record.
                                        record_ = ShediaoInfo(content["user_shediao_info"]);
                                        sold_(record_, content);
                                      })](const Value& content) {
                           ArcheryStoreUI::settleSale(content);  // The gold is paid, even if the store has closed.
                           view(content);
                         }});
  }

  int kind_;
  ShediaoInfo record_;
  ArcheryBridPanel::Sold sold_;
  Ref<Bitmap> selection_;
  Ref<CBmpNumEasy> count_;
  Ref<PBmpButton> one_;
  Ref<PBmpButton> all_;
};

}  // namespace archery

using namespace archery;

ArcheryBridPanel::ArcheryBridPanel() : RSprite(true) {}

ArcheryBridPanel::~ArcheryBridPanel() = default;

void ArcheryBridPanel::dispose() {
  RSprite::dispose();
  // With the cells gone, select may not be called until initPanel has filled them again.
  cells_ = {};
  selected_ = 0;
}

void ArcheryBridPanel::initPanel(Arg<CBigImages> sheet, const ShediaoInfo& record, Sold sold) {
  record_ = record;
  for (int kind = 1; kind <= kKinds; ++kind) {
    // The kind is captured by value, since the callbacks run long after the loop has moved on.
    cells_[kind - 1] = addAt<Btn>(
        kCellsAt[kind - 1], sheet, kind, record, [this, kind] { select(kind); },
        [this, sold, kind](const ShediaoInfo& after, const Value& content) {
          record_ = after;
          sold(after, content);
          cells_[kind - 1]->redraw();
          // Hides the sell buttons, so the next sale needs a new tap on a cell.
          select(0);
        });
  }
}

void ArcheryBridPanel::select(int kind) {
  selected_ = kind;
  // Kind 0 matches no cell and so clears the selection. Every cell is passed through, which also
  // renews its buttons' grey state from its own record.
  for (int k = 1; k <= kKinds; ++k) cells_[k - 1]->setSelected(k == kind);
}
