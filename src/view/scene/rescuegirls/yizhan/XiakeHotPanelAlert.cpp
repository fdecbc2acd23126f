/*
 * Opens with an empty strip, asks the server for the list and adds a card per row when the answer
 * comes. The cards share one background bitmap, which is made at opening and released at closing.
 */
#include "view/scene/rescuegirls/yizhan/XiakeHotPanelAlert.h"

#include "core/GameManager.h"
#include "model/UserDataManager.h"
#include "ui/grid9/GridBitmapData.h"
#include "ui/message/RCircleLoading.h"
#include "ui/scroll/SHSimpleScroll.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/rescuegirls/common/NoListTips.h"
#include "view/scene/rescuegirls/yizhan/XiakeHotInfo.h"

namespace rescuegirls {
namespace {

constexpr Size kCard{350, 515};
constexpr Padding kCardSlices(390, 140, 50, 140);
constexpr double kStripHeight = 520, kStripFrom = 435;

}  // namespace

XiakeHotPanelAlert::XiakeHotPanelAlert(Arg<CBigImages> bigImages)
    : BasicPanelAlert("XiakeHotPanelAlert"), sheet_(bigImages.get()) {}

void XiakeHotPanelAlert::build() {
  const double width = GameManager::stageWidth, height = GameManager::stageHeight;
  // Scaled once for all cards, and before the request goes out, since each card reads it in its
  // constructor.
  ITEM_BMD = RTools::getGrid9BitmapData(sheet_->getBitmapData("bg_item"), kCard.width, kCard.height, kCardSlices);
  addChrome(0.9, sheet_->getBitmap("zyt/title_hot"), [this] { dispose(); });
  strip_ = make<RSprite>(true);
  scroller_ = addAt<SHSimpleScroll>({0, (height - kStripFrom) / 2}, width, kStripHeight, strip_);
  RCircleLoading::send(GIRLSERVICE_HOTSTAGENPC, {playerId()},
                       {.success = guard([this](const Value& content) { showRows(content["result"]); })});
}

void XiakeHotPanelAlert::showRows(const Value& rows) {
  const double width = GameManager::stageWidth, height = GameManager::stageHeight;
  // An answer that is no list counts as an empty one and brings the notice.
  if (!rows.isList() || rows.empty()) {
    addAt<NoListTips>({(width - NoListTips::kArea.width) / 2, (height - NoListTips::kArea.height) / 2}, 2);
    return;
  }
  int rank = 0;
  for (const Value& row : rows) {
    // Cards 350 wide at a pitch of 370 leave a gap of 20; three of them make a strip of 1110.
    const auto card = strip_->addAt<XiakeHotInfo>({XiakeHotInfo::kPitch * rank, 0}, sheet_, rank + 1);
    card->update(row);
    ++rank;
  }
  scroller_->updateContentWidth(XiakeHotInfo::kPitch * rank, 0, false);
}

// ITEM_BMD is static and would otherwise keep the bitmap alive after the dialog is gone.
void XiakeHotPanelAlert::dispose() {
  BasicPanelAlert::dispose();
  ITEM_BMD = nullptr;
  strip_ = nullptr;
  scroller_ = nullptr;
}

}  // namespace rescuegirls
