#include "view/ui/rank/RankRows.h"

#include <algorithm>

#include "platform/data/Strings.h"

#include "core/rtools/Colors.h"
#include "core/rtools/Html.h"
#include "ui/digits/CBmpNumEasy.h"
#include "view/ui/playerCard/UserNameTxtMenu.h"
#include "view/ui/rank/RankUI.h"

namespace RankRows {
namespace {

constexpr uint32_t kRankColor = 0xFF6204;
constexpr double kTextY = 20;
constexpr double kRowEnd = 16;  // The rim at the row's right end.

// Where a name in the row must end: before the rim of the row's plate, drawn first, which may be narrower than a row.
double rowEnd(const RSprite& row) {
  const double plate = row.width() > 0 ? std::min(row.width(), kRow.width) : kRow.width;
  return plate - kRowEnd;
}

}  // namespace

void addRank(RSprite& row, int rank) {
  RankUI& window = RankUI::getInstance();
  const bool podium = rank >= 1 && rank <= 3;
  row.addChild(window.getB(podium ? "bg_bar_1" : "bg_bar_2"));
  if (podium) {
    row.addChild(window.getB(concat("num_", rank)), {kRankX, 6});
  } else {
    row.addLabel({kRankX, kTextY - 2}, concat(rank),
                 {.color = kRankColor, .size = 26, .width = 60, .align = TextAlign::Center});
  }
}

void addNumber(RSprite& row, double x, double number) { row.addAt<CBmpNumEasy>({x, kTextY}, number); }

Ref<TextField> addPlayerName(RSprite& row, double x, const std::string& name, int level, int uid) {
  const auto label =
      row.addLabel({x, kTextY}, RTools::plainInColor(name, RTools::getLevelColor(level)), {.width = rowEnd(row) - x});
  label->setMouseEnabled(true);
  row.keep(make<UserNameTxtMenu>(label, uid));
  return label;
}

}  // namespace RankRows
