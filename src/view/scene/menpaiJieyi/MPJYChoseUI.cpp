/*
 * Lays out the manual choice around the list's place, which MPJYControl works out from the window.
 */
#include "view/scene/menpaiJieyi/MPJYChoseUI.h"

#include "core/GameManager.h"
#include "core/Lan.h"
#include "model/tb/skill/MenPaiTb.h"
#include "view/scene/menpaiJieyi/InfoMPJYManager.h"
#include "view/scene/menpaiJieyi/MPJYControl.h"
#include "view/scene/menpaiJieyi/MenpaiJieyiScene.h"
#include "view/scene/menpaiJieyi/chose/ChoseAllSelect.h"
#include "view/scene/menpaiJieyi/chose/ChoseBottomPanel.h"
#include "view/scene/menpaiJieyi/chose/ChoseHeadListPanel.h"
#include "view/scene/menpaiJieyi/common/ViewFrame.h"

namespace {

constexpr uint32_t kHintText = 39006;
constexpr double kListWidth = 935;

}  // namespace

void MPJYChoseUI::build() {
  MenpaiJieyiScene& scene = MenpaiJieyiScene::getInstance();
  // Reset before any child exists, as the bottom panel counts the choice in its constructor.
  scene.manager()->initChoseIdList();
  scene.manager()->allSelect = false;
  const auto& sect = scene.manager()->menpaiTb;
  const Point list = MPJYControl::getHeadListXY();
  allSelect_ = add<ChoseAllSelect>();
  // The box's right edge lies 935 from the list's left edge, so the hint's last argument comes to
  // the box's width plus 5 in any window: a box 100 wide gives 105.
  allSelect_->setPosition(list.x + kListWidth - allSelect_->width(), list.y - allSelect_->height() - 5);
  // The hint's row ends short of the box that chooses all.
  ViewFrame::addHint(
      *this, Lan::t(kHintText, sect ? sect->name : std::string()),
      [] { MenpaiJieyiScene::getInstance().control()->autoJumpToRandom(); },
      list.x + MPJYControl::kListWidth - allSelect_->x());
  addAt<ChoseHeadListPanel>(list);
  ViewFrame::addCloud(*this);
  addAt<ChoseBottomPanel>({0, GameManager::windowsHeight - ViewFrame::kBottomBarAbove});
}

void MPJYChoseUI::clearSelect() {
  if (shown() && allSelect_) allSelect_->clearSelect();
}

// The instance is used again after closing, so the old box is let go here and clearSelect finds
// null until the next build.
void MPJYChoseUI::dispose() {
  MPJYView::dispose();
  allSelect_ = nullptr;
}
