/*
 * Starts the brotherhood in stages: the sheet loads, build() makes the backgrounds and the model,
 * and the model's first answer leads to ready(), which makes the controller and opens a view.
 * Until then control() is null, and manager() is null until the sheet is there. One view at a time
 * is held through _panelUI. The views and panels reach the model and the controller through the
 * scene, so these are torn down after the open view.
 */
#include "view/scene/menpaiJieyi/MenpaiJieyiScene.h"

#include "core/GameManager.h"
#include "ui/grid9/GridBitmapData.h"
#include "ui/icon/TequanIcon.h"
#include "ui/message/RCircleLoading.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/menpaiJieyi/InfoMPJYManager.h"
#include "view/scene/menpaiJieyi/MPJYChoseUI.h"
#include "view/scene/menpaiJieyi/MPJYControl.h"
#include "view/scene/menpaiJieyi/MPJYNoRandomUI.h"
#include "view/scene/menpaiJieyi/MPJYRandomUI.h"
#include "view/scene/menpaiJieyi/common/MPJYPanel.h"
#include "view/scene/menpaiJieyi/common/MPJYTopPanel.h"

namespace {

constexpr char kSheet[] = "assets/images/ui/wulinyouxue/2";
constexpr char kBackground[] = "assets/images/ui/wulinyouxue/bg.jpg";
constexpr Padding kBorders{35};
constexpr double kIconFromRight = 260;
constexpr double kIconY = 5;
constexpr double kIconScale = 0.7;
constexpr double kIconRoom = 66;

}  // namespace

MenpaiJieyiScene::MenpaiJieyiScene() = default;

MenpaiJieyiScene::~MenpaiJieyiScene() = default;

int MenpaiJieyiScene::sectId() const { return initData_["id"].toInt(); }

void MenpaiJieyiScene::onShow(const Value& data) {
  // Stays up through the loading of the sheet and the first request; ready() closes it.
  RCircleLoading::show();
  initData_ = data;
  sheet_ = CBigImages::open(*this, kSheet, [this] { build(); });
}

void MenpaiJieyiScene::build() {
  const Ref<BitmapData> frame = sheet_->getBitmapData("guid9_1");
  const Ref<BitmapData> cell = sheet_->getBitmapData("guid9_2");
  // The same 940 by 370 that MPJYControl::getHeadListXY centres: change both together.
  bgPanel_ = RTools::getGrid9BitmapData(frame, 940, 370, kBorders);
  bgRandom_ = RTools::getGrid9BitmapData(cell, 160, 175, kBorders);
  bgChose_ = RTools::getGrid9BitmapData(cell, 275, 150, kBorders);
  initBg(kBackground, {.top = true, .bottom = false, .stretchHeight = true});
  view_ =
      addAt<RSprite>({-static_cast<double>(GameManager::offsetX), -static_cast<double>(GameManager::offsetY)}, true);
  manager_ = make<InfoMPJYManager>();
  manager_->setMenpaiId(sectId());
  // Listens before initInfo() asks, so that the answer cannot come unheard.
  listen(manager_, InfoMPJYManager::EVENT_INIT_INFO_COMPLETE, [this] { ready(); }, {.once = true});
  view_->add<MPJYTopPanel>();
  manager_->initInfo();
}

void MenpaiJieyiScene::ready() {
  // Made before any view: its listener for EVENT_CHANGE_LIST has to come ahead of theirs, and the
  // views call it as they are built.
  control_ = make<MPJYControl>(*manager_);
  view_->add<MPJYPanel>();
  control_->autoInitJump();
  RCircleLoading::close();
  drawPrivilege();
}

void MenpaiJieyiScene::drawPrivilege() {
  const bool gray = !manager_->getTequan();
  // Later calls only recolour the icon, which is made once.
  if (_tequanIcon) return _tequanIcon->update(kPrivilege, gray);
  // Takes the place further left of the two: 1280 wide gives 1020, but a roster button at 1000
  // pulls the icon to 934.
  const double x = std::min(GameManager::windowsWidth - kIconFromRight, MPJYTopPanel::rosterX() - kIconRoom);
  _tequanIcon = view_->addAt<TequanIcon>({x, kIconY}, kPrivilege, gray);
  _tequanIcon->setScale(kIconScale);
}

void MenpaiJieyiScene::changeTabPanel(const std::string& type) {
  closePanel();
  if (type == MPJYControl::UI_NO_RANDOM) _panelUI = &MPJYNoRandomUI::getInstance();
  if (type == MPJYControl::UI_RANDOM) _panelUI = &MPJYRandomUI::getInstance();
  if (type == MPJYControl::UI_CHOSE) _panelUI = &MPJYChoseUI::getInstance();
  // A name that matches none of the three leaves the scene with no view and an empty shownPanel().
  if (!_panelUI) return;
  // Set before show(), so that the view can already read it while it is built.
  shownType_ = type;
  _panelUI->show(*view_);
}

void MenpaiJieyiScene::closePanel() {
  // The pointer is emptied before close() runs, so a call that comes back here closes nothing
  // twice.
  if (IUI* const shown = std::exchange(_panelUI, nullptr)) shown->close();
  shownType_.clear();
}

void MenpaiJieyiScene::reLoad() {
  // Nothing to ask again while the scene is closed or its sheet is still loading.
  if (!parent() || !manager_) return;
  RCircleLoading::show();
  reloaded_ = listen(manager_, InfoMPJYManager::EVENT_RELOAD_INFO_COMPLETE,
                     [this] {
                       RCircleLoading::close();
                       // No controller means that ready() has not run, so this answer does its
                       // work.
                       if (!control_) {
                         control_ = make<MPJYControl>(*manager_);
                         view_->add<MPJYPanel>();
                         control_->autoInitJump();
                         drawPrivilege();
                         return;
                       }
                       control_->autoInitJump();
                       // Sent after the jump, so that the view just opened hears it too.
                       manager_->sendEvent(InfoMPJYManager::EVENT_CHANGE_LIST);
                     },
                     {.once = true});
  manager_->reload();
}

void MenpaiJieyiScene::openTequan(bool open, int) {
  // The privilege is kept with the answer's data, so before the first answer there is nowhere to
  // put it.
  if (!parent() || !manager_ || !manager_->hasInfo()) return;
  manager_->setTequan(open);
  drawPrivilege();
}

// Can run at any stage of the start, hence the null checks. The controller holds a plain reference
// to the model and therefore goes first.
void MenpaiJieyiScene::dispose() {
  reloaded_.cancel();
  closePanel();
  if (control_) control_->dispose();
  control_ = nullptr;
  if (manager_) manager_->dispose();
  manager_ = nullptr;
  BasicScene::dispose();
  sheet_ = nullptr;
  bgPanel_ = bgRandom_ = bgChose_ = nullptr;
  view_ = nullptr;
  initData_ = nullptr;
  _tequanIcon = nullptr;
}
