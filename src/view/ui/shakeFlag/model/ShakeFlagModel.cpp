/*
 * Sends the flag event's requests, keeps what the server answers and tells ShakeFlagUI what to
 * redraw. A shake ends only when its answer has arrived and the flag has stopped, in either order:
 * shakePending marks an answer whose rewards have not been shown. Chip counts are adjusted locally
 * after free shakes and ranking prizes, without asking the server again.
 */
#include "view/ui/shakeFlag/model/ShakeFlagModel.h"

#include <algorithm>

#include "core/scene/Screens.h"
#include "model/UserDataManager.h"
#include "model/Wallet.h"
#include "platform/data/Strings.h"
#include "server/PHPServer.h"
#include "ui/message/RCircleLoading.h"
#include "view/ui/shakeFlag/ShakeFlagUI.h"

ShakeFlagConditionObj ShakeFlagConditionObj::parse(const Value& record) {
  return {record["chip_id"].toString(), record["user_chip_num"].toInt(), record["need_chip_num"].toInt()};
}

ShakeFlagRankListObj ShakeFlagRankListObj::parse(const Value& row) {
  return {row["rank"].toInt(), row["zm_name"].toString(), row["point"].toInt(), DropList(row["drop_info"])};
}

// The player's id goes first, then `extra` in order. `onFault` is used for system errors only;
// after a notice the loading ring is closed, and the panel too if its opening data was refused.
void ShakeFlagModel::sendData(const std::string& request, Value::List extra, FaultHandler onFault) {
  Value::List args{playerId()};
  for (Value& value : extra) args.push_back(std::move(value));
  RCircleLoading::showAlpha();
  PHPServer::getInstance().sendData(
      request, args,
      {.success = [this](const std::string& command, const Value& content) { onReply(command, content); },
       .noticeError =
           [request] {
             RCircleLoading::close();
             if (request == GET_INIT_INFO) ShakeFlagUI::getInstance().close();
           },
       .systemError = std::move(onFault)});
}

void ShakeFlagModel::onReply(const std::string& request, const Value& content) {
  RCircleLoading::close();
  ShakeFlagUI& panel = ShakeFlagUI::getInstance();
  if (request == GET_INIT_INFO) {
    goldPrice = content["need_gold"].toInt();
    conditonList.clear();
    // This order fixes the order of the cells in the panel.
    for (const char* key : {"up", "midd", "down"})
      conditonList.push_back(ShakeFlagConditionObj::parse(content["chip_infos"][key]));
    panel.update(content);
  } else if (request == GET_SHAKE_FLAG) {
    shakeFlagResult = content;
    rewardList = DropList(content["drop"]);
    owed_.emplace(rewardList);
    // The gold that the shake took is paid as the shake is granted; its rewards wait for the flag.
    if (shakeType == 1) Wallet::setBalance(UserDataManager::TYPE_GOLD, content["gold_balance"]);
    shakePending = true;
    // The flag may have stopped before the answer came, and then nothing else would finish this
    // shake.
    if (panel.playing() == 0) flagStopped();
  } else if (request == GET_RANKING_LIST) {
    rankInfo = content;
    rankRows.clear();
    for (const Value& row : content["top"]) rankRows.push_back(ShakeFlagRankListObj::parse(row));
    // Rows with equal rank keep the server's order.
    std::stable_sort(rankRows.begin(), rankRows.end(), [](const auto& a, const auto& b) { return a.id < b.id; });
    panel.openRank();
  } else if (request == GET_RANK_REWARD_LIST) {
    if (!content.has("drop")) return;
    rankInfo.set("get_reward", 1);
    rewardList = DropList(content["drop"]);
    countChipsGained(rewardList);
    panel.showAwardPanel(rewardList, 2);
  }
}

void ShakeFlagModel::flagStopped() {
  // Clearing the mark lets each answer be paid out once, and a flag that stops before its answer
  // has no effect here.
  if (!shakePending) return;
  shakePending = false;
  owed_.reset();
  ShakeFlagUI& panel = ShakeFlagUI::getInstance();
  // Chips are deducted first, because showAwardPanel recomputes the buttons from the counts and
  // then empties rewardList.
  updateCondition();
  panel.showAwardPanel(rewardList, 1);
}

void ShakeFlagModel::updateCondition() {
  if (shakeType == 0) {
    // Only a free shake uses chips, a full need of each kind: 7 held with 3 needed leaves 4.
    for (ShakeFlagConditionObj& condition : conditonList) condition.chip_num -= condition.need_num;
    ShakeFlagUI::getInstance().updateCondition();
  } else {
    ShakeFlagUI::getInstance().updateButtonState();
  }
}

void ShakeFlagModel::countChipsGained(const DropList& drops) {
  // The chips are items of the bag: a prize of them counts towards the next free shake at once.
  bool gained = false;
  for (const DropRecord& drop : drops) {
    for (ShakeFlagConditionObj& condition : conditonList) {
      if (drop.type != DropRecord::kMatter || concat(drop.id) != condition.id) continue;
      condition.chip_num += static_cast<int>(drop.num);
      gained = true;
    }
  }
  if (gained) ShakeFlagUI::getInstance().updateCondition();
}

// The scarcest chip decides: holding 7, 4 and 5 with needs of 3, 2 and 5 allows 2, 2 and 1 shakes,
// so the result is 1. A need of zero counts as no shakes, which avoids dividing by zero and makes
// the result 0.
int ShakeFlagModel::checkFreeShakeNum() const {
  if (conditonList.empty()) return 0;
  int least = -1;
  for (const ShakeFlagConditionObj& condition : conditonList) {
    const int shakes = condition.need_num == 0 ? 0 : condition.chip_num / condition.need_num;
    least = least < 0 ? shakes : std::min(least, shakes);
  }
  return std::max(least, 0);
}
