/*
 * Builds the dialog that confirms one grade of worship: the rewards in a grid, the cost with the
 * balance it would leave, and two buttons. The first button reports the grade through onConfirm,
 * and either one closes the dialog. The dialog is held weakly, so this content does not keep it
 * alive.
 */
#include "view/scene/fwqWarScene/canbai/CanbaiAlert.h"

#include <algorithm>

#include "model/UserDataManager.h"
#include "model/drop/DropRecord.h"
#include "platform/data/Strings.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/button/PBmpButton.h"
#include "ui/chooser/LfRtBotPanel.h"
#include "ui/digits/CBmpNumEasy.h"
#include "ui/grid9/PGrid9BasicPanel.h"
#include "ui/icon/ItemDropDataBox.h"
#include "ui/sheet/CBigImages.h"

namespace {

constexpr Size kDialog{765, 505};
constexpr Size kPanel{725, 215};
constexpr double kColumnStep = 225, kRowStep = 110;
constexpr int kPerRow = 3;
constexpr double kBesideIcon = 110;  // Right of an icon of size class 4.
// 225 - 110 - 5 = 110 for a name, which ends 5 short of the next column.
constexpr double kNameWidth = kColumnStep - kBesideIcon - 5, kNameSize = 18;
constexpr double kNameDown = 10;  // A name on two lines is centred there, clear of the panel's caption.
constexpr int kGoldPanel = 0, kSilverPanel = 1;

}  // namespace

std::pair<std::string, double> CanbaiAlert::costOf(const Value& cost) {
  // "gold:50" gives {"gold", 50}. A text without a colon, or with another kind, gives an empty
  // kind and 0, and the constructor then draws no cost.
  const std::vector<std::string> parts = split(cost.toString(), ":");
  if (parts.size() < 2 || (parts[0] != "silver" && parts[0] != "gold")) return {"", 0};
  return {parts[0], toNumber(parts[1])};
}

CanbaiAlert::CanbaiAlert(const Value& grade, const Ref<CBigImages>& sheet, int level,
                         std::function<void(int)> onConfirm)
    : RSprite(true) {
  setPosition(20, 66);  // Below the title.
  add<PGrid9BasicPanel>(kPanel.width, kPanel.height, Padding(10), "assets/images/img/img_guid9_7.swf", "img_guid9_7");
  addPicture({6, 6}, sheet, concat("award", level));
  int i = 0;
  for (const Value& reward : grade["all_get_info"]) {
    const DropRecord record(reward);
    // Fills rows of three from the left. The fifth reward, i = 4, falls in column 1 of row 1, at
    // {24 + 225, 44 + 110} = {249, 154}.
    const Point at{24 + (i % kPerRow) * kColumnStep, 44 + (i / kPerRow) * kRowStep};
    const auto icon = addAt<ItemDropDataBox>(at, record, 0, 0, 4, true, true);
    // A reward without item data keeps its icon and number and gets an empty name.
    const std::string name = icon->itemData() ? escapeHtml(icon->itemData()->name) : std::string();
    addLabel(at + Point(kBesideIcon, kNameDown), name,
             {.color = 0xFF6204, .size = kNameSize, .width = kNameWidth, .twoLinesBelow = kNameSize});
    addAt<CBmpNumEasy>(at + Point(kBesideIcon, 60), static_cast<double>(record.num), 0);
    ++i;
  }
  const auto [kind, amount] = costOf(grade["cost"]);
  if (!kind.empty()) {
    const UserDataManager& player = UserDataManager::getInstance();
    const auto cost = addAt<LfRtBotPanel>({180, kPanel.height + 20}, kind == "gold" ? kGoldPanel : kSilverPanel);
    // The second figure is the balance after paying, held at 0: a balance of 300 against a cost of
    // 500 shows 0, not -200.
    cost->updateNum(amount, std::max(0.0, (kind == "gold" ? player.gold : player.silver) - amount));
  }
  // When the grade is not an object, the first button only closes the dialog and reports nothing.
  const bool known = grade.isObject();
  addAt<PBmpButton>({200, kPanel.height + 110}, sheet, "参拜", [this, known, level, onConfirm] {
    if (known && onConfirm) onConfirm(level);
    if (const auto dialog = dialog_.lock()) dialog->close();
  });
  addAt<PBmpButton>({420, kPanel.height + 110}, sheet, "取消", [this] {
    if (const auto dialog = dialog_.lock()) dialog->close();
  });
  // Created unopened, so that the title is in place before autoShow(). The buttons look dialog_ up
  // when pressed, which is why it can be set last.
  const auto dialog = PAlertPanel::showMyPanel(kType, this, kDialog.width, kDialog.height, {.open = false});
  dialog->setTitle(sheet->getBitmap(concat("title", level)));
  dialog->autoShow();
  dialog_ = dialog;
}
