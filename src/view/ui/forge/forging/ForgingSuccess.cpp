/*
 * Builds the pop-up for a refine that raised the grade: the piece, its name and one message with
 * the gains. The caller hands over the gains of the whole refine, and nothing here changes the
 * piece. The constructor puts the finished content into a dialog itself, so making the object is
 * enough to show it.
 */
#include "view/ui/forge/forging/ForgingSuccess.h"

#include "core/ColorManager.h"
#include "core/Lan.h"
#include "core/rtools/Colors.h"
#include "core/rtools/Html.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/icon/ItemMatterEquipBox.h"
#include "ui/sheet/CBigImages.h"
#include "view/ui/forge/ForgeUI.h"

namespace {

// Half of the dialog's width of 610.
constexpr double kMiddle = 305;
constexpr double kMessageWidth = 520;
constexpr uint32_t kTextTapToGoOn = 1049;
constexpr uint32_t kTextSuccess = 22030;

std::string message(const RefineGains& gains) {
  std::string html = Lan::t(kTextSuccess);
  for (const auto& [text, gain] : {std::pair(22031, gains.attack), {22032, gains.hp}, {22033, gains.defense}}) {
    // With attack 60 and the others 0, only attack follows the opening text.
    if (gain > 0)
      html += concat(", ", Lan::t(text), RTools::textAddColor(concat("+", gain), ColorManager::HTML_COLOR_GREEN));
  }
  return html;
}

}  // namespace

ForgingSuccess::ForgingSuccess(const InfoForgeMatter& item, const RefineGains& gains) {
  addPicture({190, 65}, forgeSheet(), "forge/success/底");
  add<ItemMatterEquipBox>(item.matterTb, 257, 115, 4);
  addPicture({175, 279}, forgeSheet(), "forge/success/字底");
  addLabel({kMiddle, 285}, item.matterTb->name(),
           {.color = RTools::getTFColor(item.colors), .align = TextAlign::Center});
  // The message starts at 305 - 520 / 2 = 45, which centres its box; the other labels have no
  // width and are placed by their middle.
  addLabel(
      {kMiddle - kMessageWidth / 2, 330}, message(gains),
      {.color = ColorManager::TXT_COLOR_RED_LIGHT, .width = kMessageWidth, .align = TextAlign::Center, .wrap = true});
  addLabel({kMiddle, 430}, Lan::t(kTextTapToGoOn),
           {.color = ColorManager::TXT_COLOR_BLACK, .align = TextAlign::Center});

  PAlertPanel& dialog = *PAlertPanel::showMyPanel("forgingSuccess", this, 610, 490, {.close = true});
  dialog.setTitle(forgeSheet()->getBitmap("forge/success/升锻成功标题"));
  dialog.closeOnNextTap();
}
