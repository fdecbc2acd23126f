// The pagoda's sweep: it clears the floors up to the sweep floor at once, for a life; with none left it offers one.
#pragma once

#include "platform/data/Value.h"
#include "ui/base/RSprite.h"

class CBigImages;
class PAlertPanel;

class CrushPanel : public RSprite {
 public:
  static constexpr char SERVICE_SWEEP[] = "TowerService.sweep";
  static constexpr char kKind[] = "CrushPanel";

  explicit CrushPanel(bool isMouseEvent = true);

  void initPanel(Arg<CBigImages> sheet, int level);
  // The reward shown, then the floors asked again; with no reward they are asked again at once.
  static void swept(const Value& content);

 private:
  void start();

  Weak<PAlertPanel> dialog_;
};
