/*
 * Hosts the furnace's GPU scene and lays the experience pool over it. onShow() starts
 * SuperSuitScene3D and notes the end of the loading cover, which that scene checks before it shows
 * its ring. showPool() makes the pool on first use, and hidePool() only detaches it, so it can
 * return without loading again. The scene is a singleton, so dispose() has to put the state of the
 * visit back to its start.
 */
#include "view/scene/supersuit/SuperSuitScene.h"

#include <algorithm>

#include "core/GameManager.h"
#include "core/Lan.h"
#include "core/scene/Screens.h"
#include "gpu/GpuStageStart.h"
#include "platform/movie/MovieClip.h"
#include "platform/tween/Tween.h"
#include "ui/alert/PAlertObject.h"
#include "ui/movie/PSwfLoaderContainer.h"
#include "ui/tips/CTips.h"
#include "view/LoadingManager.h"
#include "view/game/systemJump/InfoSystemJump.h"
#include "view/game/systemJump/SystemJumpManager.h"
#include "view/scene/supersuit/SuperSuitScene3D.h"
#include "view/scene/supersuit/model/HuoluData.h"

namespace {

constexpr char kPool[] = "assets/images/ui/supersuit/ronglu_pool.swf";
constexpr char kLiquid[] = "movie";
constexpr double kPoolScale = 1.275;
constexpr int kPoolTip = 1000020;
constexpr int kTipWidth = 300;
// The liquid's height: empty, and how far a full level raises it.
constexpr double kEmptyY = 50;
constexpr double kFullTop = 45;
constexpr double kFullRise = 117;
constexpr Duration kFillTime = 500ms;

// The share of the current level's way to the next that the furnace has gone; a full pool at the top level.
double poolLevel(const HuoluData& furnace) {
  // Experience is a running total, and need_exp is the total at which a level begins. With 100 for
  // this level, 300 for the next and 150 reached, the share is 50 / 200 = 0.25.
  const int floor = furnace.furn_tb->need_exp;
  const double gained = std::max(0, furnace.exp - floor);
  if (!furnace.nextTb) return 1;
  const double span = furnace.nextTb->need_exp - floor;
  // A next level that asks for no more than this one counts as full, which also avoids dividing by
  // zero.
  return span > 0 ? std::min(1.0, gained / span) : 1;
}

}  // namespace

void SuperSuitScene::onShow(const Value& data) {
  infoJump_ = InfoSystemJump::fromData(data);
  listen(LoadingManager::getInstance(), LoadingManager::LOADING_COMPLETE, [this] { loadingOK_ = true; },
         {.once = true});
  GpuStageStart::start<SuperSuitScene3D>();
}

void SuperSuitScene::dispose() {
  // Comes before the reset, since it needs the pool to remove its tip and detach it.
  hidePool();
  pool_.reset();
  PAlertObject::manager().clearAll();
  BasicScene::dispose();
  GpuStageStart::stop();
  infoJump_.reset();
  loadingOK_ = false;
  fillTo_ = 0;
}

void SuperSuitScene::showPool(int x, int y, const Ref<HuoluData>& furnace) {
  if (!pool_) {
    pool_ = make<PSwfLoaderContainer>(kPool, [this] {
      if (pool_->mc()) pool_->mc()->setMouseChildren(false, InputOff::kShowOnly);
      // The movie may finish loading after fillPool() has looked for the liquid in vain. The
      // height it worked out waits in fillTo_ and is set here without a tween.
      if (const auto liquid = pool_->mc() ? pool_->mc()->childByName(kLiquid) : nullptr) liquid->setY(fillTo_);
    });
    pool_->setScale(kPoolScale);
  }
  // Without a furnace the pool is made but neither filled nor attached.
  if (!furnace) return;

  const int floor = furnace->furn_tb->need_exp;
  const int gained = std::max(0, furnace->exp - floor);
  // At the top level there is no next row, and the tip names the whole experience as the goal.
  const int span = furnace->nextTb ? furnace->nextTb->need_exp - floor : furnace->exp;
  CTips::bindingTxt(pool_, Lan::t(kPoolTip, furnace->name, gained, span), kTipWidth);
  fillPool(*furnace);
  pool_->setMouseEvent(true);
  addChild(pool_, Point(x - GameManager::offsetX, y - GameManager::offsetY));
}

void SuperSuitScene::fillPool(const HuoluData& furnace) {
  const double share = poolLevel(furnace);
  // A smaller y is higher: half full gives 45 - 58.5 = -13.5, full gives 45 - 117 = -72. An empty
  // pool rests at 50, a little below the 45 that the formula would give.
  fillTo_ = share == 0 ? kEmptyY : kFullTop - kFullRise * share;
  const auto liquid = pool_->mc() ? pool_->mc()->childByName(kLiquid) : nullptr;
  if (!liquid) return;
  fill_ = tween(liquid, kFillTime, {.y = fillTo_});
}

void SuperSuitScene::hidePool() {
  if (!pool_) return;
  fill_.cancel();
  CTips::delBinding(pool_);
  pool_->removeFromParent();
}

void SuperSuitScene::leave() {
  // The jump gets a Ref of its own, because dispose() drops infoJump_ and may run while the jump
  // is under way.
  if (infoJump_ && infoJump_->from) return SystemJumpManager::jump(Ref(infoJump_->from));
  Screens::open(GameManager::MAIN);
}
