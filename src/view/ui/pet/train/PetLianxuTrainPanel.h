// The dialog of the pill training: how many trainings to make at once, with the pet's progress toward its next star
// before and after them.
#pragma once

#include "ui/base/RSprite.h"

class LfRtBotPanel;

class PetLianxuTrainPanel : public RSprite {
 public:
  static constexpr char kQueue[] = "continueFeed";

  // For the current pet.
  static void open();

  // The values are those of the opening; nothing is read again while the dialog is shown.
  struct Figures {
    int color = 1;
    int star = 0;
    int expNow = 0;
    int expNeeded = 0;
    int pillsPerTraining = 0;
    int expPerTraining = 0;
    int pillsOwned = 0;
  };

  explicit PetLianxuTrainPanel(const Figures& figures);

  int count() const { return count_; }
  int most() const { return most_; }
  // Sends the chosen trainings; false, with a floating message, while none is chosen.
  bool confirm();

 private:
  void countChanged(int count);

  Figures figures_;
  int most_;
  int count_ = 0;
  Ref<TextField> now_;
  Ref<TextField> after_;
  Ref<LfRtBotPanel> cost_;
};
