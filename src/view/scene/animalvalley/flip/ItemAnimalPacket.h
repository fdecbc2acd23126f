// One beast of the capture bag: its picture, position, class and name, marked once picked.
#pragma once

#include "ui/list/BasicPageRender.h"
#include "view/scene/animalvalley/flip/AutoCaptureAlert.h"

class BitmapData;

class ItemAnimalPacket : public BasicPageRender<AutoCaptureAlert::Entry> {
 public:
  // A pick or a letting go; it bubbles to the dialog.
  static constexpr EventType<> EVENT_PET_SELECT{"event_pet_select", true};

  ItemAnimalPacket(Ref<BitmapData> backdrop, Ref<AutoCaptureAlert::Selection> selection);

  bool selected() const;
  void setSelected(bool selected);
  // A tap: picks or lets go, or says that no place is free.
  void toggle();
  void dispose() override;

 private:
  void render() override;

  Ref<BitmapData> backdrop_;
  Ref<AutoCaptureAlert::Selection> selection_;
  Ref<Bitmap> mark_;
};
