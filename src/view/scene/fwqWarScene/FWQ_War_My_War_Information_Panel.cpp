/*
 * Builds the window with the player's fights out of one reply. The reply's list is sorted by turn
 * and filled up in rowsOf, then handed to a paged list that lies on a backdrop. The panel passes
 * itself to PAlertPanel as the dialog's content.
 */
#include "view/scene/fwqWarScene/FWQ_War_My_War_Information_Panel.h"

#include <algorithm>

#include "ui/alert/PAlertPanel.h"
#include "ui/grid9/PGrid9BasicPanel.h"
#include "ui/list/RPageMovePanel.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/fwqWarScene/FWQ_War_Match_Audition_Scene.h"
#include "view/scene/fwqWarScene/FWQ_War_My_War_Information_Item.h"
#include "view/scene/fwqWarScene/FWQwarScene.h"

namespace {

constexpr Size kDialog{715, 515};
// The backdrop is 10 px larger than the viewport each way, so the list, set 5 px in, keeps an even
// border.
constexpr Size kBackdrop{660, 410};
constexpr Size kViewport{650, 400};
constexpr double kPageTextRise = 20;
constexpr Point kInset{27, 66};  // Below the title.

}  // namespace

std::vector<Value> FWQ_War_My_War_Information_Panel::rowsOf(const Value& fights) {
  std::vector<Value> rows;
  for (const Value& fight : fights) rows.push_back(fight);
  // The sort is stable, so fights with an equal turn keep the reply's order.
  std::ranges::stable_sort(rows, {}, [](const Value& fight) { return fight["pk_num"].toNumber(); });
  const Value filled = FWQ_War_Match_Audition_Scene::checkArr(Value::list(rows));
  return {filled.begin(), filled.end()};
}

FWQ_War_My_War_Information_Panel::FWQ_War_My_War_Information_Panel(const Value& reply) : RSprite(true) {
  const auto& sheet = FWQwarScene::getInstance()._bigImages;
  addAt<PGrid9BasicPanel>(kInset, kBackdrop.width, kBackdrop.height, Padding(15), "assets/images/img/img_guid9_7.png",
                          "img_guid9_7");
  const auto list = addAt<RPageMovePanel<FWQ_War_My_War_Information_Item>>(
      kInset + Point(5, 5), PageLayout{1, 5, FWQ_War_My_War_Information_Item::kSize, kViewport});
  list->openPageText(true, -kPageTextRise);
  list->setData(rowsOf(reply["list"]));
  // The dialog starts closed so that the title is set before autoShow; without the sheet it goes
  // untitled.
  const auto dialog = PAlertPanel::showMyPanel(kType, this, kDialog.width, kDialog.height, {.open = false});
  if (sheet) dialog->setTitle(sheet->getBitmap("title_panel_my"));
  dialog->autoShow();
}
