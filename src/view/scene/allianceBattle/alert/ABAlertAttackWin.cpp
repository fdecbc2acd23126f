/*
 * Builds the scroll that announces a captured city, with the city's name as a picture chosen by
 * city_id, and opens it with one button that closes it. The panel is read only while building, so
 * the text does not follow later changes.
 */
#include "view/scene/allianceBattle/alert/ABAlertAttackWin.h"

#include "core/ConfigManager.h"
#include "core/Lan.h"
#include "platform/data/Strings.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/button/PBmpButton.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/allianceBattle/InfoABPanel.h"
#include "view/scene/allianceBattle/alert/ABAlertParts.h"

namespace {

constexpr char kFolder[] = "alert/attackWin/";
constexpr uint32_t kTextCaptured = 34028;
constexpr char kCapturedColor[] = "#B90000";  // 12124160, the colour that the text is given.
constexpr Point kCongratulationsAt{46, 6}, kBadgeAt{424, 0}, kButtonAt{198, 150};
constexpr double kNameGap = 8, kNameShiftArea2 = 170, kTextX = 58, kTextY = 70, kTextWidth = 400;

}  // namespace

ABAlertAttackWin::ABAlertAttackWin(const InfoABPanel& info, int city_id) : RSprite(true) {
  const auto sheet = ABAlertParts::sheet();
  ABAlertParts::addScroll(*this);
  const auto congratulations = addPicture(kCongratulationsAt, sheet, concat(kFolder, "恭喜攻占"));
  const auto name = addPicture({}, sheet, concat(kFolder, "name_", city_id));
  // The name follows the congratulations picture and is centred on its height. If that picture is
  // 200 wide, x is 46 + 200 + 8 = 254, or 84 in the Korean area, where the name moves 170 to the
  // left.
  name->setPosition(congratulations->x() + congratulations->width() + kNameGap -
                        (ConfigManager::areaLan == kAreaKorea ? kNameShiftArea2 : 0),
                    kCongratulationsAt.y + (congratulations->height() - name->height()) / 2);
  addPicture(kBadgeAt, sheet, concat(kFolder, "battle_result_sl"));
  addLabel({kTextX, kTextY}, Lan::t(kTextCaptured, kCapturedColor, info.protect_time),
           {.color = 0x530E06, .size = 20, .width = kTextWidth, .align = TextAlign::Center, .wrap = true});
}

void ABAlertAttackWin::open(const InfoABPanel& info, int city_id) {
  const auto content = make<ABAlertAttackWin>(info, city_id);
  const auto dialog = ABAlertParts::scrollDialog(content);
  // Added here and not in the constructor, because the handler needs the dialog. It holds it
  // weakly, so the button does not keep the dialog alive.
  content->addAt<PBmpButton>(kButtonAt, ABAlertParts::sheet(), concat(kFolder, "知道了"),
                             [dialog = Weak<PAlertPanel>(dialog)] {
                               if (const auto shown = dialog.lock()) shown->close();
                             });
  dialog->autoShow();
}
