/*
 * Moves a ring of three copies left each frame and sets one that has gone a full span to the left
 * behind its predecessor again, so the sea goes on without a gap.
 */
#include "view/scene/voyage/sailing/SailingBG3D.h"

#include "core/GameManager.h"
#include "gpu/image/CImage3D.h"
#include "gpu/image/CImageTextture3D.h"

SailingBG3D::SailingBG3D(const CImage3D& backdrop) : CSprite3D(false) {
  const double first = -GameManager::offsetX - 50;
  for (size_t i = 0; i < copies_.size(); ++i) {
    copies_[i] = add<CImageTextture3D>(backdrop.texture(), false, first + i * kSpan, 0);
  }
}

void SailingBG3D::start() {
  scroll_ = onFrame([this] { step(); });
}

void SailingBG3D::step() {
  for (const auto& copy : copies_) copy->setX(copy->x() - kSpeed);
  // Each in turn follows the one before it in the ring.
  for (size_t i = 0; i < copies_.size(); ++i) {
    const auto& before = copies_[(i + copies_.size() - 1) % copies_.size()];
    // All copies have moved by now, so the gaps stay at 750: with x at -750, 0 and 750, the first
    // goes to 750 + 750 = 1500.
    if (copies_[i]->x() <= -kSpan) copies_[i]->setX(before->x() + kSpan);
  }
}

double SailingBG3D::copyX(int index) const { return copies_[index]->x(); }

void SailingBG3D::dispose() {
  stop();
  CSprite3D::dispose();
  for (auto& copy : copies_) copy = nullptr;
}
