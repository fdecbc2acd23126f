// A window on taller content, which follows a drag and then glides on. Its bar shows only while it moves.
#pragma once

#include "gpu/base/CSprite3D.h"

class MouseEvent;
class Quad;

class SVSimpleScroll3D : public CSprite3D {
 public:
  SVSimpleScroll3D(Size view, Ref<Sprite> content, double contentHeight = 0, bool showBar = false);

  // Also returns to the top.
  void updateContentHeight(double height);

 private:
  void press(const MouseEvent& touch);
  void drag(const MouseEvent& touch);
  void release();
  void scrollTo(double offset);

  const Size view_;
  const bool showBar_;
  Ref<Sprite> content_;
  Ref<Quad> bar_;
  double range_ = 0;
  double offset_ = 0;
  double lastY_ = 0;
  int speed_ = 0;  // Pixels of the last move.
  UniqueHandle glide_;
};
