// One acupoint in the elixir panel's list: its icon and name by quality, and its level bar.
#pragma once

#include "ui/list/BasicMoveBox.h"
#include "view/scene/hospital/AcuRecords.h"

namespace hospital {

class ProgressPanel;

class DrinkTheMedicineItem : public BasicMoveBox<AcuEffect> {
 public:
  static constexpr Size kSize{260, 310};

  explicit DrinkTheMedicineItem(Ref<CBigImages> sheet);

  int id = 0;  // The acupoint's node.

 protected:
  void showData() override;
  void showSelect() override;

 private:
  Ref<CBigImages> sheet_;
  Ref<Bitmap> selected_;
  Ref<Bitmap> marker_;
  Ref<Bitmap> icon_;
  Ref<Bitmap> name_;
  Ref<ProgressPanel> bar_;
};

}  // namespace hospital
