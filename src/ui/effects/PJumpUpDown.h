// Moves an object back and forth about a home point. A movement goes on until it is stopped or its object is disposed,
// whether or not anybody holds it:
//
//   make<PJumpUpDown>(arrow, 300, 120, 0, -5, 500ms)->startMove();
#pragma once

#include "platform/base/Geometry.h"
#include "platform/base/Object.h"

class PJumpUpDown : public Object {
 public:
  // Does not start. `moves` 0 is endless; each move takes `moveTime`.
  PJumpUpDown(Arg<DisplayObject> object, double x, double y, double offsetX, double offsetY, Duration moveTime,
              int moves = 0, Action onComplete = {});

  void dispose() override;

  // Stops, and replaces everything.
  void update(Arg<DisplayObject> object, double x, double y, double offsetX, double offsetY, Duration moveTime,
              int moves = 0, Action onComplete = {});
  void startMove();
  // Puts the object back on its home point.
  void stopMove();
  // Stops, and forgets the object and the handler.
  void clear();

 private:
  void move(int movesMade);

  Weak<DisplayObject> object_;
  Point home_;
  Point offset_;
  Duration moveTime_{};
  int moves_ = 0;
  Action onComplete_;
  UniqueHandle tween_;
};
