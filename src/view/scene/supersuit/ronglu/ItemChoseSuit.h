// One cell of the training chooser: an entry with its level need and the box that ticks it.
#pragma once

#include "ui/list/BasicPageRender.h"
#include "view/scene/supersuit/model/InfoMatterFDZS.h"

class CBigImages;
class RongluShenjiAlert;
class SCheckBox;

class ItemChoseSuit : public BasicPageRender<Ref<InfoMatterFDZS>> {
 public:
  ItemChoseSuit(Ref<CBigImages> sheet, Ref<BitmapData> background, RongluShenjiAlert& chooser);

  void render() override;

 private:
  void changed(bool ticked);

  Ref<CBigImages> sheet_;
  Ref<BitmapData> background_;
  RongluShenjiAlert& chooser_;
  Ref<SCheckBox> box_;
};
