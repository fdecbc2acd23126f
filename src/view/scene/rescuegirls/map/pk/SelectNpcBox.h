// One fighter of the stage battle panel's row: head, fallen mark and chosen mark.
#pragma once

#include "ui/list/BasicMoveBox.h"
#include "view/scene/rescuegirls/model/VoXiake.h"

namespace rescuegirls {

class SelectNpcBox : public BasicMoveBox<Ref<VoXiake>> {
 public:
  static constexpr Size kSize{150, 140};

  SelectNpcBox();

 protected:
  void showData() override;
  void showSelect() override;

 private:
  Ref<DisplayObject> chosen_;
};

}  // namespace rescuegirls
