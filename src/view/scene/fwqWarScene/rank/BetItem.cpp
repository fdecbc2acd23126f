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
constexpr double kClaimScale = 0.8, kClaimGap = 10;

}  // namespace

std::string BetItem::stateText(int nowRound, int isFinish) {
  if (nowRound == kOver) return Lan::t(kStateBase + nowRound);
  if (nowRound == kFinal) return isFinish == 1 ? Lan::t(kFinalDone) : Lan::t(kDone) + Lan::t(kFinalWaiting);
  return Lan::t(isFinish == 0 ? kPlaying : kDone) + Lan::t(kStateBase + nowRound);
}

bool BetItem::isFiller(const Value& entry) const { return entry["round"].toInt() == 0 && !entry.isList(); }

void BetItem::drawEntry(const Value& entry) {
  const int round = entry["round"].toInt();
  column(111, Lan::t(kRoundBase + round), 0x530E06);
  column(275, escapeHtml(entry["name"].toString()), levelColor(entry["level"]), 24, false);
  column(440, escapeHtml(entry["silver"].toString()), 0xE60000);
  column(570, escapeHtml(entry["rete"].toString()), 0xE60000);
  const int now = entry["now_round"].toInt();
  const auto state = column(kStateX, stateText(now, entry["is_finish"].toInt()), 0x005A8D);
  if (now != kOver) return;
  const auto& sheet = FWQ_War_My_Reward_Scene::getInstance()._bigImages;
  const auto claim = addAt<PBmpButton>({0, 10}, sheet, "giftBtn_", [uid = entry["uid"].toInt(), round] {
    FWQ_War_My_Reward_Scene::getInstance().getReward_Bet(uid, round);
  });
  claim->setScale(kClaimScale);
  claim->moveClickNum = Tap::kTravel;
  // Where the button would run past the row, the state moves left to keep it clear of the button.
  const double claimWidth = claim->width();
  const double stateX = std::min(kStateX, kSize.width - claimWidth - kClaimGap - state->textWidth() / 2);
  state->setX(state->x() + stateX - kStateX);
  claim->setX(stateX + state->textWidth() / 2 + kClaimGap);
  claim->setEnabled(entry["is_receive"].toInt() != 1);
}
