/*
 * Holds one veil, made once, and at most one panel, replaced on each show(), above the stage they
 * are set over.
 */
#include "view/scene/worldboss/WorldBossMask.h"

#include "core/StageArea.h"
#include "platform/display/Shape.h"
#include "view/scene/worldboss/NotOpenPanel.h"
#include "view/scene/worldboss/PkCDPanel.h"
#include "view/scene/worldboss/WaitCdPanel.h"

WorldBossMask::WorldBossMask() : RSprite(true) {}

void WorldBossMask::setUp(Sprite* holder) {
  // With a parent already there, a second call must not add another veil.
  if (!holder || parent()) return;
  holder->addChild(this);
  maskShape_ = add<Shape>(StageArea::whole(), 0x000000, 0.5);
  maskShape_->setVisible(false);
  setVisible(true);
}

void WorldBossMask::show(int type, int seconds) {
  // The old panel goes first, so that a type without a panel, such as kEnded, leaves none behind.
  if (currPanel_) currPanel_->discard();
  currPanel_ = nullptr;
  switch (type) {
    case kWait: currPanel_ = make<WaitCdPanel>(); break;
    case kRevive: currPanel_ = make<PkCDPanel>(); break;
    case kNotOpen: currPanel_ = make<NotOpenPanel>(); break;
    default: break;
  }
  if (maskShape_) maskShape_->setVisible(type != kWait);
  const Point middle = StageArea::middle();
  if (currPanel_) currPanel_->show(this, middle.x, middle.y, seconds);
}

// A hidden mask counts as unveiled even if its veil is still switched on.
bool WorldBossMask::veiled() const { return visible() && maskShape_ && maskShape_->visible(); }

void WorldBossMask::dispose() {
  RSprite::dispose();
  currPanel_ = nullptr;
  maskShape_ = nullptr;
}
