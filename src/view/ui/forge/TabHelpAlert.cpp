/*
 * Shows one of two help pictures over a paper background. The base class starts with the picture
 * for showsWash, and the tabs then swap it in place.
 */
#include "view/ui/forge/TabHelpAlert.h"

#include "ui/grid9/PGrid9BasicPanel.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/tab/RTabListPanel.h"

namespace {

std::string picture(bool ofWash) {
  return ofWash ? "assets/images/ui/forgeUI/help_xilian.png" : "assets/images/ui/forgeUI/help_zhuanyi.png";
}

}  // namespace

TabHelpAlert::TabHelpAlert(Arg<CBigImages> sheet, bool showsWash) : HelpAlert(picture(showsWash), 740, 540, -16, 140) {
  const auto paper = make<PGrid9BasicPanel>(690, 400, Padding(20), "assets/images/img/img_guid9_9.png", "img_guid9_9");
  paper->setPosition(25, 120);
  // Index 0 puts the paper beneath what the base class has already added.
  addChildAt(paper, 0);

  setMouseEvent(true);
  const auto tabs = add<RTabListPanel>([this](const std::string& key) { helpPicture()->update(picture(key == "1")); });
  tabs->addSheetTab(sheet, "help/tab_forge_xl_", "1", 57, 65);
  tabs->addSheetTab(sheet, "help/tab_forge_zy_", "2", 222, 65);
  // The marked tab must agree with the picture given to the base class above.
  tabs->selectTabType(showsWash ? "1" : "2");
}
