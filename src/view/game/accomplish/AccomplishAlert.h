// The martial record: an overlay with a picture for each chapter, where the awards of completed ones are taken.
#pragma once

#include "model/drop/DropRecord.h"
#include "ui/base/RSprite.h"

class ItemPageMove;
template <class Cell>
class RPageMovePanel;

class AccomplishAlert : public RSprite {
 public:
  // Closing it leads back to the chapter overview.
  static void openFromOverview();
  // The player's figure runs into the chapter just completed.
  static void openAfterChapter(const DropList& heldOut, Action onClosed);

  // Use one of the two above.
  AccomplishAlert(bool figureRuns, Action onClosed);

 private:
  void buildFrame(Action onClosed);
  void showChapters(const Value& completed);
  void addFigure(ItemPageMove& cell);
  static void askForAward(ItemPageMove& cell);

  bool figureRuns_;
  Ref<RPageMovePanel<ItemPageMove>> list_;
};
