/*
 * Sorts event pictures onto three layers that it holds weakly, so it neither keeps them alive nor
 * draws once one of them is gone.
 */
#include "view/scene/voyage/sailing/SailingEventShow3D.h"

#include "core/GameManager.h"
#include "gpu/texture/CTextureAtlas.h"
#include "view/scene/voyage/sailing/EventFog3D.h"
#include "view/scene/voyage/sailing/EventIsland3D.h"
#include "view/scene/voyage/sailing/EventPirate3D.h"
#include "view/scene/voyage/sailing/EventRock3D.h"
#include "view/scene/voyage/sailing/EventShipwrecks3D.h"

SailingEventShow3D::SailingEventShow3D(Ref<CTextureAtlas> atlas, Arg<CSprite3D> lane, Arg<CSprite3D> back,
                                       Arg<CSprite3D> front)
    : CSprite3D(false), atlas_(std::move(atlas)), lane_(lane.get()), back_(back.get()), front_(front.get()) {}

void SailingEventShow3D::show(int kind) {
  // The kind counts as shown from here on, even if it is unknown or a layer has gone, so a later
  // call for it does nothing.
  if (!shown_.insert(kind).second) return;
  const auto lane = lane_.lock(), back = back_.lock(), front = front_.lock();
  if (!lane || !back || !front) return;
  // Behind the ships: the lane's first child.
  const auto behindShips = [&lane](Ref<CSprite3D> picture, double x) {
    lane->addChildAt(picture, 0);
    picture->setX(x);
  };
  switch (kind) {
    case kRock: return behindShips(make<EventRock3D>(*atlas_), DriftingEvent3D::randomX());
    case kFog: front->add<EventFog3D>(); return;
    case kIsland:
      back->addAt<EventIsland3D>({static_cast<double>(DriftingEvent3D::randomX()), kIslandY + GameManager::offsetY},
                                 *atlas_);
      return;
    // Not placed at random like the reef and the wreck: it starts at 340 plus the stage's offset.
    case kPirate: return behindShips(make<EventPirate3D>(*atlas_), kPlayerShipX + GameManager::offsetX);
    case kWreck: return behindShips(make<EventShipwrecks3D>(), DriftingEvent3D::randomX());
    default: return;
  }
}
