/*
 * Shows the disciples who wear something in a sliding strip, three at a time. Choosing a box
 * passes its disciple to the shared forge data, which tells the rest of the tab.
 */
#include "view/ui/forge/common/ForgingNpcPanel.h"

#include "core/ColorManager.h"
#include "core/rtools/Colors.h"
#include "platform/data/Strings.h"
#include "ui/button/PSwfLoaderButton.h"
#include "ui/digits/CBmpNumEasy.h"
#include "view/ui/forge/ForgeUI.h"
#include "view/ui/forge/InfoForgeManager.h"

namespace {

constexpr Size kBox{168, 63};
constexpr Point kBar{10, -12};
constexpr double kNarrowScale = 0.916;

}  // namespace

void ForgingNpcBox::showData() {
  disposeChildren();
  setMouseClick(true);
  addPicture({}, forgeSheet(), "forge/弟子名修改001");
  // The highlight is made anew with each drawing and starts hidden; showSelect needs it, so
  // showData must have run first.
  chosen_ = addPicture({}, forgeSheet(), "forge/弟子名修改002");
  chosen_->setVisible(false);
  addChild(RTextField::nameOnDark({6, 2}, data().npcName, RTools::getHTMLColor_2(data().colors),
                                  {.size = 22, .width = kBox.width - 12, .align = TextAlign::Center}));
  addLabel({30, 30}, "LV:", {.color = ColorManager::TXT_COLOR_WHITE});
  addAt<CBmpNumEasy>({80, 30}, data().level);
}

void ForgingNpcBox::showSelect() {
  chosen_->setVisible(select());
  // A box that loses the selection only hides its highlight. If it reported too, it could
  // overwrite the new choice.
  if (select()) forgeData().selectNpc(data());
}

ForgingNpcPanel::ForgingNpcPanel(bool isForge) : PMoveBoxPanel({.box = kBox, .showNum = 3}) {
  const auto bar = addPicture(kBar, forgeSheet(), "forge/弟子名BG");
  setChildIndex(bar, 0);
  const auto cover = addPicture(kBar, forgeSheet(), "forge/弟子名BG遮");
  // The cover goes directly above the moving strip, while the bar lies beneath everything.
  setChildIndex(cover, childIndex(strip()) + 1);
  for (const auto& picture : {bar, cover}) picture->setScaleX(isForge ? 1 : kNarrowScale);

  resizeWindow(isForge ? 385 : 360);
  setBtnPrevX(13);
  setBtnNextX(btnNext()->x() - (isForge ? 130 : 170));
  openAutoChange = openSlideWhenLess = true;
  // The list is read here, so it must be loaded before this panel is made. The layout comes first
  // because setting the data selects a box at once.
  setData(forgeData().npcList);
}
