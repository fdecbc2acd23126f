#include "view/scene/fwqWarScene/rank/BetItem.h"

#include "core/Lan.h"
#include "platform/data/Strings.h"
#include "ui/button/PBmpButton.h"
#include "view/scene/fwqWarScene/rank/FWQ_War_My_Reward_Scene.h"

namespace {

constexpr uint32_t kRoundBase = 41219, kStateBase = 41226, kPlaying = 41226, kDone = 41227, kFinalDone = 41239,
                   kFinalWaiting = 41232;
constexpr int kOver = 7, kFinal = 6;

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
  const auto state = column(680, stateText(now, entry["is_finish"].toInt()), 0x005A8D);
  if (now != kOver) return;
  const auto& sheet = FWQ_War_My_Reward_Scene::getInstance()._bigImages;
  const auto claim = addAt<PBmpButton>({0, 10}, sheet, "giftBtn_", [uid = entry["uid"].toInt(), round] {
    FWQ_War_My_Reward_Scene::getInstance().getReward_Bet(uid, round);
  });
  claim->setScale(0.8);
  claim->moveClickNum = Tap::kTravel;
  claim->setX(std::min(680 + state->textWidth() / 2 + 10, kSize.width - 80));
  claim->setEnabled(entry["is_receive"].toInt() != 1);
}
