/*
 * Draws the player's own row on its plate, for the combat power and the level ranking alike.
 */
#include "view/ui/rank/RankOwnRow.h"
#include "platform/data/Strings.h"

#include "core/Lan.h"
#include "view/ui/rank/RankRows.h"
#include "view/ui/rank/RankUI.h"

namespace RankRows {

void drawOwnRow(RSprite& row, uint32_t notRankedText, int ranking, double number, const std::string& name, int level,
                int uid) {
  constexpr uint32_t kOwnRankColor = 0xE60000;
  RankUI& window = RankUI::getInstance();
  row.addChild(window.getB("bg_user"));
  // Rank 0 means not ranked: the row ends with that text, without number or name.
  if (ranking == 0) {
    row.addLabel({kRankX, 20}, Lan::t(notRankedText), {.color = kOwnRankColor});
    return;
  }
  // Rank 2 becomes the picture num_2, rank 17 the centred digits 17.
  if (ranking <= 3) {
    row.addChild(window.getB(concat("num_", ranking)), {kRankX, 6});
  } else {
    row.addLabel({kRankX, 18}, concat(ranking),
                 {.color = kOwnRankColor, .size = 26, .width = 60, .align = TextAlign::Center});
  }
  addNumber(row, kNumberX, number);
  addPlayerName(row, kNameX, name, level, uid);
}

}  // namespace RankRows
