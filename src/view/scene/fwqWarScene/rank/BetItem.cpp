#include "view/scene/fwqWarScene/rank/BetItem.h"

#include <algorithm>

#include "core/Lan.h"
#include "platform/data/Strings.h"
#include "ui/button/PBmpButton.h"
#include "view/scene/fwqWarScene/rank/FWQ_War_My_Reward_Scene.h"

namespace {

constexpr uint32_t kRoundBase = 41219, kStateBase = 41226, kPlaying = 41226, kDone = 41227, kFinalDone = 41239,
                   kFinalWaiting = 41232;
constexpr int kOver = 7, kFinal = 6;
constexpr double kStateX = 680;  // The middle of the state's column.
constexpr uint32_t kStateColor = 0x005A8D;
constexpr double kClaimScale = 0.8, kClaimGap = 10;
constexpr double kRoundX = 111, kNameX = 275;
// The round and the contestant each keep to their half of the way between their middles, less a gap: at the common
// width of a column a round in a longer language met the widest name.
constexpr double kRoundAndNameWidth = kNameX - kRoundX - 8;

}  // namespace

std::string BetItem::stateText(int nowRound, int isFinish) {
  if (nowRound == kOver) return Lan::t(kStateBase + nowRound);
  if (nowRound == kFinal) return isFinish == 1 ? Lan::t(kFinalDone) : Lan::t(kDone) + Lan::t(kFinalWaiting);
  return Lan::t(isFinish == 0 ? kPlaying : kDone) + Lan::t(kStateBase + nowRound);
}

bool BetItem::isFiller(const Value& entry) const { return entry["round"].toInt() == 0 && !entry.isList(); }

void BetItem::drawEntry(const Value& entry) {
  const int round = entry["round"].toInt();
  column(kRoundX, Lan::t(kRoundBase + round), 0x530E06, 24, true, kRoundAndNameWidth);
  column(kNameX, escapeHtml(entry["name"].toString()), levelColor(entry["level"]), 24, false, kRoundAndNameWidth);
  column(440, escapeHtml(entry["silver"].toString()), 0xE60000);
  const auto rate = column(570, escapeHtml(entry["rete"].toString()), 0xE60000);
  const int now = entry["now_round"].toInt();
  const std::string state = stateText(now, entry["is_finish"].toInt());
  if (now != kOver) {
    column(kStateX, state, kStateColor);
    return;
  }
  const auto& sheet = FWQ_War_My_Reward_Scene::getInstance()._bigImages;
  const auto claim = addAt<PBmpButton>({0, 10}, sheet, "giftBtn_", [uid = entry["uid"].toInt(), round] {
    FWQ_War_My_Reward_Scene::getInstance().getReward_Bet(uid, round);
  });
  claim->setScale(kClaimScale);
  claim->moveClickNum = Tap::kTravel;
  claim->setEnabled(entry["is_receive"].toInt() != 1);
  // Where the button would run past the row, the state moves left to keep it clear of the button, and no further than
  // the rate: a longer state ran over it, and is fitted to the room between the two.
  const double from = rate->x() + rate->width() + kClaimGap;
  const double to = kSize.width - claim->width() - kClaimGap;
  const auto shown = column(kStateX, state, kStateColor);
  double middle = std::min(kStateX, to - shown->width() / 2);
  if (middle - shown->width() / 2 < from) {
    const double height = shown->height();
    shown->setShrinkWidth(to - from);
    shown->setY(shown->y() + (height - shown->height()) / 2);  // On the line of the other columns.
    middle = (from + to) / 2;
  }
  shown->setX(middle - shown->width() / 2);
  claim->setX(shown->x() + shown->width() + kClaimGap);
}
