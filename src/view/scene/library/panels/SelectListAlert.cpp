/*
 * Runs a chooser from its constructor to one pick or the close button. The constructor adds it to
 * the parent, builds the grid and shows the entries through list, which the filter box later calls
 * again with a reduced or full set. A press restarts a move counter, and picked reads it to tell a
 * tap from a swipe. A pick and the close button both end in onBackHandler, which detaches and
 * disposes the dialog.
 */
#include "view/scene/library/panels/SelectListAlert.h"

#include "core/GameManager.h"
#include "core/StageArea.h"
#include "core/scene/Screens.h"
#include "platform/display/Bitmap.h"
#include "platform/display/InputEvents.h"
#include "platform/display/Stage.h"
#include "ui/button/PBmpButton.h"
#include "ui/button/PSwfLoaderButton.h"
#include "ui/checkBox/RBmpCheckBox.h"
#include "ui/grid9/PGrid9BasicPanel.h"
#include "ui/list/RPageMovePanel.h"
#include "view/scene/library/LibraryScene.h"
#include "view/scene/library/panels/SelectSkillItem.h"
#include "view/ui/cangjingge/widgets/ICultivationImages.h"

namespace {

constexpr double kCoverAlpha = 0.8;
constexpr double kBandHeight = 163;
constexpr double kGridDrop = 20;
constexpr int kCloseFromRight = 90;
constexpr Point kTitleAt{30, 20};
constexpr Point kCountFromGrid{600, -50};
constexpr Point kFilterFromGrid{390, -70};
constexpr double kEmptyWidth = 810;

}  // namespace

SelectListAlert::SelectListAlert(Sprite& parent, double, double, Options options, double width, double height)
    : RSprite(true), options_(std::move(options)) {
  ICultivationImages& sheet = LibraryScene::getInstance();
  graphics().fillRect(StageArea::whole(), 0x000000, kCoverAlpha);
  addChild(
      make<PGrid9BasicPanel>(GameManager::stageWidth, kBandHeight, Padding(20), "assets/images/img/selectPanelBg.png"));
  parent.addChild(*this);

  // Centres the grid, rounded down to whole pixels, then lowers it by kGridDrop: a width of 800 on
  // a stage 1335 wide gives x 267.
  const Point gridAt{std::floor((GameManager::stageWidth - width) / 2),
                     std::floor((GameManager::stageHeight - height) / 2) + kGridDrop};
  grid_ = addAt<RPageMovePanel<SelectSkillItem>>(
      gridAt, PageLayout{1, 1, {options_.itemW, options_.itemH}, {options_.WW, options_.HH}},
      [this] { return make<SelectSkillItem>([this](const Ref<InfoSkillEntry>& entry) { picked(entry); }); });

  // Each press sets the counter to zero and listens on the stage, so moves outside the dialog
  // count too. The release ends the move listener but keeps the count, which picked still has to
  // read.
  on(Mouse::kDown, [this] {
    moves_ = 0;
    moving_ = listen(Stage::get(), Stage::kPointerMoved, [this] { ++moves_; });
    released_ = listen(Stage::get(), Stage::kPointerReleased, [this] { moving_.cancel(); });
  });

  addAt<PSwfLoaderButton>(
      StageArea::fromTopRight({-kCloseFromRight, 0}),
      StatePaths{"assets/images/button/selectPanelCloseBtn_1.png", "assets/images/button/selectPanelCloseBtn_2.png"},
      [this] { onBackHandler(); });
  addImage({}, "assets/images/img/leftTitleBg.png");
  const Point countAt = gridAt + kCountFromGrid;
  addChild(sheet.getB("cangJingge/countImg", countAt.x, countAt.y));
  count_ = addLabel(countAt + Point(0, 8), "0",
                    {.color = 0xFFF3D0, .size = 22, .bold = true, .width = 110, .align = TextAlign::Center});
  list(options_.arr);
  // Without books the notice and its button appear, and the return below skips the filter box, so
  // filter_ stays null.
  if (options_.arr.empty()) {
    const Point at{std::floor((GameManager::stageWidth - kEmptyWidth) / 2), gridAt.y};
    addImage(at, "assets/images/ui/rescuegirls/common/else/bg_white.png");
    addChild(sheet.getB("cangJingge/txt_1", at.x + 200, at.y + 120));
    addAt<PBmpButton>(at + Point(330, 260), sheet.cultivationSheet(), "cangJingge/gotoBtn_",
                      [] { Screens::open(GameManager::CELEBRITY_HOUSE); });
    return;
  }
  const Point filterAt = gridAt + kFilterFromGrid;
  filter_ = addAt<RBmpCheckBox>(filterAt, sheet.getD("cangJingge/可提升1"), sheet.getD("cangJingge/可提升2"));
  // Centres the box on filterAt.x, which needs the width of the finished box.
  filter_->setX(filterAt.x - filter_->width() / 2);
  // Starts from options_.arr each time, so clearing the box brings back the full list in its
  // order.
  listen(filter_, RCheckBox::CHANGE_EVENT,
         [this] { list(filter_->selected() ? raisable(options_.arr) : options_.arr); });
}

std::vector<SkillEntries> SelectListAlert::pages(const SkillEntries& list) {
  std::vector<SkillEntries> pages;
  // The last page is clipped to the list's end: 19 entries give pages of 8, 8 and 3.
  for (size_t i = 0; i < list.size(); i += SelectSkillItem::kPerPage) {
    pages.emplace_back(list.begin() + i, list.begin() + std::min(list.size(), i + SelectSkillItem::kPerPage));
  }
  return pages;
}

SkillEntries SelectListAlert::raisable(const SkillEntries& list) {
  SkillEntries raisable;
  std::ranges::copy_if(list, std::back_inserter(raisable),
                       [](const auto& entry) { return entry && entry->is_max_level != 1; });
  return raisable;
}

void SelectListAlert::list(const SkillEntries& entries) {
  listed_ = static_cast<int>(entries.size());
  count_->setHtml(std::to_string(listed_));
  grid_->setData(pages(entries));
}

void SelectListAlert::addTitle(Ref<Bitmap> title) { addChild(std::move(title), kTitleAt); }

// With kMovesOfADrag at 3, three moves still pass as a tap and the fourth makes a drag.
void SelectListAlert::picked(const Ref<InfoSkillEntry>& entry) {
  // A press that moved the pointer several times was a swipe through the pages.
  if (moves_ > kMovesOfADrag) return;
  // Copied first, as onBackHandler disposes the dialog and clears options_ with the callback in
  // it. The owner is called last, when the dialog has already left its parent.
  const auto back = options_.back;
  onBackHandler();
  if (back) back(entry);
}

void SelectListAlert::onBackHandler() {
  // These listeners hang on the stage, not on the dialog, and their handlers use its members, so
  // they end before it is disposed.
  moving_.cancel();
  released_.cancel();
  removeFromParent();
  dispose();
}

void SelectListAlert::dispose() {
  RSprite::dispose();
  grid_.reset();
  count_.reset();
  filter_.reset();
  options_ = {};
}
