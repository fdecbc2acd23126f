/*
 * Stacks a row for each goal and puts the level-up button below the last one. The caller prepares
 * the texts, with clearLevelData() where they hold a colour tag, and calls offerLevelUp() once the
 * dialog is up.
 */
#include "view/game/bars/levelUp/LevelUpPanel.h"

#include <algorithm>

#include "core/ColorManager.h"
#include "core/rtools/Html.h"
#include "platform/display/Bitmap.h"
#include "ui/button/PBmpButton.h"
#include "ui/sheet/CBigImages.h"
#include "view/game/bars/top/UserTopInfoPanel.h"
#include "view/guide/GuideManager.h"
#include "view/guide/GuideSystemData.h"

namespace {

constexpr double kFirstRowY = 90;
constexpr double kRowHeight = 100;
constexpr double kBackgroundX = 15;
constexpr double kTextX = 115;
constexpr double kTextWidth = 430;
constexpr double kMarkX = 550;
constexpr Point kButtonBelowRows{240, 20};
constexpr size_t kColorLength = 7;
constexpr Point kLevelUpArrowTip{80, 50};  // Below the button, on the dialog's foot.

}  // namespace

LevelUpPanel::LevelUpPanel(const std::vector<Goal>& goals, Action completeFun) : RSprite(true) {
  double y = kFirstRowY;
  for (const Goal& goal : goals) {
    addRow(goal, y);
    y += kRowHeight;
  }
  // Follows the rows: with two goals y ends at 290, so the button stands at 240, 310.
  button_ = addAt<PBmpButton>(kButtonBelowRows + Point(0, y), UserTopInfoPanel::bigImages, "btn_levelup_",
                              std::move(completeFun));
  button_->setEnabled(std::ranges::all_of(goals, &Goal::met));
}

void LevelUpPanel::offerLevelUp() {
  if (!button_->enabled()) return;  // A greyed button leads nowhere: the goals lie elsewhere.
  GuideManager::getInstance().registerTargets(
      *this, {{button_, 0, GuideSystemData::levelUpPoint, kLevelUpArrowTip, GuideDirection::Up}});
}

void LevelUpPanel::addRow(const Goal& goal, double y) {
  const Ref<CBigImages>& sheet = UserTopInfoPanel::bigImages;
  addPicture({kBackgroundX, y}, sheet, "else/bg_buy");
  const auto text = addLabel({kTextX, 0}, goal.html,
                             {.color = ColorManager::TXT_COLOR_BLACK, .size = 34, .width = kTextWidth, .wrap = true});
  // The height is known only after wrapping. Text 40 high in the row at 90 starts at 120, and the
  // mark takes the same y.
  text->setY(y + (kRowHeight - text->height()) / 2);
  addPicture({kMarkX, text->y()}, sheet, goal.met ? "img_dui" : "img_cha");
}

// "Reach {Hall|#ff0000} 5" has its brace at 6, bar at 11 and end at 19, which gives "Reach ", the
// coloured "Hall" and " 5". Text without a complete tag comes back unchanged. One tag a text is
// expected, as the last brace is taken for its end.
std::string LevelUpPanel::clearLevelData(const std::string& text) {
  const size_t open = text.find('{');
  const size_t bar = text.find('|', open);
  const size_t close = text.rfind('}');
  if (close == std::string::npos || bar > close) return text;
  const std::string name = text.substr(open + 1, bar - open - 1);
  return text.substr(0, open) + RTools::textAddColor(name, text.substr(bar + 1, kColorLength)) + text.substr(close + 1);
}
