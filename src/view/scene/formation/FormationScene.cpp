/*
 * Starts the GPU stage that draws the formation scene when the scene is shown and stops it on
 * disposal. Between the two it keeps the jump that led here, the loading state and the dialog
 * sheet.
 */
#include "view/scene/formation/FormationScene.h"

#include "core/scene/Screens.h"
#include "gpu/GpuStageStart.h"
#include "ui/sheet/CBigImages.h"
#include "view/LoadingManager.h"
#include "view/game/systemJump/InfoSystemJump.h"
#include "view/game/systemJump/SystemJumpManager.h"
#include "view/scene/formation/FormationScene3D.h"

void FormationScene::onShow(const Value& data) {
  infoJump_ = InfoSystemJump::fromData(data);
  listen(LoadingManager::getInstance(), LoadingManager::LOADING_COMPLETE, [this] { loadingOK_ = true; });
  GpuStageStart::start<FormationScene3D>();
}

void FormationScene::dispose() {
  BasicScene::dispose();
  GpuStageStart::stop();
  infoJump_.reset();
  bigImages2d_.reset();
  loadingOK_ = false;
}

const Ref<CBigImages>& FormationScene::bigImages2d() {
  if (!bigImages2d_) bigImages2d_ = CBigImages::open(*this, "assets/images/ui/formation/2d");
  return bigImages2d_;
}

void FormationScene::leave() {
  // The new Ref keeps the target alive by itself, since dispose() resets infoJump_.
  if (infoJump_ && infoJump_->from) return SystemJumpManager::jump(Ref(infoJump_->from));
  Screens::goHome();
}
