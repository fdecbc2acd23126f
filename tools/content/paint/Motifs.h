// Things that several families paint.
#pragma once

#include "paint/Canvas.h"

namespace content {

// A glossy body with a gold rim.
void lacquer(Canvas& c, const QPainterPath& path, const QColor& color, double rim = 2);
QLinearGradient gilt(const QRectF& box);
// A square spiral in each corner of the box.
void cornerFrets(Canvas& c, const QRectF& box, double size, const QColor& color);
// The option `words=x,y,Word;...`: labels of the figures that a screen sets beside them, each word's box 30 px high
// and a third of the picture wide from (x, y).
void figureWords(Canvas& c);

// A tiled roof with upturned eaves that fills `box`; `ridge` is the share of the width that its top takes.
void roof(Canvas& c, const QRectF& box, const QColor& color, double ridge = 0.55);
void pine(Canvas& c, QPointF foot, double height, const QColor& needles, const QColor& bark);
void leafyTree(Canvas& c, QPointF foot, double height, const QColor& leaves);
void tuft(Canvas& c, QPointF at, double size, const QColor& color);
void boulder(Canvas& c, QPointF at, double size, const QColor& color);
// One range of peaks, which fades into mist towards `base`.
void mountains(Canvas& c, double base, double height, const QColor& rock, const QColor& mist, double inkStrength);

}  // namespace content
