/*
 * Lists a hill's possible finds in a paged grid and starts the automatic search on the server. The
 * start takes two requests in a row: the first begins the search, the second fetches the valley's
 * state anew. That state rebuilds HillDataManager's records, then the map's buttons, and last the
 * dialog's step, each reading what the one before has set.
 */
#include "view/scene/animalvalley/alerts/AutoObj1.h"

#include "core/Lan.h"
#include "model/UserDataManager.h"
#include "model/drop/DropRecord.h"
#include "server/PHPServer.h"
#include "ui/button/PSwfLoaderButton.h"
#include "ui/grid9/PGrid9Panel.h"
#include "ui/icon/ItemDropDataBox.h"
#include "ui/list/BasicPageRender.h"
#include "ui/list/RPageMovePanel.h"
#include "ui/message/RCircleLoading.h"
#include "view/scene/animalvalley/AnimalBtnData.h"
#include "view/scene/animalvalley/AnimalValleyScene.h"
#include "view/scene/animalvalley/HillDataManager.h"
#include "view/scene/animalvalley/alerts/AutoDiscoveryAlert.h"

namespace {

constexpr uint32_t kHeading = 38002, kNote = 38003;

// One find that the hill may yield.
class ItemMoveBox : public BasicPageRender<DropRecord> {
  // A cell can be drawn again with other data or with none, so the old icon is removed before the
  // check.
  void render() override {
    disposeChildren();
    if (!isNull()) add<ItemDropDataBox>(data(), 0, 0, 5);
  }
};

}  // namespace

// Without a record the step is still drawn, with no finds set in its grid, and its start button
// does nothing.
AutoObj1::AutoObj1(Ref<AnimalBtnData> hill) : RSprite(true), hill_(std::move(hill)) {
  const auto& sheet = AnimalValleyScene::getInstance().bigImages();
  addLabel({0, 48}, Lan::t(kHeading),
           {.color = 0x530E06, .size = 24, .bold = true, .width = 740, .align = TextAlign::Center});
  addAt<PGrid9Panel>({37, 85}, 665, 140, "img_guid9_4");
  addPicture({37, 125}, sheet, "autoUI/huawen");
  const auto mirrored = addPicture({702, 125}, sheet, "autoUI/huawen");
  // Flipped around its left edge, the ornament runs leftwards from 702, which is the frame's right
  // edge: 37 + 665.
  mirrored->setScaleX(-1);
  const auto grid = addAt<RPageMovePanel<ItemMoveBox>>({60, 100}, PageLayout{6, 1, {110, 90}, {620, 110}});
  grid->openPageText(true, -33);
  if (hill_) grid->setData(DropList(hill_->all_drop));
  addImage({90, 245}, "assets/images/img/gantanhao.png");
  addLabel({130, 248}, Lan::t(kNote), {.color = 0x00538D, .size = 24, .bold = true});
  addAt<PSwfLoaderButton>({150, 320},
                          StatePaths{"assets/images/button/btn_start1.png", "assets/images/button/btn_start2.png",
                                     "assets/images/button/btn_start3.png"},
                          [this] { start(); });
  addAt<PSwfLoaderButton>(
      {440, 290},
      StatePaths{"assets/images/button/btn_big_cancel1.png", "assets/images/button/btn_big_cancel2.png",
                 "assets/images/button/btn_big_cancel3.png"},
      [] { AutoDiscoveryAlert::getInstance().hideAlert(); });
}

void AutoObj1::start() {
  if (!hill_) return;
  // Once started, the search runs on the server; the dialog only follows it while it is open.
  const auto refresh = [](const Value& content) {
    RCircleLoading::close();
    HillDataManager& hills = HillDataManager::getInstance();
    // This replaces the hill records, so the one that this step holds is out of date from here on;
    // the new step gets the fresh autoData instead. The callback captures nothing of the step, so
    // it also works when the dialog has been closed meanwhile: the records and buttons are still
    // refreshed.
    hills.updateData(content);
    AnimalValleyScene::getInstance().updateBtnsData();
    // Always the running step, even if no time is left by now: its bar then moves on to collecting
    // by itself. With the dialog closed, switchPanel changes nothing.
    AutoDiscoveryAlert::getInstance().switchPanel(2, hills.autoData);
  };
  // hill_id is read while the step still exists; the callbacks need neither the step nor its
  // record.
  PHPServer::getInstance().sendData(AutoDiscoveryAlert::SERVICE_AUTO_FIND, {playerId(), hill_->hill_id},
                                    {.success =
                                         [refresh] {
                                           // The answer to the start is not read, so the new
                                           // state, with the seconds left, has to be asked for
                                           // separately. If this request fails, the step stays as
                                           // it is, although the search has already begun.
                                           PHPServer::getInstance().sendData(
                                               AnimalValleyScene::SERVICE_IN_HILL, {playerId()},
                                               {.success = refresh, .noticeError = RCircleLoading::close});
                                         },
                                     .noticeError = RCircleLoading::close});
}
