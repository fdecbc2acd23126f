// The frame of the Xiangyang result windows: a window that holds itself while its pictures load, shows its rows in a
// framed scroller and then waits its turn in the one dialog queue that the result windows share.
#pragma once

#include <string>

#include "ui/base/RSprite.h"

class CBigImages;
class Sprite;

class BossAwardWindow : public RSprite {
 public:
  static constexpr char kDialogKind[] = "bossAwardInfo";
  static constexpr Size kDialog{850, 570};

  void dispose() override;

 protected:
  BossAwardWindow() : RSprite(true) {}

  // Keeps the window alive and loads the sheet; `build` follows, and a sheet that cannot be read lets it go.
  void loadSheet(const std::string& stem);
  virtual void build() = 0;
  // A framed area with a vertical scroller 10 inside it; the rows go into the sprite returned.
  Ref<Sprite> addListArea(const Rect& area, Size view);
  // Titles the dialog with that picture of the sheet and queues it; the dialog holds the window from now.
  void open(const std::string& title);

  CBigImages& sheet() { return *sheet_; }

 private:
  Ref<CBigImages> sheet_;
};
