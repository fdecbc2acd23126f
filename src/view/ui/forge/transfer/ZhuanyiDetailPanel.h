// The detail on the right of the transfer tab: the two slots, the preview, the price, and the button.
#pragma once

#include "ui/base/RUIComponent.h"
#include "view/ui/forge/transfer/ZyEventManger.h"

class CAssetsTFText;

class ZhuanyiDetailPanel : public RUIComponent {
 public:
  // `onTransfer` runs when the player has confirmed, with both slots filled.
  ZhuanyiDetailPanel(Ref<ZyEventManger> slots, Action onTransfer);

 private:
  void redraw();
  void drawSlot(ZyEventManger::Slot slot);
  void showHeldSilver();
  void askToTransfer();

  const Ref<ZyEventManger> slots_;
  const Action onTransfer_;
  Ref<RSprite> content_;
  Ref<CAssetsTFText> cost_;
  Ref<CAssetsTFText> held_;
};
