/*
 * Shows the timed events as a strip of buttons with the chosen one described below it. The
 * constructor loads the sheet; build() then shares it with the buttons, opens the dialog, fills
 * the strip from the user data and asks the server for details. A change of button goes to the
 * description's update, and the server's answer goes to its callBack.
 */
#include "view/ui/timeActivity/TimeActivity.h"

#include <algorithm>

#include "core/GameManager.h"
#include "model/UserDataManager.h"
#include "platform/display/Bitmap.h"
#include "server/PHPServer.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/grid9/GridBitmapData.h"
#include "ui/list/PMoveBoxPanel.h"
#include "ui/sheet/CBigImages.h"
#include "ui/sheet/DialogSheet.h"
#include "view/ui/timeActivity/BtnActive.h"
#include "view/ui/timeActivity/TimeActivitySingle.h"

namespace {

constexpr char kSheet[] = "assets/images/game/timeActivity/1";
constexpr int kWidth = 930, kHeight = 570;
constexpr Point kStripAt{40, 70};
constexpr SlidingLayout kStrip{.box = {150, 150}, .showNum = 5, .gap = 4};
constexpr Point kFrameAt{30, 230};
constexpr Size kFrame{870, 310};

// Two types may lead to one scene, as 8 and 9 do; a type not listed here gets a null key from
// sceneOf.
const struct {
  int type;
  const char* key;
} kScenes[] = {
    {1, GameManager::BIAOJU},
    {8, GameManager::HUASHANLJ},
    {9, GameManager::HUASHANLJ},
    {15, GameManager::ALLIANCEBATTLE_BIDDING},
    {16, GameManager::ALLIANCE_BATTLE},
    {17, GameManager::WORLDBOSS},
    {18, GameManager::SCENE_TEAMINSTANCE},
};

}  // namespace

std::vector<TimeActivity::Row> TimeActivity::sorted(std::vector<Row> rows) {
  std::ranges::stable_sort(rows, [](const Row& a, const Row& b) {
    // Both values compare as text, from high to low. With equal flags, types 1, 9, 15 and 18 come
    // out as 9, 18, 15, 1.
    const std::string showA = std::to_string(a.show_icon), showB = std::to_string(b.show_icon);
    if (showA != showB) return showA > showB;
    return std::to_string(a.type) > std::to_string(b.type);
  });
  return rows;
}

const char* TimeActivity::sceneOf(int type) {
  for (const auto& scene : kScenes) {
    if (scene.type == type) return scene.key;
  }
  return nullptr;
}

TimeActivity::TimeActivity() : RSprite(true) {
  bigImages = nullptr;
  sheet_ = DialogSheet::open(*this, kSheet, [this] { build(); });
}

void TimeActivity::build() {
  // The buttons draw from this shared sheet, so it is set before the strip is made.
  bigImages = sheet_;
  const auto dialog = PAlertPanel::showUIPanel(this, kWidth, kHeight, {.close = true, .open = false});
  dialog->setTitle(sheet_->getBitmap("title_panel"));
  dialog->autoShow();
  alert = dialog;
  addAt<Bitmap>(kFrameAt, RTools::getGrid9BitmapData(sheet_->getBitmapData("bg_9scale"), static_cast<int>(kFrame.width),
                                                     static_cast<int>(kFrame.height)));
  single_ = addAt<TimeActivitySingle>(kFrameAt, std::nullopt);
  const auto strip = addAt<PMoveBoxPanel<BtnActive>>(kStripAt, kStrip);
  // The plain pointer keeps the listener from holding a reference to the strip.
  listen(strip, SlidingList::EVENT_BOX_CHANGE, [this, strip = strip.get()] {
    if (const auto box = strip->curBox(); box && !box->isNull()) single_->update(box->data());
  });
  strip->setData(sorted(UserDataManager::getInstance().right_icon));
  // Index 0 exists only when there are events; with none, nothing is selected.
  if (!strip->data().empty()) strip->setIndex(0);
  strip->slip();
  PHPServer::getInstance().sendData(
      SERVICE_AUTO_INFO, {playerId()},
      {.success = guard([this](const std::string& type, const Value& content) { single_->callBack(type, content); })});
}

void TimeActivity::dispose() {
  RSprite::dispose();
  // The shared sheet is cleared only while it is still this panel's own, so one set by another
  // panel stays.
  if (bigImages == sheet_) bigImages = nullptr;
  alert = nullptr;
}
