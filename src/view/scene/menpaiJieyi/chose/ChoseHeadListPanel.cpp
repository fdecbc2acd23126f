/*
 * Fills the paged grid with the ids of the model's list and keeps the model's curPage equal to the
 * page shown, which the cells compare with their own page on select-all. A change of the list
 * refills the grid, numbers the cells again and reports the page anew.
 */
#include "view/scene/menpaiJieyi/chose/ChoseHeadListPanel.h"

#include "ui/list/RPageMovePanel.h"
#include "view/scene/menpaiJieyi/InfoMPJYManager.h"
#include "view/scene/menpaiJieyi/InfoMPJYNpc.h"
#include "view/scene/menpaiJieyi/MenpaiJieyiScene.h"
#include "view/scene/menpaiJieyi/chose/ChoseHeadBox.h"

namespace {

constexpr Point kGridAt{25, 15};
constexpr Size kViewport{895, 325};
// Between the lower cells and the board's wooden frame: 17 above its usual place, its digits sat on the frame.
constexpr double kPageTextRaise = 25;

InfoMPJYManager& model() { return *MenpaiJieyiScene::getInstance().manager(); }

}  // namespace

ChoseHeadListPanel::ChoseHeadListPanel() : RSprite(true) {
  add<Bitmap>(MenpaiJieyiScene::getInstance().bgPanel());
  grid_ = addAt<RPageMovePanel<ChoseHeadBox>>(kGridAt, PageLayout{kColumns, kRows, ChoseHeadBox::kCell, kViewport});
  grid_->openPageText(true, -kPageTextRaise);
  listen(grid_, PagedGrid::CHANGE_PAGE_EVENT, [this] { followPage(); });
  listen(model(), InfoMPJYManager::EVENT_CHANGE_LIST, [this] { fill(); });
  fill();
}

void ChoseHeadListPanel::fill() {
  std::vector<int> ids;
  for (const InfoMPJYNpc& npc : model().getHoushanDiziList()) ids.push_back(npc.id);
  grid_->setData(ids);
  int index = 0;
  // Counted from 0, cell 5 gets 5 / 6 + 1 = 1 and cell 6 gets 2. It follows setData(), so that the
  // new list's cells are the ones numbered.
  for (const auto& cell : grid_->getAllItem()) cell->page = index++ / (kColumns * kRows) + 1;
  followPage();
}

void ChoseHeadListPanel::followPage() { model().curPage = grid_->page(); }
