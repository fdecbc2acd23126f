/*
 * Builds the room column anew from each answer that has a room list and lays the boxes out in two
 * columns. Between answers, setRoom() changes a single box in place. The counter is worked out
 * from the boxes' current types, so it also reflects rooms that turned dirty by themselves.
 */
#include "view/scene/newHotel/RoomList.h"

#include <algorithm>

#include "platform/display/Bitmap.h"
#include "platform/text/TextField.h"
#include "view/scene/newHotel/HotelRules.h"
#include "view/scene/newHotel/NewHotelScene.h"
#include "view/scene/newHotel/RoomBox.h"

namespace newHotel {

namespace {

constexpr double kLabelAbove = 50;
constexpr double kRowGap = 10;
constexpr double kSecondColumnX = 100;
constexpr size_t kPerColumn = 4;
constexpr double kCounterGap = 10;

}  // namespace

RoomList::RoomList() : RSprite(true) {}

void RoomList::changeUpate(const Value& content) {
  if (content.has("room_list")) update(content);
}

void RoomList::update(const Value& content) {
  // This disposes the label, the counter and the boxes alike; boxes_ is then emptied so that it
  // holds no disposed box.
  disposeChildren();
  boxes_.clear();
  const auto label = addChild(NewHotelScene::getInstance().getB("img_room_label"));
  label->setPosition(0, -kLabelAbove);
  // An answer without the number of places keeps the last one known.
  if (content.has("room_max_num")) max_num = content["room_max_num"].toInt();
  const Value& rooms = content["room_list"];
  const std::vector<int> states = HotelRules::roomStates(rooms, max_num);
  for (int i = 0; i < static_cast<int>(states.size()); ++i) {
    const auto box = add<RoomBox>();
    if (i < static_cast<int>(rooms.size())) {
      box->update(rooms[i]);
    } else {
      // Past the server's entries there is only the state to go by: the place to open or a closed
      // one.
      box->update(Value(), states[i] == HotelRules::kToOpen);
    }
    boxes_.push_back(box);
  }
  placeBoxes();
  counter_ = addLabel({label->width() + kCounterGap, -kLabelAbove}, {}, {.color = 0xFFEA00, .size = 26});
  updateTxt();
}

// A busy room's clock makes its box taller: a row is as tall as its tallest box, so that the columns stay in line.
void RoomList::placeBoxes() {
  double y = 0;
  for (size_t row = 0; row < kPerColumn; ++row) {
    double height = 0;
    // Boxes 1 and 5 share a row. If boxes 0 and 4 are 70 and 95 high, the next row starts at 95 +
    // 10 = 105.
    for (size_t i = row; i < boxes_.size(); i += kPerColumn) {
      boxes_[i]->setPosition(i < kPerColumn ? 0 : kSecondColumnX, y);
      height = std::max(height, boxes_[i]->height());
    }
    y += height + kRowGap;
  }
}

void RoomList::updateTxt() {
  if (!counter_) return;
  std::vector<int> states;
  for (const auto& box : boxes_) states.push_back(box->type);
  counter_->setHtml(HotelRules::roomCounter(states));
}

Ref<RoomBox> RoomList::getRoom(int id) const {
  for (const auto& box : boxes_) {
    if (box->id == id) return box;
  }
  return nullptr;
}

void RoomList::setRoom(int id, const Value& record) {
  if (const auto box = getRoom(id)) box->setTimeType(HotelRules::kOccupied, record["cd_time"].toInt());
  // The clock has just made the box taller, so the rows below have to move. The counter is left as
  // it is until updateTxt().
  placeBoxes();
}

}  // namespace newHotel
