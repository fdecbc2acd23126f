// Drag and drop between containers: shows a ghost under the pointer and tells the drop targets about it.
#pragma once

#include <any>
#include <string>

#include "platform/base/Geometry.h"
#include "platform/base/Object.h"

class Bitmap;
class BitmapData;

class RDragManager : public Object {
 public:
  static constexpr EventType<> DRAG_MANAGER_START_EVENT{"drag_manager_START_event"};
  static constexpr EventType<> DRAG_MANAGER_MOVE_EVENT{"drag_manager_move_event"};
  static constexpr EventType<> DRAG_MANAGER_STOP_EVENT{"drag_manager_stop_event"};

  static RDragManager& getInstance() { return singleton<RDragManager>(); }

  // Ignored while the ghost of another drag is there. A drop that nobody receives flies back to `home`, a point of
  // the game box.
  void start(Point home, Ref<BitmapData> picture, std::string type, std::any data);
  // Makes the ghost opaque until the next move: the target under the pointer accepts it.
  void dragSaveTypeHandler();

  // Those of the last drag; they stay after its end.
  const std::string& dragType() const { return type_; }
  const std::any& dragData() const { return data_; }

  bool isReceive = false;  // Set by the target that took the drop.

 private:
  void follow();
  void drop(Point home);
  void end();

  Weak<Bitmap> ghost_;
  std::string type_;
  std::any data_;
  UniqueHandle move_;
};
