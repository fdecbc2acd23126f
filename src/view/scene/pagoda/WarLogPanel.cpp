/*
 * Shows the grab log in a dialog and handles its claims. initPanel builds the scrolling holder and
 * the dialog before it requests the list, so the window is up while the reply is pending and fill
 * has somewhere to put the rows. Each row raises its claim event, the panel sends the request, and
 * a successful reply shows the award and switches that row to its claimed state.
 */
#include "view/scene/pagoda/WarLogPanel.h"

#include "model/UserDataManager.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/award/CAwardShow.h"
#include "ui/message/RCircleLoading.h"
#include "ui/scroll/SVSimpleScroll.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/pagoda/PagodaScene.h"
#include "view/scene/pagoda/PagodaSceneRightPanel.h"
#include "view/scene/pagoda/WarLogItem.h"

namespace {

constexpr int kWidth = 900, kHeight = 520;
constexpr Point kListAt{25, 80};
constexpr Size kList{850, 400};

}  // namespace

WarLogPanel::WarLogPanel(bool isMouseEvent) : RSprite(isMouseEvent) {}

void WarLogPanel::initPanel(Arg<CBigImages> sheet) {
  sheet_ = sheet.get();
  rows_ = make<RSprite>(true);
  scroller_ = addAt<SVSimpleScroll>(kListAt, kList.width, kList.height, rows_);
  // One listener on the holder serves all rows; the event's target tells which row was tapped.
  listen(*rows_, WarLogItem::ITEM_GET_AWARD, [this](Event& event) {
    if (auto* row = dynamic_cast<WarLogItem*>(event.target)) claim(*row);
  });
  const auto dialog = PAlertPanel::showSimplePanel("WarLogPanel", this, kWidth, kHeight, [] {
    auto& scene = PagodaScene::getInstance();
    if (scene.pageBtn) scene.pageBtn->checkWarLogBtnStatus();
  });
  dialog->setTitleURL("assets/images/img/title_award.png");
  dialog->autoShow();
  RCircleLoading::send(PagodaSceneRightPanel::SERVICE_GRAB_LOG, {playerId()},
                       {.success = guard([this](const Value& content) { fill(content); })});
}

void WarLogPanel::fill(const Value& list) {
  if (list.empty()) {
    addPicture({}, sheet_, "noneBg")->centerOn({kWidth / 2.0, kHeight / 2.0});
    return;
  }
  double y = 0;
  for (const Value& entry : list) {
    const auto row = rows_->addAt<WarLogItem>({0, y}, sheet_);
    row->setData(entry);
    // Rows differ in height, so each one starts where the last ended. Heights of 100 and 132 put
    // them at 0 and 105 and leave y at 242; taking off the final gap gives a content height of
    // 237.
    y += row->rowHeight() + kRowGap;
  }
  scroller_->updateContentHeight(y - kRowGap);
}

void WarLogPanel::claim(WarLogItem& row) {
  RCircleLoading::send(SERVICE_AWARD, {playerId(), row.data()["id"]},
                       {.success = [claimed = guard([row = Weak<WarLogItem>(&row)] {
                                      if (const auto shown = row.lock()) shown->setBtnEnabled(false);
                                    })](const Value& content) {
                         // Claimed on the server: shown and credited even when the log has closed meanwhile.
                         CAwardShow::show(content["award"]);
                         claimed();
                       }});
}

void WarLogPanel::dispose() {
  RSprite::dispose();
  sheet_ = nullptr;
  rows_ = nullptr;
  scroller_ = nullptr;
}
