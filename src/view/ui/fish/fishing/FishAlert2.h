// The content of the catch dialog: the fish with the honour it earned, its description and its rewards. One content
// serves every catch of a visit, so the dialogs that host it do not free it: `dispose` does nothing, and `dispose2`
// frees it.
#pragma once

#include "platform/data/Value.h"
#include "ui/base/RSprite.h"

class PAlertPanel;
class PScroll;

class FishAlert2 : public RSprite {
 public:
  static constexpr Size kSize{615, 535};
  // Taps in this band are the award strip's, and leave the dialog open.
  static constexpr Rect kAwardBand{0, 340, 615, 130};

  explicit FishAlert2(Action onShown);

  void show(const Value& content);
  void dispose() override;
  void dispose2();

  static bool closesOnTapAt(Point local);

 private:
  void shown(Weak<PAlertPanel> dialog);

  Action onShown_;
  Ref<TextField> headline_;
  Ref<RSprite> picture_;
  Ref<TextField> desc_;
  Ref<TextField> honour_;
  Ref<Sprite> awards_;
  Ref<PScroll> strip_;
  Value activeAward_;
  UniqueHandle tapToClose_;
};
