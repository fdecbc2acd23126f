/*
 * Shows the kinds of one gem type as a paged grid and passes the tapped kind to the opener's
 * handler. The constructor takes the kinds from gemAddData(), so the tab must be shown; the grid
 * gives each cell one kind, and the cell draws a card for it and decides whether it takes taps.
 * God stones get one row of taller cells, with a text and possibly a button below. Choosing a kind
 * changes no count here: what follows is left to the handler.
 */
#include "view/ui/gem/add/GemSelectListPanel.h"

#include "core/GameManager.h"
#include "core/Lan.h"
#include "core/scene/Screens.h"
#include "model/UserDataManager.h"
#include "model/item/InfoGem.h"
#include "platform/data/Strings.h"
#include "ui/base/RFilter.h"
#include "ui/button/PBmpButton.h"
#include "ui/digits/CBmpNumEasy.h"
#include "ui/grid9/PGrid9BasicPanel.h"
#include "ui/icon/ItemMatterTbBox.h"
#include "ui/list/RPageMovePanel.h"
#include "ui/loaders/CImageCache.h"
#include "ui/sheet/CBigImages.h"
#include "view/ui/gem/GemOverlay.h"
#include "view/ui/gem/GemUI.h"
#include "view/ui/gem/add/GemAddBox.h"
#include "view/ui/gem/add/GemAddPanel.h"
#include "view/ui/gem/add/InfoGemAddManager.h"

namespace {

constexpr uint32_t kTextHint = 23041;
constexpr uint32_t kTextGodStones = 23045;
constexpr Size kCell{150, 204};
constexpr Size kGodStoneCell{150, 244};
constexpr Point kGrid{100, 176};

// The drawing of one gem kind.
class GemSelectListBar : public RSprite {
 public:
  explicit GemSelectListBar(const Ref<InfoGem>& info, double height) : info(info) {
    add<PGrid9BasicPanel>(140, height, Padding(20), "assets/images/ui/gemUI/dikuang9.png", "gem_dikuang9");
    addAt<ItemMatterTbBox>({30, 12}, info->matterTb);
    addAt<CImageCache>({24, 8}, concat("assets/images/ui/gemUI/gem/level_", info->level, ".png"));
    if (info->ownNum > 0) addAt<CBmpNumEasy>({80, 96}, info->ownNum);
    double y = 124;
    // Each bonus takes a line of 35, at 124, 159 and then 194. A third line thus starts inside a
    // god stone's card, 240 high, but hardly above the foot of the ordinary one, which is 200.
    for (const auto& [picture, value] : EquipAdditionBar::bonusesOf(info->sysMatterId)) {
      addPicture({18, y}, gemSheet(), concat("add/", picture));
      // Set smaller where a god stone's bonus of a tenth, "+10.5%", would run past the card's right edge.
      addLabel({52, y - 2}, EquipAdditionBar::percent(value), {.color = 0x530E06, .size = 26, .width = 140 - 52 - 6});
      y += 35;
    }
    if (info->ownNum <= 0) setFilter(RFilter::COLOR_MATRIX_BW);
  }

  const Ref<InfoGem> info;
};

class GemSelectListBox : public BasicPageRender<Ref<InfoGem>> {
 public:
  explicit GemSelectListBox(double height) : height_(height) {}

 protected:
  void render() override {
    // The old card goes first, so that a cell given another kind, or none, keeps nothing of the
    // one before.
    disposeChildren();
    if (isNull()) return setMouseEvent(false, InputOff::kEmpty);
    add<GemSelectListBar>(data(), height_);
    // A kind the player owns none of is drawn grey and cannot be set; a press on it still turns the page.
    setMouseEvent(data()->ownNum > 0, InputOff::kGreyed);
  }

 private:
  double height_;
};

}  // namespace

void GemSelectListPanel::open(int type, PickHandler onPick) {
  GemUI::getInstance().add<GemSelectListPanel>(type, std::move(onPick));
}

GemSelectListPanel::GemSelectListPanel(int type, PickHandler onPick) : RSprite(true), onPick_(std::move(onPick)) {
  GemOverlay::frame(*this, 0.6, [this] { dispose(); });
  addAt<CImageCache>({40, 28}, concat("assets/images/ui/gemUI/gem/name_", type, ".png"));
  addAt<CImageCache>({300, 34}, "assets/images/ui/gemUI/gem/img_1.png");
  addLabel({300, 100}, Lan::t(kTextHint), {.color = 0xFFF1D4, .size = 22});
  const bool godStones = type == kGodStones;
  const Size cell = godStones ? kGodStoneCell : kCell;
  const auto& kinds = gemAddData().infoPanel->gemsOf(type);
  const int rows = godStones ? 1 : 2;
  // Ordinary types show 5 by 2 cells to a page, 750 by 408, and god stones 5 by 1, 750 by 244. The
  // cell's height less 4 is handed to each card, which leaves a gap between the rows.
  const auto grid =
      addAt<RPageMovePanel<GemSelectListBox>>(kGrid, PageLayout{5, rows, cell, {cell.width * 5, cell.height * rows}},
                                              [height = cell.height - 4] { return make<GemSelectListBox>(height); });
  grid->onTap = [this](GemSelectListBox& box) {
    // The count is read again at the tap: the tap state dates from the last render, while addGem
    // can change ownNum of the same kind in the meantime.
    if (box.data()->ownNum > 0) pick(box.data());
  };
  grid->setData(kinds);
  if (!godStones) return;
  // The text follows the grid's foot: 176 + 244 + 34 puts it at 454, and the button below at 514.
  const double textY = kGrid.y + cell.height + 34;
  // The text brings its own dark ink, which the pale glow lifts off the shade.
  addLabel({95, textY}, Lan::t(kTextGodStones),
           {.size = 20, .width = 770, .wrap = true, .outline = RFilter::GLOW_PALE});
  if (UserDataManager::getInstance().level >= kFusionFromLevel)
    addAt<PBmpButton>({395, textY + 60}, gemSheet(), "add/去融合", Screens::opener(GameManager::GOD_STONE_FUSE));
}

void GemSelectListPanel::pick(Ref<InfoGem> gem) {
  // As the panel may be gone after dispose, the handler is copied beforehand; the gem came by
  // value and outlives it too.
  const PickHandler onPick = onPick_;
  dispose();
  onPick(std::move(gem));
}
