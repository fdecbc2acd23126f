/*
 * Covers the hire panel with a dimmed backdrop and a scrolling list of the agency's guards. The
 * constructor builds everything from the scene's shared InfoBiaoju, one BiaoshiSelect for each
 * entry of npcList. A tap passes the entry's place to onChoose_ and closes the list, while the
 * close button just closes it. The title underneath is hidden meanwhile, and dispose() brings it
 * back.
 */
#include "view/scene/biaoju/biaoshi/BiaoshiSelectPanel.h"

#include "core/StageArea.h"
#include "platform/display/Bitmap.h"
#include "ui/button/PSwfLoaderButton.h"
#include "ui/grid9/PGrid9BasicPanel.h"
#include "ui/loaders/CImageCache.h"
#include "ui/scroll/RVScrollBar.h"
#include "view/scene/biaoju/BiaojuScene.h"
#include "view/scene/biaoju/InfoBiaoju.h"
#include "view/scene/biaoju/biaoshi/BiaoshiSelect.h"

namespace biaoju {
namespace {

constexpr Size kScroller{660, 450};
constexpr double kColumn = 350;
constexpr double kRow = 160;
constexpr int kPerColumn = 3;
constexpr double kStripHeight = 163;
constexpr Point kTitleAt{10, 22};

}  // namespace

// Fills downwards, then to the right: index 4 is in column 4 / 3 = 1 and row 4 % 3 = 1, at x 350
// and y 160.
Point BiaoshiSelectPanel::entryAt(int index) { return {kColumn * (index / kPerColumn), kRow * (index % kPerColumn)}; }

BiaoshiSelectPanel::BiaoshiSelectPanel(std::function<void(int)> onChoose)
    : RSprite(true), onChoose_(std::move(onChoose)) {
  const Size shown = StageArea::shown();
  graphics().beginFill(0x000000, 0.8).drawRect(0, 0, shown.width, shown.height).endFill();

  const double listY = std::floor((shown.height - kScroller.height) / 2);
  add<PGrid9BasicPanel>(shown.width, kStripHeight, Padding(1, 2), "assets/images/img/selectPanelBg.png",
                        "selectPanelBg");
  addAt<CImageCache>({0, 20}, "assets/images/img/leftTitleBg.png");
  const BiaojuScene& scene = BiaojuScene::getInstance();
  // The backdrop carries the panel's own title: bare, it lay as a red smear over the dimmed title beneath. That one
  // is put away while the list shows: its top stood out above the list's banner.
  addPicture(kTitleAt, scene.bigImages(), "biaoshi/title_scene");
  // A title that was already hidden is left alone and not remembered, so dispose() does not show
  // what this list did not hide.
  if (const Ref<Bitmap>& beneath = scene.title(); beneath && beneath->visible()) {
    beneath->setVisible(false);
    titleBeneath_ = beneath;
  }

  const auto entries = make<Sprite>();
  const auto& guards = scene.info()->npcList;
  for (int i = 0; i < static_cast<int>(guards.size()); ++i) {
    const Point at = entryAt(i);
    // The place counts from 1, so guards[0] hands back 1. The choice is passed on before the list
    // closes, since dispose() empties onChoose_.
    const auto entry = make<BiaoshiSelect>(scene.bigImages(), i + 1, at.x, at.y, guard([this, type = i + 1] {
                                             if (onChoose_) onChoose_(type);
                                             closeList();
                                           }));
    entry->update(guards[i]);
    entries->addChild(entry);
  }
  add<RVScrollBar>(std::floor((shown.width - kScroller.width) / 2), listY, kScroller.width, kScroller.height, entries);
  addAt<PSwfLoaderButton>(
      {shown.width - 86, 12},
      StatePaths{"assets/images/button/selectPanelCloseBtn_1", "assets/images/button/selectPanelCloseBtn_2"},
      [this] { closeList(); });
}

void BiaoshiSelectPanel::closeList() { discard(); }

// The title is shown again on every way out that ends in dispose(), not just after a choice. The
// weak reference does not keep it alive, hence the test.
void BiaoshiSelectPanel::dispose() {
  if (titleBeneath_) titleBeneath_->setVisible(true);
  titleBeneath_.reset();
  RSprite::dispose();
  onChoose_ = nullptr;
}

}  // namespace biaoju
