/*
 * Covers the stage with a dark layer and sets a header strip and a paged grid of skills on it, all
 * within the constructor. The panel attaches itself to the given parent. Its close button runs
 * onBackHandler, which takes the panel down and then tells the caller through the stored action.
 */
#include "view/ui/skillTuiJian/SkillListPanel.h"

#include "core/GameManager.h"
#include "core/StageArea.h"
#include "platform/data/Strings.h"
#include "platform/display/Bitmap.h"
#include "ui/button/PSwfLoaderButton.h"
#include "ui/grid9/PGrid9BasicPanel.h"
#include "ui/list/RPageMovePanel.h"
#include "view/ui/skillTuiJian/SkillListItem.h"
#include "view/ui/skillTuiJian/SkillTuiJian.h"

namespace {

constexpr double kCoverAlpha = 0.8;
constexpr double kStripHeight = 140;
constexpr int kCloseFromRight = 90;
constexpr Point kTitleAt{30, 20};
constexpr Point kCountFromRight{-300, 84};

}  // namespace

std::string SkillListPanel::countText(int count, int maximum) {
  return concat("<font color='#ff3b52'>", count, "</font><font color='#c0ae78'>/", maximum, "</font>");
}

SkillListPanel::SkillListPanel(Sprite& parent, double xx, double yy, Action backHandler,
                               const std::vector<Ref<InfoSetSkill>>& skills, int maxSkill)
    : RSprite(true), back_(std::move(backHandler)) {
  // The heading pictures come from the advice's own sheet, so that sheet has to be loaded before
  // this panel is made.
  const auto& sheet = SkillTuiJian::getInstance().bigImages();
  parent.addChild(*this);
  setPosition(xx, yy);
  graphics().fillRect(StageArea::whole(), 0x000000, kCoverAlpha);
  addChild(make<PGrid9BasicPanel>(GameManager::stageWidth, kStripHeight, Padding(20),
                                  "assets/images/img/selectPanelBg.png"));
  addImage({}, "assets/images/img/leftTitleBg.png");
  addPicture(kTitleAt, sheet, "selectTitle");
  const Point countAt = StageArea::fromTopRight(kCountFromRight);
  addPicture(countAt, sheet, "countTxt");
  addLabel(countAt + Point(100, 2), countText(static_cast<int>(skills.size()), maxSkill), {.size = 24, .bold = true});
  addAt<PSwfLoaderButton>(
      StageArea::fromTopRight({-kCloseFromRight, 0}),
      StatePaths{"assets/images/button/selectPanelCloseBtn_1.png", "assets/images/button/selectPanelCloseBtn_2.png"},
      [this] { onBackHandler(); });
  // Two cells of 420 by three of 130 give a view of 840 by 390. It is centred across the stage,
  // and the floor keeps its left edge on a whole pixel.
  const Size view{SkillListItem::kCell.width * 2, SkillListItem::kCell.height * 3};
  grid_ = addAt<RPageMovePanel<SkillListItem>>(
      Point(std::floor((GameManager::stageWidth - view.width) / 2), kStripHeight + 20),
      PageLayout{2, 3, SkillListItem::kCell, view});
  grid_->setData(skills);
}

void SkillListPanel::onBackHandler() {
  // The action is copied first because removal and disposal may release this panel, so no member
  // is read after them. It runs last, when the panel is already off its parent.
  const Action back = back_;
  removeFromParent();
  dispose();
  if (back) back();
}
