/*
 * Puts side tabs beside a container and lets the owner's fillers draw into it. Each choice
 * discards the container and gives the filler a new one, so nothing of the other list remains.
 */
#include "view/ui/forge/common/LfCtrlPanel.h"

#include "ui/loaders/PSwfBitmap.h"
#include "ui/sheet/CBigImages.h"
#include "ui/tab/RTabListPanel.h"
#include "view/ui/forge/ForgeUI.h"

namespace {

constexpr Point kBackground{62, 89};
constexpr double kNarrowWidth = 448;

}  // namespace

LfCtrlPanel::LfCtrlPanel(Filler worn, Filler unworn, bool isNarrow) {
  // The narrow width is set in the picture's callback, not at once, as the picture is loaded from
  // a file.
  addAt<PSwfBitmap>(kBackground, "assets/images/ui/forgeUI/forge/img_equip_bg.swf", 0, 0, [=](PSwfBitmap& picture) {
    if (isNarrow) picture.setWidth(kNarrowWidth);
  });
  if (isNarrow) addPicture(kBackground + Point(447, 230), forgeSheet(), "else/img_leftArrow");
  view_ = add<RSprite>(true);

  const auto show = [=, this](const std::string& key) {
    view_->discard();
    view_ = add<RSprite>(true);
    (key == "yes" ? worn : unworn)(*view_);
  };
  const auto tabs = add<RTabListPanel>(show);
  const auto addTab = [&](const std::string& key, double y) {
    const std::string name = "forge/tab_" + key + "Equip";
    tabs->addStateTab(forgeSheet(), name, key, 4, y);
  };
  if (worn) addTab("yes", 88);
  addTab("no", worn ? 226 : 88);
  tabs->selectTabType(worn ? "yes" : "no");
  // The first filler runs inside this constructor, so whatever it uses must exist before the panel
  // is made.
  show(tabs->type());
}
