/*
 * Draws what the ranking rows have in common and leaves the columns to the subclass. render() lays
 * the ground, ends there for a filler, and otherwise calls drawEntry(), which places its texts
 * through column() and its icons through addRewards(). Each render starts from an empty row, so it
 * can be repeated for new data.
 */
#include "view/scene/fwqWarScene/rank/RankRow.h"

#include <algorithm>

#include "core/Lan.h"
#include "core/rtools/Colors.h"
#include "model/drop/DropRecord.h"
#include "ui/award/CAwardShow.h"
#include "ui/grid9/PGrid9BasicPanel.h"
#include "ui/icon/ItemDropDataBox.h"

namespace {

constexpr char kGround[] = "assets/images/img/img_guid9_top_1.png";
constexpr char kOwnGround[] = "assets/images/img/img_guid9_top_3.png";
constexpr int kShownRewards = 3;
constexpr double kRewardStep = 30, kRewardScale = 0.4;

}  // namespace

uint32_t RankRow::levelColor(const Value& level) { return RTools::getTFColor(RTools::getLevelGrade(level.toInt())); }

Ref<TextField> RankRow::column(double x, const std::string& html, uint32_t color, double size, bool bold,
                               double width) {
  // A column near the row's end is narrowed to stay on the row's ground: "Not ranked", centred on the place's column,
  // ran past the row's left end.
  width = std::min({width, 2 * (x - kColumnInset), 2 * (kSize.width - x - kColumnInset)});
  // For x = 90 the width is the least of 200, 160 and 1360, so the text spans 10 to 170 and stays
  // centred on 90.
  return addLabel({x - width / 2, kTextY}, html,
                  {.color = color, .size = size, .bold = bold, .width = width, .align = TextAlign::Center});
}

void RankRow::render() {
  disposeChildren();
  if (isNull()) return;
  const Value& entry = data();
  // The own ground needs both the "me" mark and the subclass's consent.
  const bool own = isOwn() && ownGround();
  const auto ground =
      add<PGrid9BasicPanel>(kSize.width, kSize.height, Padding(15), own ? kOwnGround : kGround, own ? "top3" : "top1");
  ground->setMouseEvent(false);
  if (isFiller(entry)) {
    ground->setAlpha(0.5);
    if (fillerText() != 0) {
      addLabel({20, kTextY}, Lan::t(fillerText()), {.color = 0xFF6204, .size = 26, .bold = true});
    }
    return;
  }
  drawEntry(entry);
}

void RankRow::addRewards(const Value& award, double x) {
  const DropList rewards(award);
  if (rewards.empty()) return;
  const auto icons = addAt<RSprite>({x, 12}, true);
  for (int i = 0; i < std::min<int>(kShownRewards, static_cast<int>(rewards.size())); ++i) {
    const auto icon = icons->addAt<ItemDropDataBox>({kRewardStep * i, 0}, rewards[i], 0, 0, 1, false, false);
    icon->setScale(kRewardScale);
    icon->setMouseEvent(false);
  }
  // Covers 90 by 40 whatever the number of icons, so a tap between them or beside a single one
  // also counts. The icons take no input themselves.
  icons->graphics().fillRect({0, 0, kRewardStep * kShownRewards, 40}, 0, 0);
  // The list is captured by value because the handler runs long after this method has returned.
  icons->on(Mouse::kClick, [rewards] {
    CAwardShow::AwardShowOK(rewards, {.title = "assets/images/img/title_check_award.png"}, false);
  });
}
