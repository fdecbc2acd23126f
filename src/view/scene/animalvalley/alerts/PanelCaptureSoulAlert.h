// The pet soul that a search of the valley found: its icon, name and effect. Any tap but one on the icon closes it.
#pragma once

#include "model/drop/DropRecord.h"
#include "ui/base/RSprite.h"
#include "view/scene/animalvalley/alerts/IAnimalCapturePanel.h"

class ItemDropDataBox;
class PAlertPanel;

class PanelCaptureSoulAlert : public RSprite, public IAnimalCapturePanel {
 public:
  // Without the valley's sheet nothing opens.
  static Ref<PanelCaptureSoulAlert> open(const DropList& drops, Action onClose = {});

  PanelCaptureSoulAlert(const DropList& drops, Action onClose);
  void close() override;
  void dispose() override;

 private:
  void listenForTaps();

  Weak<PAlertPanel> dialog_;
  Ref<ItemDropDataBox> icon_;
  UniqueHandle taps_;
};
