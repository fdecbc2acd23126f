// One seat of the team room: the member's name as a link to the member menu, name, level, the powers of the disciples
// and of the pets, and the ready, leader and kick marks. The leader holds a row to drag it onto another seat.
#pragma once

#include <functional>

#include "platform/data/Value.h"
#include "ui/base/RSprite.h"

class CBmpNumEasy;
class PBmpButton;
class PGrid9BasicPanel;
class TextField;

namespace teamInstance {

class ItemDetail : public RSprite {
 public:
  using RowHandler = std::function<void(ItemDetail& row)>;
  static constexpr Size kSize{835, 80};
  static constexpr Duration kHold = 500ms;
  static constexpr double kHoldTolerance = 20;

  // `id` is the seat index, 0 to 3.
  ItemDetail(int id, RowHandler onKick, RowHandler onLink);

  int id() const { return id_; }
  int leaderUID = 0;
  // The member shown, or null for a free seat.
  const Value& data() const { return data_; }
  void setData(const Value& member);
  void dispose() override;

 private:
  void build();
  void press(const MouseEvent& event);
  void endHold();
  void holdElapsed();
  bool isOwn() const;

  const int id_;
  RowHandler onKick_;
  RowHandler onLink_;
  Value data_;
  Ref<PGrid9BasicPanel> ownBackground_;
  Ref<TextField> link_;
  Ref<TextField> name_;
  Ref<TextField> power_;
  Ref<TextField> petPower_;
  Ref<CBmpNumEasy> level_;
  Ref<Bitmap> ready_;
  Ref<Bitmap> leader_;
  Ref<PBmpButton> kick_;
  Point pressedAt_;
  UniqueHandle hold_;
  UniqueHandle release_;
  UniqueHandle out_;
};

}  // namespace teamInstance
