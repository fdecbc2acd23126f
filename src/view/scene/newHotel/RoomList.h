// The room column at the left of the inn: the opened rooms (empty, occupied with the time left, or dirty), the place
// that opens for gold and the closed places, under a counter of empty rooms against opened ones.
#pragma once

#include <vector>
#include "platform/data/Value.h"

#include "ui/base/RSprite.h"

class TextField;

namespace newHotel {

class RoomBox;

class RoomList : public RSprite {
 public:
  RoomList();

  // Rebuilds the column from an answer's room list and number of places.
  void update(const Value& content);
  // The same, when the answer carries a room list.
  void changeUpate(const Value& content);
  void updateTxt();
  // The label, the counter and the boxes: above 4 once the column has been drawn.
  int getNum() const { return numChildren(); }
  Ref<RoomBox> getRoom(int id) const;
  void setRoom(int id, const Value& record);

  int max_num = 8;
  const std::vector<Ref<RoomBox>>& boxes() const { return boxes_; }

 private:
  void placeBoxes();

  std::vector<Ref<RoomBox>> boxes_;
  Ref<TextField> counter_;
};

}  // namespace newHotel
