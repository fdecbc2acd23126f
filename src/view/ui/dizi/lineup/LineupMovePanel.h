// The strip of disciples outside the line-up. It takes a disciple who is dragged off his position.
#pragma once

#include "ui/list/PMoveBoxPanel.h"
#include "view/ui/dizi/lineup/LineupFreeBox.h"

class LineupMovePanel : public PMoveBoxPanel<LineupFreeBox> {
 public:
  using DropHandler = std::function<void(const Ref<InfoDiziNpc>&)>;

  explicit LineupMovePanel(DropHandler onDrop)
      : PMoveBoxPanel({.box = LineupFreeBox::kSize, .showNum = kCellsInView}), onDrop_(std::move(onDrop)) {
    autoSelectFirst = false;
    // An empty strip must be a target too.
    graphics().fillRect({kWindowStart, 0, kCellsInView * LineupFreeBox::kSize.width, LineupFreeBox::kSize.height}, 0,
                        0);
    dragTypeList = {TYPE_BOX_WORK};
    setReceiveDrag(true);
  }

  void receivedDragData(const std::string&, const std::any& data) override {
    onDrop_(std::any_cast<Ref<InfoDiziNpc>>(data));
  }

 private:
  static constexpr int kCellsInView = 5;

  DropHandler onDrop_;
};
