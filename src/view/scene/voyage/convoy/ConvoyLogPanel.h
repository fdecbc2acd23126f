// The log of the escort protection: what each protected voyage kept safe, and when.
#pragma once

#include "platform/data/Value.h"
#include "ui/base/RSprite.h"

class CBigImages;
class SVSimpleScroll;

class ConvoyLogPanel : public RSprite {
 public:
  static constexpr char SHOW_PROTECT_INFO[] = "ShippingService.showProtectInfo";
  static constexpr char kType[] = "ConvoyLogPanel";

  // Loads its sheet, asks for the log and shows the dialog.
  explicit ConvoyLogPanel(bool isMouseEvent = false);
  void dispose() override;

 private:
  void build();
  void fill(const Value& entries);

  Ref<CBigImages> sheet_;
  Ref<RSprite> rows_;
  Ref<SVSimpleScroll> scroll_;
};
