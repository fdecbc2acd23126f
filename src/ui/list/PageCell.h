// The part of a paged grid's cell that does not depend on its record's type: taps, holds and drops.
#pragma once

#include "ui/base/RUIComponent.h"

class PageCell : public RUIComponent {
 public:
  // Both bubble up to the grid.
  static constexpr EventType<> kTapped{"pageBox_tapped", true};
  static constexpr EventType<> START_DRAG_EVENT{"pageBox_start_drag_event", true};

  PageCell();

  bool isRender() const { return isRender_; }
  // Called by the grid, when the cell's page first comes near.
  void renderOnce();
  virtual void onStartDrag() = 0;

 protected:
  // Draws from the record, or an empty cell. It runs again for every new record, so begin with `disposeChildren()`.
  virtual void render() = 0;
  // A tap that was not part of a swipe.
  virtual void mouseClickFun() {}

  // Lets a hold drag the cell's record out of the grid, under this type word.
  void onDragInit(std::string dragType) { dragType_ = std::move(dragType); }
  void dragRecord(std::any record);
  bool acceptsDrop() const override;

 private:
  bool isRender_ = false;
  Point pressedAt_;
  std::string dragType_;
  UniqueHandle hold_;
};
