/*
 * Puts the player's furnaces on a ring that is built once and refilled at each show. The first
 * show attaches the panel to its holder, and later ones reuse the ring while the panel has a
 * parent. Disposal drops the ring and the shared instance.
 */
#include "view/scene/supersuit/select/SelectPanel3D.h"

#include "core/GameManager.h"
#include "gpu/image/CImageTextture3D.h"
#include "gpu/list/carousel/SImageMoveBox3D.h"
#include "gpu/texture/CTextureAtlas.h"
#include "view/guide/GuideManager.h"
#include "view/scene/supersuit/SuperSuitScene3D.h"
#include "view/scene/supersuit/com/VisitInstance.h"
#include "view/scene/supersuit/model/SuitInitInfoData.h"
#include "view/scene/supersuit/select/ItemScroll.h"

namespace {

constexpr int kRadiusAcross = 300;
constexpr int kRadiusDeep = 140;
constexpr double kBottomMargin = 50;
constexpr Point kTitleAt{20, 20};
constexpr double kStartScale = 0.5;
constexpr Duration kGrowTime = 500ms;

}  // namespace

SelectPanel3D& SelectPanel3D::getInstance() { return visitInstance<SelectPanel3D>(); }

void SelectPanel3D::build(Sprite& holder) {
  const Ref<CTextureAtlas>& atlas = SuperSuitScene3D::current().txtureAtals();
  addAt<CImageTextture3D>(kTitleAt, atlas->texture("title"));
  // The ring is centred in the height left above the bottom margin: a stage 640 high puts it at y
  // 295.
  ring_ = addAt<SImageMoveBox3D>({GameManager::stageWidth / 2.0, (GameManager::stageHeight - kBottomMargin) / 2},
                                 classOf<ItemScroll>(), kRadiusAcross, kRadiusDeep);
  holder.addChild(*this);
}

void SelectPanel3D::show(Sprite& holder, const AnyRecord& data) {
  if (!parent()) build(holder);
  const auto list = data.as<SuitInitInfoData>();
  if (!list) return;

  ring_->setDataList(toRecordList(list->info));
  // Starting from index 0 gives the ring a turn to make: selecting index 1 below moves it on by
  // one furnace while it grows from half size.
  ring_->setSelectIndex(0);
  setVisible(true);
  ring_->setScale(kStartScale);
  grow_ = tween(ring_, kGrowTime, {.scale = 1}, {.ease = Ease::ExpoOut});
  ring_->setSelectIndex(1);
  GuideManager::getInstance().registerTargets(
      *this, {{ring_, SuperSuitGuide::kGuide, SuperSuitGuide::kRing, {}, GuideDirection::Down}});
}

void SelectPanel3D::dispose() {
  // The guide was given ring_ as its target, so that target is cleared before the ring is
  // released.
  GuideManager::getInstance().clear({SuperSuitGuide::kRing});
  ISuitPanel::dispose();
  ring_.reset();
  forgetInstance(this);
}
