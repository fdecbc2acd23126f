#include "view/ui/rank/RankKillSingle.h"

#include <algorithm>

#include "core/GameManager.h"
#include "core/scene/Screens.h"
#include "platform/data/Strings.h"
#include "ui/button/PBmpButton.h"
#include "view/ui/rank/RankRows.h"
#include "view/ui/rank/RankUI.h"

namespace {

constexpr uint32_t kInk = 0x530E06;
constexpr double kBossX = 30, kChapterX = 220, kLevelX = 440;
constexpr double kKillerColumn = 630;  // The middle of the killer's name and the replay button.
constexpr double kButtonGap = 20;
// Where the name and the button may lie: right of the level's digits, left of the row's frame.
constexpr double kKillerFrom = 500, kKillerTo = 770;

}  // namespace

Value RankKillSingle::replayData(int pkId) {
  return Value::object({{"pkID", pkId}, {"type", "rank"}, {"showAddAward", "not_showAddAward"}});
}

void RankKillSingle::render() {
  disposeChildren();
  if (isNull()) return;
  RankUI& window = RankUI::getInstance();
  const InfoRankKill& kill = data();
  const bool stands = kill.userName.empty();
  addChild(window.getB(stands ? "bg_bar_1" : "bg_bar_2"));
  addLabel({kBossX, 20}, escapeHtml(kill.bossName), {.color = kInk, .width = 180});
  addLabel({kChapterX, 20}, escapeHtml(kill.chapterName), {.color = kInk, .width = 200});
  RankRows::addNumber(*this, kLevelX, kill.bossLv);
  if (stands) {
    const auto mark = addChild(window.getB("no_kill"));
    mark->setPosition(kKillerColumn - mark->width() / 2, (RankRows::kRow.height - mark->height()) / 2);
    return;
  }
  const auto name = RankRows::addPlayerName(*this, 0, kill.userName, kill.level, kill.uid);
  const auto replay = addAt<PBmpButton>({}, window.bigImages, "btn_pk_",
                                        [pkId = kill.pkId] { Screens::open(GameManager::PK, replayData(pkId)); });
  replay->moveClickNum = Tap::kTravel;
  // A long name is set smaller, and the pair moves off the column's middle rather than over the level.
  name->setShrinkWidth(kKillerTo - kKillerFrom - kButtonGap - replay->width());
  const double pair = name->width() + kButtonGap + replay->width();
  const double left = std::max(kKillerFrom, std::min(kKillerColumn - pair / 2, kKillerTo - pair));
  name->setX(left);
  replay->setPosition(left + name->width() + kButtonGap, (RankRows::kRow.height - replay->height()) / 2);
}
