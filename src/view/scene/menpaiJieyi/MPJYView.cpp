/*
 * Builds a view before it joins its parent, so shown() is still false during build().
 */
#include "view/scene/menpaiJieyi/MPJYView.h"

void MPJYView::show(Sprite& parent, const Value&) {
  if (shown()) return;
  setPosition(0, 0);
  build();
  parent.addChild(this);
}
