/*
 * Helpers without state of their own: the sheet comes from NowDiziUI, a name's colour from the
 * disciple's record.
 */
#include "view/ui/dizi/DiziLook.h"

#include "core/rtools/Colors.h"
#include "core/rtools/Html.h"
#include "model/disciple/InfoDiziNpc.h"
#include "platform/data/Strings.h"
#include "platform/tween/Tween.h"
#include "ui/alert/HelpAlert.h"
#include "view/ui/dizi/NowDiziUI.h"

// Dereferences without a check, so callers must wait until the screen holds its sheet.
CBigImages& diziSheet() { return *NowDiziUI::getInstance().bigImages(); }

void openDiziHelp() { make<HelpAlert>("assets/images/ui/nowDizi/help.png", 847, 525, 0, 70); }

std::string diziNameHtml(const InfoDiziNpc& disciple) {
  return RTools::plainInColor(disciple.npcName, RTools::getHTMLColor_2(disciple.colors));
}

void revealSideView(DisplayObject& view) {
  // A view already showing stays put, so repeated calls don't restart the slide from 100 to 0.
  if (view.visible()) return;
  view.setVisible(true);
  view.setX(100);
  view.tween(view, 500ms, {.x = 0});
}
