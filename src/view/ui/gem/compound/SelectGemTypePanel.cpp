/*
 * Shows the gem types in pages of three cells and reports the one selected. `update` fills the
 * grid, and each cell draws itself from its type number, taking its glow from the static page,
 * which therefore has to be set first. The selected type is kept as a number and its cell is
 * looked up when needed, as there may be no cell for it.
 */
#include "view/ui/gem/compound/SelectGemTypePanel.h"

#include "core/ConfigManager.h"
#include "model/rtools/Lookups.h"
#include "platform/data/Strings.h"
#include "ui/button/PSwfLoaderButton.h"
#include "ui/list/RPageMovePanel.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/movie/CMovieBigImagesTexiao.h"
#include "ui/sheet/CBigImages.h"
#include "view/ui/gem/GemUI.h"
#include "view/ui/gem/compound/GemCompoundStaticClass.h"

namespace {

constexpr Size kCell{112, 150};
constexpr Point kGridAt{42, 6};
constexpr double kIconSide = 83;
// Centres the 92 wide icon backing in the cell: (112 - 92) / 2 = 10.
constexpr Point kIconAt{(kCell.width - 92) / 2, 30};
constexpr double kMarkPitch = 28;
// The marks are set smaller and stand on the lowest line that the grid shows of a cell, which overlaps its neighbours.
constexpr double kMarkScale = 0.8;
constexpr double kShownBottom = kCell.height - 4;
// The page dots stand under the marks, on the lower edge of the backing.
constexpr double kDotsOffset = -6;
// The name stands above the selection frame's top edge, with a gap between the names of neighbouring cells.
constexpr Point kNameAt{4, 0};

}  // namespace

class GemTypeBox : public BasicPageRender<int> {
 public:
  // The flag is kept besides the frame because `render` builds a new frame and needs to know
  // whether to show it.
  void setSelected(bool selected) {
    selected_ = selected;
    if (frame_) frame_->setVisible(selected);
  }

  // Does nothing for a cell that is empty or not yet drawn. Without a page the glow is turned off.
  void updateTexiao() {
    if (!glow_ || isNull()) return;
    const auto& page = GemCompoundStaticClass::infoGemCompoundPanel;
    glow_->update(page && page->getCanCompoundFromType(data()));
  }

 protected:
  void render() override {
    disposeChildren();
    // The children are gone at this point, so both references are dropped before the early return;
    // an empty cell then has no frame or glow to update.
    frame_ = nullptr;
    glow_ = nullptr;
    if (isNull()) return;
    const GemKind kind = RTools::getGemFromType(data());
    const auto& sheet = gemSheet();
    addPicture(kIconAt, sheet, "bg_icon");
    const auto icon = addImage(kIconAt + Point(4.5, 4.5), kind.icon);
    icon->setWidth(kIconSide);
    icon->setHeight(kIconSide);
    // Marks run from right to left under the icon. The first slot starts at 10 + 92 - 28 = 74 and
    // the second at 46.
    double x = kIconAt.x + 92 - kMarkPitch;
    for (const std::string& mark : kind.attributes) {
      const auto picture = addPicture({x, 0}, sheet, concat("add/", mark));
      picture->setScale(kMarkScale);
      // Position follows scaling, because the scaled size sets the edges: the first mark ends at x
      // 102, and its bottom stands at 146.
      picture->setX(x + kMarkPitch - picture->width());
      picture->setY(kShownBottom - picture->height());
      x -= kMarkPitch;
    }
    glow_ = addAt<CMovieBigImagesTexiao>(kIconAt - Point(12, 12), "item_100x100");
    frame_ = addPicture(kIconAt - Point(4, 4), sheet, "icon_itemSelect_img_100");
    frame_->setVisible(selected_);
    const std::string name = ConfigManager::areaLan == kAreaVietnam ? "" : kind.name;
    addLabel(kNameAt, name,
             {.color = 0x530E06, .size = 18, .width = kCell.width - 2 * kNameAt.x, .align = TextAlign::Center});
    // Comes after `glow_` is made, so a freshly drawn cell shows the current state.
    updateTexiao();
  }

 private:
  Ref<DisplayObject> frame_;
  Ref<CMovieBigImagesTexiao> glow_;
  bool selected_ = false;
};

SelectGemTypePanel::SelectGemTypePanel(std::function<void(int)> onSelect) : onSelect_(std::move(onSelect)) {
  addPicture({0, 0}, gemSheet(), "compound/bg_gem_type");
  grid_ = addAt<RPageMovePanel<GemTypeBox>>(kGridAt, PageLayout{3, 1, kCell, {kCell.width * 3, kCell.height}},
                                            [] { return make<GemTypeBox>(); });
  grid_->openDian(true, kDotsOffset);
  grid_->onTap = [this](GemTypeBox& cell) { select(cell.data()); };
  const StatePaths arrow{"assets/images/button/btn_arrow_up.png", "assets/images/button/btn_arrow_down.png",
                         "assets/images/button/btn_arrow_disable.png"};
  left_ = addAt<PSwfLoaderButton>({-2, 50}, arrow, [this] { grid_->moveLeftRight(true); });
  right_ = addAt<PSwfLoaderButton>({kGridAt.x * 2 + kCell.width * 3 - 2, 50}, arrow,
                                   [this] { grid_->moveLeftRight(false); });
  // The right arrow is the left one's picture mirrored, so its position is that of its outer edge.
  right_->setScaleX(-1);
  listen(grid_, PagedGrid::CHANGE_PAGE_EVENT, [this] { showArrows(); });
  showArrows();
}

void SelectGemTypePanel::update() {
  grid_->setData(std::vector<int>(std::begin(kTypes), std::end(kTypes)));
  showArrows();
}

// An arrow that would turn past the first or the last page greys and takes no tap.
void SelectGemTypePanel::showArrows() {
  left_->setEnabled(grid_->page() > 1);
  right_->setEnabled(grid_->page() < grid_->maxPage());
}

// The old cell is looked up before `selected_` changes, or its frame would stay on. Selecting the
// same type again still calls `onSelect_`, which refills the gem grid.
void SelectGemTypePanel::select(int type) {
  if (const auto before = getItem(selected_)) before->setSelected(false);
  selected_ = type;
  if (const auto cell = getItem(type)) cell->setSelected(true);
  onSelect_(type);
}

Ref<GemTypeBox> SelectGemTypePanel::getItem(int type) const {
  // The empty test comes first, so the type is read from filled cells alone.
  return grid_->findBox([type](const GemTypeBox& cell) { return !cell.isNull() && cell.data() == type; });
}

// Redraws the glow of one type after a count change, and does nothing when no cell shows that
// type.
void SelectGemTypePanel::redoGlow(int type) {
  if (const auto cell = getItem(type)) cell->updateTexiao();
}
