// The wandering board: eight boxes in a ring around the encounter button, and the wheel that reveals an encounter.
#pragma once

#include <array>

#include "ui/base/RSprite.h"
#include "view/ui/yunyou/InfoYunyouLevel.h"

class PStateButton;
class YunyouBox;

class YunyouPanel : public RSprite {
 public:
  static constexpr int kBoxes = 8;

  YunyouPanel();
  void dispose() override;

  // Draws a region's cycle.
  void update(Ref<InfoYunyouLevel> region);
  // A box shows an entry; a tap's answer counts it as turned, a redraw does not.
  void addItem(int box, int entryId, bool isClick = true);
  void startQiyu();
  // Runs the wheel for the encounter's entry; `onDone` runs once the player has confirmed it.
  void qiyuCallBack(int entryId, Action onDone);
  // The way the wheel runs from a start, frame by frame: the boxes it lights and the one it stops on.
  struct WheelRun {
    std::vector<int> flashes;  // Boxes in order.
    int stopBox = 0;
    int stopFrame = 0;
  };
  static WheelRun simulate(int start);

  Ref<InfoYunyouLevel> info;

 private:
  struct Wheel {
    int interval = 5;
    int counter = 0;
    int position = 0;
    bool stopping = false;
    int budget = 30;
    // False when the wheel has stopped on `position`.
    bool step(const std::function<void(int)>& flash);
  };

  void setPrice(int price);
  // The count of boxes turned towards the encounter, while it is still to be earned.
  void showProgress(bool shown);
  void encounterTapped();
  void tick();
  void confirm();

  std::array<Ref<YunyouBox>, kBoxes> boxes_;
  Ref<PStateButton> qiyu_;
  Ref<TextField> progress_;
  int turned_ = 0;
  Wheel wheel_;
  int encounterEntry_ = 0;
  bool encounterTold_ = true;  // False while the wheel turns towards the dialog that tells its entry.
  Action onDone_;
  UniqueHandle wheelStart_;
  UniqueHandle frames_;
};
