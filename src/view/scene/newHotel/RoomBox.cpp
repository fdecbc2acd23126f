/*
 * Shows one room place and keeps its picture, clock and taps in step with type. update() turns a
 * server entry, or the lack of one, into an id and a state, and setTimeType() applies the state.
 * An occupied room runs a countdown that makes it dirty without a new answer. Taps send requests
 * through the scene and change nothing here; a new state comes back through RoomList.
 */
#include "view/scene/newHotel/RoomBox.h"

#include "core/Lan.h"
#include "core/rtools/Format.h"
#include "model/UserDataManager.h"
#include "platform/display/Bitmap.h"
#include "platform/text/TextField.h"
#include "server/PHPServer.h"
#include "ui/alert/RAlert.h"
#include "ui/base/PCountdown.h"
#include "ui/base/RFilter.h"
#include "ui/text/RTextField.h"
#include "view/scene/newHotel/HotelRules.h"
#include "view/scene/newHotel/NewHotelScene.h"

namespace newHotel {

namespace {

// Sent twice in one purchase: with 0 to learn the price, then with 1 from the gold question's
// callback.
constexpr char kOpenRoom[] = "InnService.openRoomByGold";
constexpr char kClean[] = "InnService.clean";
constexpr uint32_t kOpenRoomText = 4028;
constexpr char kRememberKey[] = "roomgold";
constexpr double kClockBelow = 4;

const char* pictureOf(int state) {
  switch (state) {
    case HotelRules::kEmpty: return "img_room_1";
    case HotelRules::kOccupied: return "img_room_3";
    case HotelRules::kDirty: return "img_room_4";
    case HotelRules::kToOpen: return "img_room_5";
    default: return "img_room_6";
  }
}

}  // namespace

RoomBox::RoomBox() : RSprite(true) {
  picture_ = addChild(NewHotelScene::getInstance().getB(pictureOf(HotelRules::kClosed)));
  // Made here but not yet added: the clock is a child only while the room is occupied, which also
  // changes the height that RoomList measures.
  clock_ = RTextField::label({0, picture_->height() + kClockBelow}, "00:00",
                             {.color = 0xFFFFFF,
                              .size = 20,
                              .width = picture_->width(),
                              .align = TextAlign::Center,
                              .outline = RFilter::BORDER_BLACK});  // White on the pale wall reads only with a border.
  on(Mouse::kClick, [this] { tapped(); });
  listen(NewHotelScene::getInstance(), NewHotelScene::STEWARD_CHANGED, [this] { letTaps(); });
}

// A dirty room is cleaned and the next place opened with a tap; an empty or occupied room answers a tap only while the
// steward runs, by opening his panel, and a closed place never. A room that takes no tap is drawn greyed, so that it
// does not pose as one that does.
void RoomBox::letTaps() {
  const bool own = type == HotelRules::kDirty || type == HotelRules::kToOpen;
  const bool taps = own || (type != HotelRules::kClosed && NewHotelScene::getInstance().isTrusteeship);
  setMouseEvent(taps, InputOff::kGreyed);
  taps ? picture_->clearFilters() : picture_->setFilter(RFilter::COLOR_MATRIX_BW);
}

void RoomBox::update(const Value& entry, bool firstFree) {
  if (!entry.isNull()) {
    id = entry["id"].toInt();
    return setTimeType(entry["status"].toInt(), entry["cd_time"].toInt());
  }
  // A place without an entry gets a negative id. Closed places share -2, so RoomList::getRoom()
  // cannot tell them apart.
  id = firstFree ? kToOpenId : kClosedId;
  setTimeType(firstFree ? HotelRules::kToOpen : HotelRules::kClosed, 0);
}

void RoomBox::setTimeType(int state, int seconds) {
  if (clock_->parent()) removeChild(clock_);
  // Must come before letTaps(), which decides from type whether the room takes a tap.
  type = state;
  letTaps();
  picture_->setBitmapData(NewHotelScene::getInstance().getD(pictureOf(state)));
  // The old countdown is released in every state, because its ending would turn the room dirty
  // whatever it had become since.
  countdown_ = nullptr;
  if (state != HotelRules::kOccupied) return;
  clock_->setHtml({});
  addChild(clock_);
  // A cd_time of 50 counts down from 60, and the clock shows that longer time.
  countdown_ = PCountdown::run(
      *this, seconds + kLeaveMargin, nullptr,
      [this] {
        // The change is made in place, since setTimeType() would release countdown_ from within
        // its own callback.
        picture_->setBitmapData(NewHotelScene::getInstance().getD(pictureOf(HotelRules::kDirty)));
        type = HotelRules::kDirty;
        letTaps();
        if (clock_->parent()) removeChild(clock_);
      },
      [this](int left) { clock_->setHtml(RTools::secToClockStr2(left)); });
}

void RoomBox::tapped() {
  // While the steward runs, the tap belongs to him, even on a dirty room or the next place to
  // open.
  if (NewHotelScene::getInstance().stewardTakesTap()) return;
  if (type == HotelRules::kToOpen) return askOpenPrice();
  if (type == HotelRules::kDirty) NewHotelScene::sendAction(kClean, {id});
}

void RoomBox::askOpenPrice() {
  // Neither callback captures the box, because RoomList may rebuild the column and dispose this
  // box before the price arrives or the player decides.
  PHPServer::getInstance().sendData(kOpenRoom, {playerId(), 0}, {.success = [](const Value& content) {
                                      RAlert::showGold(
                                          Lan::t(kOpenRoomText), content["gold_cost"].toInt(),
                                          [] { NewHotelScene::sendAction(kOpenRoom, {1}); }, kRememberKey);
                                    }});
}

void RoomBox::dispose() {
  countdown_ = nullptr;
  RSprite::dispose();
}

}  // namespace newHotel
