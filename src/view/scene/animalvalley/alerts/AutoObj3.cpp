/*
 * Shows what an automatic search has found and collects it. The list and the collecting both go
 * through the same drop record, find_drop, so the amounts added to the player's resources match
 * those on display. Once the server confirms, the record is put back to its unsearched state and
 * the valley's buttons, marker and shared autoData follow.
 */
#include "view/scene/animalvalley/alerts/AutoObj3.h"

#include "core/Lan.h"
#include "model/UserDataManager.h"
#include "model/drop/DropItem.h"
#include "model/drop/DropRecord.h"
#include "model/drop/RGetDropItem.h"
#include "server/PHPServer.h"
#include "ui/alert/RAlert.h"
#include "ui/award/ItemShow.h"
#include "ui/button/PBmpButton.h"
#include "ui/grid9/PGrid9Panel.h"
#include "ui/message/RCircleLoading.h"
#include "ui/scroll/RVScrollBar.h"
#include "view/scene/animalvalley/AnimalBtnData.h"
#include "view/scene/animalvalley/AnimalValleyScene.h"
#include "view/scene/animalvalley/HillDataManager.h"
#include "view/scene/animalvalley/MovieXunShan.h"
#include "view/scene/animalvalley/alerts/AutoDiscoveryAlert.h"

namespace {

constexpr uint32_t kCollected = 38008;
constexpr double kColumnPitch = 210, kRowPitch = 90;
// 210 - 8 = 202, measured within the cell.
constexpr double kNameEnd = kColumnPitch - 8;  // A cell is wider than its column: its name ends before the next icon.

}  // namespace

// Three to a row, filled from the left: index 4 is column 1 of row 1, at (210, 90).
Point AutoObj3::cellAt(int index) { return {(index % 3) * kColumnPitch, (index / 3) * kRowPitch}; }

AutoObj3::AutoObj3(Ref<AnimalBtnData> hill) : RSprite(true), hill_(std::move(hill)) {
  const auto& sheet = AnimalValleyScene::getInstance().bigImages();
  addPicture({40, 40}, sheet, "autoUI/hill_" + std::to_string(hill_ ? hill_->hill_id : 0));
  addPicture({230, 80}, sheet, "autoUI/tips_award");
  addAt<PGrid9Panel>({37, 148}, 665, 200, "img_guid9_4");
  const auto cells = make<RSprite>(true);
  if (hill_) {
    // Counts only the drops that can be shown, so one that getDropItem does not know leaves no gap
    // in the grid.
    int i = 0;
    for (const DropRecord& drop : DropList(hill_->find_drop)) {
      if (const auto shown = RGetDropItem::getDropItem(drop.id, drop.type, drop.num)) {
        cells->addAt<ItemShow>(cellAt(i++), shown, 5)->keepNameLeftOf(kNameEnd);
      }
    }
  }
  // The view is 630 wide, exactly three columns of 210; at 180 high it shows two rows, and further
  // ones are scrolled to.
  add<RVScrollBar>(55, 158, 630, 180, cells);
  addAt<PBmpButton>({295, 355}, sheet, "autoUI/btn_award", [this] { collect(); });
}

void AutoObj3::collect() {
  if (!hill_) return;
  RCircleLoading::show();
  PHPServer::getInstance().sendData(
      AutoDiscoveryAlert::SERVICE_GET_AWARD, {playerId(), hill_->hill_id},
      {.success =
           [hill = hill_] {
             // The callback holds the record itself and not this step, which may be gone if the
             // player closes the dialog before the answer comes.
             RCircleLoading::close();
             RAlert::floatMsg(Lan::t(kCollected));
             // Resources rise at once; items are the bag's to show when it next asks.
             for (const DropRecord& drop : DropList(hill->find_drop)) {
               if (const auto shown = RGetDropItem::getDropItem(drop.id, drop.type, drop.num)) {
                 UserDataManager::getInstance().updateSingleAdd(shown->type, static_cast<double>(shown->num));
               }
             }
             AutoDiscoveryAlert::getInstance().hideAlert();
             // Cleared only now, since the loop above still reads it. With find_auto at 0 as well,
             // stepFor gives 1 for this hill again.
             hill->find_drop = nullptr;
             hill->find_auto = hill->find_auto_left = 0;
             AnimalValleyScene& valley = AnimalValleyScene::getInstance();
             // After the record's reset, so that the buttons are updated from the cleared values.
             valley.updateBtnsData();
             // Without it the countdown has no hill to report on: a tick tells no observer, and no
             // AUTO_TIME_OUT follows.
             HillDataManager::getInstance().autoData = nullptr;
             MovieXunShan::getInstance().show(false);
             // The answer may come after the player has left the valley, and then the count is not
             // asked for.
             if (valley.isShown()) valley.getBushouLongCount();
           },
       .noticeError = RCircleLoading::close});
}
