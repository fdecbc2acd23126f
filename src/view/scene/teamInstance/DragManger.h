// Carries the picture of a held room row under the pointer, and says where it was let go. The room decides what the
// drop means: `match` ends the drag there, `reset` glides the picture back first.
#pragma once

#include "platform/base/Geometry.h"
#include "platform/base/Object.h"

class Bitmap;
class BitmapData;

namespace teamInstance {

class ItemDetail;

class DragManger : public Object {
 public:
  static constexpr EventType<> DRAG_OVER_EVENT{"drag_over_event"};
  static constexpr double kAlpha = 0.8;
  static constexpr Point kFirstOffset{10, 10};

  // Made again on first use after `dispose`.
  static DragManger& getInstance();

  // In the game box's coordinates; the offset is that of the picture from the pointer.
  void start(Point from, Ref<BitmapData> snapshot, Point offset = {}, Weak<ItemDetail> row = {});
  // Removes the picture at once.
  void match();
  // Glides the picture back to where it started, then removes it.
  void reset();
  void dispose() override;

  Point finalPoint;
  Weak<ItemDetail> info;

 private:
  void remove();

  Ref<Bitmap> snapshot_;
  Point from_;
  Point offset_;
};

}  // namespace teamInstance
