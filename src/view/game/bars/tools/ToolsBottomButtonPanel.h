// The tool bar in the bottom-right corner: a row and a column of feature buttons that fold away behind an arrow.
#pragma once

#include <vector>

#include "ui/base/RSprite.h"

class GameToolsBtnAddNum;
class PBmpButton;

class ToolsBottomButtonPanel : public RSprite {
 public:
  // The bar's sheet, from which many screens take their frames. Empty while there is no bar.
  static Ref<CBigImages> bigImages;

  // It starts folded, and opens when the home city has made its entrance.
  ToolsBottomButtonPanel();

  // Shows the buttons of the features that are open by now. A hidden bar is left as it is.
  void btnListUpdate();

 private:
  // The row or the column.
  struct Line {
    struct Entry {
      Ref<PBmpButton> button;
      int featureId;
    };

    void layOut(Point step);

    Ref<RSprite> holder;
    std::vector<Entry> entries;
    int shownCount = 0;
  };
  struct ButtonSpec;

  Ref<RSprite> addHolder(Point position, const Rect& clip);
  template <class Button>
  Ref<Button> addButton(Line& line, const ButtonSpec& spec);
  void addRow();
  void addColumn();
  void layOutButtons();
  void updateBadges();
  void toggle();
  void fold();
  void unfold();
  void slide(double arrowFrom, double rowX, double columnY, Action onComplete = {});

  Ref<RSprite> arrow_;
  Line row_;
  Line column_;
  Ref<GameToolsBtnAddNum> wandering_;
  Ref<GameToolsBtnAddNum> branchQuests_;
  Ref<GameToolsBtnAddNum> arena_;
  bool folded_ = false;
  bool foldedByCity_ = true;
};
