// A cart on the escort road: its animation on one of four runways, its owner's name and level, and the foe mark when
// the owner has robbed the player. It drives in from the left, idles back and forth, and drives off to the right.
// Views are pooled by the road: a free one has no frame listener and stands outside the tree.
#pragma once

#include "platform/data/Value.h"
#include "ui/base/RSprite.h"

namespace yunbiao {

class Che : public RSprite {
 public:
  enum State { kIdle = 0, kLeaving = 1, kEntering = 2, kFree = 3 };
  static constexpr int kRunwayHeights[] = {500, 420, 350, 270};

  Che();

  void setTypeTow(const Value& record, int runway);
  void setTypeOne();
  void update(const Value& record);
  void setKill(bool shown);
  bool getShow() const { return type_ == kEntering || type_ == kIdle; }
  bool isUse() const { return type_ == kFree; }
  void play();
  void stop();
  void dispose() override;

  // One stage frame of movement and animation.
  void step();

  int uid() const { return uid_; }
  int runway() const { return runway_; }
  int type() const { return type_; }
  double playx() const { return playx_; }
  bool advancing() const { return advance_; }
  // For tests: the place where entering ends, and the start.
  void placeForTest(double x, double playx, State state);

 private:
  void showFrame();
  // The name's plate and the foe's seal beside the cart, ahead of it where the screen leaves room.
  void placeLabel();
  bool labelAhead() const;
  double labelWidth() const;
  // Where a leaving cart has driven wholly past the right edge.
  double leftAt() const;

  int uid_ = 0;
  int runway_ = 0;
  int type_ = kIdle;
  int carColor_ = 1;
  double playx_ = 0;
  bool advance_ = false;
  double advanceX_ = 0;
  int index_ = 1;
  int save_ = 0;
  bool reused_ = false;
  bool ahead_ = true;
  Ref<Bitmap> body_;
  Ref<RSprite> label_;
  Ref<Bitmap> plate_;
  Ref<Bitmap> foe_;
  Ref<TextField> name_;
  UniqueHandle frames_;
};

}  // namespace yunbiao
