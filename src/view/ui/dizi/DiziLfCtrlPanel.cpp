/*
 * Draws the line-up positions and decides what choosing one does. An occupied position shows its
 * disciple through the cache and is recorded there. An empty one raises a question, and agreeing
 * to it passes the position to onAddDizi_, whose owner has to find a disciple for it. Both paths
 * may complete steps of the guide.
 */
#include "view/ui/dizi/DiziLfCtrlPanel.h"

#include "core/Lan.h"
#include "platform/data/Numbers.h"
#include "platform/data/Strings.h"
#include "ui/alert/PAlertManager.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/alert/RAlert.h"
#include "ui/button/PBmpButton.h"
#include "view/guide/GuideManager.h"
#include "view/ui/dizi/DiziLook.h"
#include "view/ui/dizi/data/DiziDataManager.h"
#include "view/ui/dizi/data/LineupPositions.h"

namespace {

constexpr Point kTabsAt{7, 12};
constexpr int kTabPitch = 125;
constexpr Point kOthersButtonAt{7, 430};
constexpr int kFillQuestion = 21100;
constexpr int kSecondPositionPoint = 202306, kThirdPositionPoint = 204009;
constexpr int kFollowerPoint = 202403;

}  // namespace

void DiziLfCtrlPanel::dispose() {
  // question_ is weak, so a question already gone locks to null and nothing is cleared. One still
  // open is withdrawn here, before the column whose position it asks about is torn down.
  if (const auto question = question_.lock()) PAlertObject::manager().clearAlert(question);
  RSprite::dispose();
}

DiziLfCtrlPanel::DiziLfCtrlPanel(Action onOthers, std::function<void(int position)> onAddDizi)
    : RSprite(true), onAddDizi_(std::move(onAddDizi)) {
  CBigImages& sheet = diziSheet();
  addImage({}, "assets/images/ui/nowDizi/bg_zhenwei.swf");
  // A locked tab's level stands beneath its lock: the tutorial's bubble below the second tab stands over the third.
  tabs_ = addAt<ZhenweiTab>(
      kTabsAt, [this](const std::string& key) { choose(Value(key).toInt()); }, ItemZhenwei::LevelAt::Beneath);
  for (int position = 1; position <= kLineupSize; ++position) {
    // Positions count from 1 and offsets from 0: position 3 stands 250 below the first and has the
    // key "3".
    const std::string name = concat("zhenwei/tab_", position);
    tabs_->addTabItem(sheet.getBitmapData(name + "_up"), sheet.getBitmapData(name + "_down"),
                      sheet.getBitmapData("zhenwei/lock"), 0, (position - 1) * kTabPitch, concat(position),
                      lineupOpenLevel(position));
  }
  addAt<PBmpButton>(kOthersButtonAt, sheet, "zhenwei/btn_others_", [onOthers] {
    if (onOthers) onOthers();
  });
}

void DiziLfCtrlPanel::choose(int position) {
  DiziDataManager& cache = DiziDataManager::getInstance();
  const int npcID = cache.DicZhenwei.getValue(position);
  // An id of 0 or less counts as an empty position.
  if (npcID > 0) {
    cache.showDizi({npcID});
    cache.setDiziZhenwei(position);
  } else {
    // The guide's step on the second position is taken once the player agrees to fill it, as the roster opens: a
    // Cancel leaves the step, and its bubble, where they were.
    question_ = RAlert::confirm(Lan::t(kFillQuestion), guard([=, this] {
                                  if (position == 2) GuideManager::getInstance().done({kSecondPositionPoint});
                                  if (position == 3) GuideManager::getInstance().done({kThirdPositionPoint});
                                  if (onAddDizi_) onAddDizi_(position);
                                }));
    // The mark returns to the position recorded in the cache without waiting for the answer, since
    // nobody stands at the chosen one yet. The column's owner selects it once it has been filled.
    tabs_->switchTab(concat(cache.diziZhenwei()), false);
  }
  if (position == 2 && npcID > 0) GuideManager::getInstance().done({kSecondPositionPoint});
  // Any position will do for this step, as long as its occupant isn't the disciple of zm_id.
  if (npcID > 0 && npcID != cache.zm_id) GuideManager::getInstance().done({kFollowerPoint});
}
