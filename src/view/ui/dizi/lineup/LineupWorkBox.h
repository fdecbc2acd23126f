// The card of one line-up position: locked, empty with an add button, or showing a disciple who can be dragged off.
#pragma once

#include "ui/base/RSprite.h"

class DiziPlate;
class DiziTexiaoMovie;
struct InfoDiziNpc;

class LineupWorkBox : public RSprite {
 public:
  static constexpr Size kSize{290, 286};
  static constexpr EventType<> kSelect{"select"};
  static constexpr EventType<> EVENT_ADD_LINEUP{"event_add_lineup"};
  static constexpr DataEventType<Ref<InfoDiziNpc>> kDropped{"lineup_dropped"};

  explicit LineupWorkBox(int index);

  int index() const { return index_; }
  const Ref<InfoDiziNpc>& info() const { return info_; }
  // None empties the card. A locked card stays as it is.
  void update(Ref<InfoDiziNpc> disciple);
  void setSelect(bool selected);
  void receivedDragData(const std::string& type, const std::any& data) override;

 private:
  void buildLocked();
  void buildOpen();
  void updateTips();
  void press(Point at);
  void startDragging();

  const int index_;
  Ref<InfoDiziNpc> info_;
  Ref<RSprite> content_;  // All that shows the disciple. A locked card has none.
  Ref<DiziTexiaoMovie> figure_;
  Ref<DiziPlate> plate_;
  Ref<RSprite> traits_;
  Ref<DisplayObject> selection_;
  Ref<DisplayObject> addButton_;
  UniqueHandle hold_;
};
