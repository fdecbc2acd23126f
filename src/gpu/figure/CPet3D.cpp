/*
 * Loads a pet's frames, builds the figure in its idle pose when they arrive, and sets the
 * animation's height by the anchor of the current pose.
 */
#include "gpu/figure/CPet3D.h"

#include "gpu/figure/LoadPet3D.h"

namespace {

constexpr int kShadowY = 177;
constexpr int kNameAboveAnchor = 150;

}  // namespace

CPet3D::CPet3D(int figureId) {
  source_ = keep(make<LoadPet3D>(figureId, [this] {
    build(source_, source_->idlePoint(), true, kShadowY);
    gotoAndPlay(frame_daiji);
  }));
  // Loading starts after source_ is assigned, because the callback reads that field.
  source_->load();
}

void CPet3D::gotoAndPlay(Pose pose) {
  Figure3D::gotoAndPlay(pose);
  // Without a movie there is nothing to place, so only the base class takes the pose.
  if (movie()) movie()->setY(pose == frame_run ? source_->runPoint().y : source_->idlePoint().y);
}

void CPet3D::setNameLabel(const std::string& html, uint32_t color) {
  showName(html, color, source_->idlePoint().y - kNameAboveAnchor);
}
