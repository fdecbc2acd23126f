// The panel that shows an RTipsData. Any tap closes it, unless it has buttons: then only a tap outside does.
#pragma once

#include "ui/tips/CTipsBox.h"
#include "ui/tips/RTipsData.h"

class RTips : public CTipsBox {
 public:
  static constexpr int kWidth = 400;

  static RTips& getInstance() { return singleton<RTips>(); }

  // Without `atPointer`, `show` leaves placing and closing to the caller.
  explicit RTips(bool atPointer = true) : atPointer_(atPointer) {}
  void dispose() override;

  // Only builds the content.
  void update(Ref<RTipsData> description, int width);
  void show(Ref<RTipsData> description, int width = kWidth);
  void hide();
  bool isClickClose() const { return clickClose_; }

 private:
  void build(const RTipsData::Text& text);
  void build(const RTipsData::Button& button);
  void build(const RTipsData::ButtonRow& row);
  void build(const RTipsData::Line& line);
  void build(const RTipsData::Picture& picture);
  void build(const RTipsData::ItemIcon& icon);
  void build(const RTipsData::Display& display);
  void addPlaced(const Ref<DisplayObject>& object, Point at);
  double yOrBelow(double y, int gap) const { return y != 0 ? y : height() + gap; }

  bool atPointer_;
  Ref<RTipsData> description_;
  int width_ = kWidth;
  bool clickClose_ = true;
};
