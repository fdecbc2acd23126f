/*
 * Fills the container handed to initPanel with the buttons and keeps references to them, so later
 * calls can show, hide or disable them. Whether the two step buttons and the own-floor button
 * respond is worked out afresh in showSteps from three sources: the switch set by isClickBtn, the
 * tower's view and the running figure. Change events of the tower and of RolePlayer run it again.
 * initPanel has to come first, because isClickBtn and changeBtnStatus use the buttons without a
 * check.
 */
#include "view/scene/pagoda/PagodaSceneRightPanel.h"

#include "core/Lan.h"
#include "core/StageArea.h"
#include "model/UserDataManager.h"
#include "server/PHPServer.h"
#include "ui/button/PBmpButton.h"
#include "ui/movie/CMovieBigImagesTexiao.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/pagoda/CrushPanel.h"
#include "view/scene/pagoda/HeroLogPanel.h"
#include "view/scene/pagoda/PagodaScene.h"
#include "view/scene/pagoda/StorePanel.h"
#include "view/scene/pagoda/WarLogPanel.h"
#include "view/scene/pagoda/tower/RolePlayer.h"
#include "view/scene/pagoda/tower/Tower.h"

namespace {

constexpr uint32_t kProgressText = 41007;
constexpr double kColumnFromRight = 110;
constexpr double kTopY = 90, kPitch = 80;
// The own-floor button's caption runs to its lower edge: the floor under it keeps clear of the caption and the sweep.
constexpr double kProgressGap = 4;

}  // namespace

PagodaSceneRightPanel::PagodaSceneRightPanel(bool isMouseEvent) : RSprite(isMouseEvent) {}

void PagodaSceneRightPanel::initPanel(Arg<CBigImages> sheet, RSprite& container) {
  sheet_ = sheet.get();
  const double x = StageArea::shown().width - kColumnFromRight;
  // Row 3 starts at 90 + 3 * 80 = 330, so the caption lands at 334 and the sweep at 362.
  const auto at = [x](int row) { return Point(x, kTopY + row * kPitch); };
  // The hero list and the grab log share row 0; changeBtnStatus shows one and hides the other.
  heroTop_ =
      container.addAt<PBmpButton>(at(0), sheet, "heroTop", [this] { make<HeroLogPanel>(true)->initPanel(sheet_); });
  warLog_ =
      container.addAt<PBmpButton>(at(0), sheet, "warLogBtn", [this] { make<WarLogPanel>(true)->initPanel(sheet_); });
  warLogLight_ = container.addAt<CMovieBigImagesTexiao>(at(0) + Point(-20, -20), "libao");
  warLogLight_->setMouseEnabled(false);
  warLogLight_->setVisible(false);
  warLog_->setVisible(false);
  store_ = container.addAt<PBmpButton>(at(1), sheet, "storeBtn", [this] { make<StorePanel>(true)->initPanel(sheet_); });
  own_ = container.addAt<PBmpButton>(at(2), sheet, "myBtn", [this] { goToOwnFloor(); });
  progress_ = container.addLabel(
      at(3) + Point(-25, kProgressGap), "",
      {.color = 0xFFEA00, .size = 20, .bold = true, .width = 130, .align = TextAlign::Center, .outline = GlowFilter{}});
  sweep_ = container.addAt<PBmpButton>(at(3) + Point(0, 32), sheet, "tower/btn_up",
                                       [this] { make<CrushPanel>(true)->initPanel(sheet_, whup); });
  // Up passes -10 and down +10 to the same method. The tower is looked up at the tap, so neither
  // button holds on to one.
  up_ = container.addAt<PBmpButton>(at(4) + Point(0, 36), sheet, "btn_moveUp",
                                    [] { PagodaScene::getInstance().tower->moveUp(-kMoveFloors); });
  down_ = container.addAt<PBmpButton>(at(5) + Point(0, 20), sheet, "btn_moveUp",
                                      [] { PagodaScene::getInstance().tower->moveUp(kMoveFloors); });
  // The down button is the up picture mirrored. A negative scale draws it upwards from its y, so y
  // then moves down by the height to put it back in its place.
  down_->setScaleY(-1);
  down_->setY(down_->y() + down_->height());
  sweep_->setVisible(false);
  if (const auto& tower = PagodaScene::getInstance().tower) listen(tower, Events::kChange, [this] { showSteps(); });
  listen(RolePlayer::getInstance(), Events::kChange, [this] { showSteps(); });
  // Comes last because it reaches sweep_, up_, down_ and own_, which must exist by now.
  isClickBtn(false);
}

void PagodaSceneRightPanel::isClickBtn(bool on) {
  // Remembered, not just applied, because showSteps also runs on tower and figure events, which
  // would otherwise enable buttons that were switched off here.
  buttonsOn_ = on;
  sweep_->setEnabled(on);
  showSteps();
}

// A step towards an end of the tower that is in view already moves nothing, nor does the way to the own floor while
// the view and the figure stand there, or while the figure runs.
void PagodaSceneRightPanel::showSteps() {
  auto& scene = PagodaScene::getInstance();
  const auto& tower = scene.tower;
  up_->setEnabled(buttonsOn_ && !(tower && tower->atTop()));
  down_->setEnabled(buttonsOn_ && !(tower && tower->atBottom()));
  own_->setEnabled(buttonsOn_ && !RolePlayer::getInstance().isMoving() &&
                   !(tower && tower->showsMyPos(myPosIndex, scene.towerType == PagodaScene::kRooms)));
}

void PagodaSceneRightPanel::changeBtnStatus(const std::string& mode, int floor, const Value& answer) {
  // Set before showSteps, which asks the tower whether this very floor is in view.
  myPosIndex = floor;
  showSteps();
  progress_->setHtml(floor == 0 ? "" : Lan::t(kProgressText, floor));
  const bool floors = mode == kFloorsMode;
  heroTop_->setVisible(floors);
  warLog_->setVisible(!floors);
  if (floors) {
    const Value& user = answer["user_tower"];
    whup = user["whup_level"].toInt();
    // With whup 12 and 8 floors passed the sweep shows; with 12 and 12 nothing is left to sweep,
    // and with 4 and 2 the least of 5 is not reached.
    sweep_->setVisible(offersSweep(whup, user["passed_tower_level"].toInt()));
  } else {
    sweep_->setVisible(false);
    warLogLight_->setVisible(false);
  }
}

void PagodaSceneRightPanel::checkWarLogBtnStatus() {
  PHPServer::getInstance().sendData(SERVICE_GRAB_LOG, {playerId()},
                                    {.success = guard([this](const Value& content) {
                                       // The mode can change while the request is under way, so
                                       // the log button's visibility is read when the answer
                                       // arrives, not when it is asked for.
                                       warLogLight_->setVisible(warLog_->visible() && !content.empty());
                                     })});
}

void PagodaSceneRightPanel::goToOwnFloor() {
  // Repeats a condition that showSteps uses to disable the button, so a tap that comes before that
  // refresh does nothing either.
  if (RolePlayer::getInstance().isMoving()) return;
  auto& scene = PagodaScene::getInstance();
  scene.tower->locateMyPos(myPosIndex, scene.towerType == PagodaScene::kRooms);
}

void PagodaSceneRightPanel::dispose() {
  RSprite::dispose();
  myPosIndex = 0;
  whup = 0;
  sheet_ = nullptr;
  heroTop_ = nullptr;
  warLog_ = nullptr;
  warLogLight_ = nullptr;
  store_ = nullptr;
  own_ = nullptr;
  sweep_ = nullptr;
  up_ = nullptr;
  down_ = nullptr;
  progress_ = nullptr;
}
