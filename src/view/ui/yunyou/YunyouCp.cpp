/*
 * Shows the player's blueprints in a paged grid inside a dialog of its own. The constructor builds
 * the grid, shows the dialog and then requests the list, which fills the grid when the answer
 * comes. A tapped cell goes through chosen() to the wandering window, whose carousel turns to the
 * cell's region, and the dialog closes.
 */
#include "view/ui/yunyou/YunyouCp.h"

#include <algorithm>

#include "core/FeatureKeys.h"
#include "core/scene/Screens.h"
#include "model/UserDataManager.h"
#include "server/PHPServer.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/button/PBmpButton.h"
#include "ui/grid9/PGrid9BasicPanel.h"
#include "ui/list/RPageMovePanel.h"
#include "ui/message/RCircleLoading.h"
#include "ui/sheet/CBigImages.h"
#include "view/ui/yunyou/ItemCp.h"
#include "view/ui/yunyou/YunYouUI.h"

namespace {

constexpr int kWidth = 950, kHeight = 620;
constexpr Rect kFrame{25, 85, 900, 460};
constexpr Point kGridAt{55, 100};
constexpr PageLayout kPages{2, 3, {435, 138}, {835, 405}};
constexpr Point kHintAt{27, 560};
constexpr Point kSynthesisAt{30, 20};

}  // namespace

YunyouCp::YunyouCp(Ref<CBigImages> sheet) : RSprite(true) {
  addAt<PGrid9BasicPanel>(kFrame.topLeft(), kFrame.width, kFrame.height, Padding(10),
                          "assets/images/img/img_guid9_4.swf", "img_guid9_4");
  grid_ = addAt<RPageMovePanel<ItemCp>>(kGridAt, kPages);
  grid_->openPageText(true, -15);
  addPicture(kHintAt, sheet, "残片弹窗/小提示");
  addAt<PBmpButton>(kSynthesisAt, sheet, "去合成0", [] {
    Screens::open(FeatureKeys::FORGE, Value::object({{"forgeUIType", "synthesis"}, {"canpianType", 1}}));
  });
  // Heard in the capture phase, on the way down to the cell, so one listener on the grid is
  // enough; the event's target is the cell itself, hence the cast.
  listen(grid_, ItemCp::ITEM_CP_CLICK, [this](Event& event) { chosen(static_cast<ItemCp&>(*event.target)); },
         {.capture = true});

  const auto dialog = PAlertPanel::showMyPanel("yunyoucp_alert", this, kWidth, kHeight, {.close = true, .open = false});
  dialog->setTitle(sheet->getBitmap("残片弹窗/云游残片标题"));
  dialog->autoShow();
  dialog_ = dialog;

  RCircleLoading::showAlpha();
  const auto listed = guard([this](const Value& content) {
    // Closing with the wandering window, the dialog fades out after its sheet, which the cells draw from, has gone.
    if (!YunYouUI::getInstance().bitImages) return;
    std::vector<Value> blueprints(content["tuzhi"].begin(), content["tuzhi"].end());
    // Highest percent first. The sort is stable, so equal ones keep the server's order: 40, 90, 40
    // becomes 90, then the two 40s as they came.
    std::stable_sort(blueprints.begin(), blueprints.end(),
                     [](const Value& a, const Value& b) { return a["percent"].toNumber() > b["percent"].toNumber(); });
    grid_->setData(std::move(blueprints));
  });
  PHPServer::getInstance().sendData(kBlueprints, {playerId()},
                                    {.success = listed, .error = [] {}, .ended = [] { RCircleLoading::close(); }});
}

void YunyouCp::chosen(ItemCp& cell) {
  // Regions count from 1 and the carousel from 0: region 3 selects index 2. Below 1 the tap does
  // nothing and the dialog stays open.
  const int region = cell.turnID();
  if (region < 1) return;
  YunYouUI::getInstance().selectCarouselIndex(region - 1);
  if (const auto dialog = dialog_.lock()) dialog->forceClose();
}

void YunyouCp::dispose() {
  grid_ = nullptr;
  RSprite::dispose();
}
