/*
 * Builds a standing or running character from its frames; both constructors end in `appear`, one
 * once its own load is done, the other at once.
 */
#include "gpu/figure/CPlayer3D.h"

namespace {

constexpr int kNameY = 120;
// This figure is drawn too low in its frames.
constexpr int kLowFigure = 6000035;
constexpr int kLowFigureY = -25;

}  // namespace

CPlayer3D::CPlayer3D(int figureId) {
  const int y = figureId == kLowFigure ? kLowFigureY : 0;
  keep(make<LoadPlayer3D>(figureId, [this, y](LoadPlayer3D& source) { appear(&source, y); }))->load();
}

CPlayer3D::CPlayer3D(Ref<LoadPlayer3D> source) { appear(std::move(source), 0); }

void CPlayer3D::setNameLabel(const std::string& html, uint32_t color) { showName(html, color, kNameY); }

void CPlayer3D::appear(Ref<LoadPlayer3D> source, double y) {
  build(source, {0, y}, false, PlayerHeight);
  // A pose asked for before the frames were there was only remembered, so it is played now.
  gotoAndPlay(pose());
}
