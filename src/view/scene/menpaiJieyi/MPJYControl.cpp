/*
 * Picks the view to show and gives disciples up to the sect. Both send paths pass warnThen and end
 * in recycle, whose answer goes to settle for the messages, the awards and the shrunken list; the
 * manual path asks the service about trained disciples in between. _sendType and _sendList bridge
 * the wait for the answer: settle reads them to learn which view to renew and how many ids were
 * sent.
 */
#include "view/scene/menpaiJieyi/MPJYControl.h"

#include "core/GameManager.h"
#include "core/Lan.h"
#include "model/UserDataManager.h"
#include "model/drop/DropRecord.h"
#include "model/rtools/DropTexts.h"
#include "model/tb/skill/MenPaiTb.h"
#include "platform/data/Strings.h"
#include "server/PHPServer.h"
#include "ui/alert/RAlert.h"
#include "ui/award/CAwardShow.h"
#include "ui/message/RCircleLoading.h"
#include "view/scene/menpaiJieyi/InfoMPJYManager.h"
#include "view/scene/menpaiJieyi/InfoMPJYNpc.h"
#include "view/scene/menpaiJieyi/MPJYChoseUI.h"
#include "view/scene/menpaiJieyi/MenpaiJieyiScene.h"

namespace {

constexpr uint32_t kNothingText = 39007;
constexpr uint32_t kTrainedText = 39008;
constexpr uint32_t kSomeRefusedText = 39009;
constexpr uint32_t kPointsText = 39010;
constexpr uint32_t kPrivilegeText = 39011;
constexpr uint32_t kAwardText = 39012;
constexpr uint32_t kRareText = 39028;
constexpr uint32_t kOrangeText = 39029;
constexpr uint32_t kRedText = 39030;
constexpr char kOrangeColor[] = "#ff6204";
constexpr char kRedColor[] = "#E60000";
constexpr char kGainColor[] = "#5db10a";
constexpr int kOrange = 5;
constexpr int kRed = 6;
constexpr double kListHeight = 370;
constexpr double kTopBand = 175;
constexpr double kBottomBand = 85;

}  // namespace

MPJYControl::MPJYControl(InfoMPJYManager& manager) : manager_(manager) {
  // Before the list's own listener, so that a rebuilt list finds the choice empty.
  listen(manager_, InfoMPJYManager::EVENT_CHANGE_LIST, [this] { manager_.initChoseIdList(); });
}

// Prefers the manual choice: the random pick is not opened from here, even when one could be
// drawn.
void MPJYControl::autoInitJump() {
  MenpaiJieyiScene::getInstance().changeTabPanel(manager_.hasDizi() ? UI_CHOSE : UI_NO_RANDOM);
}

void MPJYControl::autoJumpToRandom() {
  MenpaiJieyiScene::getInstance().changeTabPanel(manager_.hasRandom() ? UI_RANDOM : UI_NO_RANDOM);
}

void MPJYControl::creatRandom() { manager_.creatRandom(); }

void MPJYControl::choseNpcID(int id, bool select) { manager_.setChoseID(id, select); }

void MPJYControl::setAllSelect(bool value) {
  // Stored before the event, so that listeners reading the flag find the new value.
  manager_.allSelect = value;
  manager_.sendEvent(InfoMPJYManager::EVENT_ALL_SELECT);
}

// Centres the 940 by 370 list in what the top band of 175 and the bottom band of 85 leave free,
// rounded down to whole pixels. A window of 1280 by 720 gives x = 340 / 2 = 170 and y = 90 / 2 +
// 175 = 220. Under a height of 630 the list begins to reach into the top band.
Point MPJYControl::getHeadListXY() {
  return {std::floor((GameManager::windowsWidth - kListWidth) * 0.5),
          std::floor((GameManager::windowsHeight - kTopBand - kBottomBand - kListHeight) * 0.5 + kTopBand)};
}

// Names each rare colour once, however many disciples have it, with orange first and a comma
// between the two. An id the model does not know is passed over.
std::string MPJYControl::rareWarning(const std::vector<int>& ids) const {
  bool orange = false, red = false;
  for (const int id : ids) {
    if (const InfoMPJYNpc* npc = manager_.getNpc(id)) {
      orange |= npc->colors == kOrange;
      red |= npc->colors == kRed;
    }
  }
  std::string text;
  if (orange) text = Lan::t(kOrangeText, kOrangeColor);
  if (red) text += concat(text.empty() ? "" : ", ", Lan::t(kRedText, kRedColor));
  return text;
}

// False means that the list was empty and the player was told so. True does not mean that `go` has
// run: it may still wait for the player's OK.
bool MPJYControl::warnThen(const std::vector<int>& ids, std::function<void()> go) {
  if (ids.empty()) {
    RAlert::floatMsg(Lan::t(kNothingText));
    return false;
  }
  const std::string warning = rareWarning(ids);
  if (warning.empty()) {
    go();
  } else {
    RAlert::confirm(Lan::t(kRareText, warning), guard(std::move(go)));
  }
  return true;
}

void MPJYControl::sendRandomNpc() {
  _sendType = UI_RANDOM;
  // A copy, so that a new draw while the warning is open cannot change what the player agreed to
  // send.
  const std::vector<int> ids = manager_.randomList;
  warnThen(ids, [this, ids] { recycle(ids); });
}

void MPJYControl::sendChoseNpc() {
  _sendType = UI_CHOSE;
  const std::vector<int> ids = manager_.choseIdList();
  warnThen(ids, [this, ids] {
    // Without a sect, 0 is sent in its place.
    const int sect = manager_.menpaiTb ? manager_.menpaiTb->id : 0;
    RCircleLoading::send(SERVICE_CONFIRM_DIZI, {playerId(), Value::list({ids.begin(), ids.end()}), sect},
                         {.success = guard([this, ids](const Value& content) {
                            const int trained = content["train_num"].toInt();
                            const DropList awards(content["award"]);
                            // The second question is asked only when somebody is trained and there
                            // is something to award for it; otherwise the disciples go at once.
                            if (trained == 0 || awards.empty()) return recycle(ids);
                            RAlert::confirm(Lan::t(kTrainedText, trained, RTools::dropListToText(awards)),
                                            guard([this, ids] { recycle(ids); }));
                          })});
  });
}

void MPJYControl::recycle(const std::vector<int>& ids) {
  // Put up here because this request goes through PHPServer and not through RCircleLoading::send;
  // the success handler and noticeError each take it down.
  RCircleLoading::showAlpha();
  _sendList = ids;
  const int sect = manager_.menpaiTb ? manager_.menpaiTb->id : 0;
  PHPServer::getInstance().sendData(SERVICE_RECYCLE_DIZI, {playerId(), Value::list({ids.begin(), ids.end()}), sect},
                                    {.success = guard([this](const Value& content) {
                                       RCircleLoading::close();
                                       settle(content);
                                     }),
                                     .noticeError = RCircleLoading::close});
}

// The order matters: the messages need the model's old points, and the choice of the next view
// needs the disciples already removed.
void MPJYControl::settle(const Value& content) {
  MPJYChoseUI::getInstance().clearSelect();
  const std::vector<int> refused = content["unRecycle"].toInts();
  const int total = content["exp"].toInt();
  const int privilege = content["tequan_add"].toInt();
  std::vector<std::string> messages;
  // Counts those accepted: 9 sent and 2 refused give 7.
  if (!refused.empty()) messages.push_back(Lan::t(kSomeRefusedText, _sendList.size() - refused.size()));
  // The answer holds the new total, so the gain is the difference from the model's old one, with
  // the privilege's part taken out for its own line. From 100 to 180 with a privilege part of 20,
  // this line says 60 and the next one 20.
  messages.push_back(Lan::t(kPointsText, kGainColor, total - manager_.exp() - privilege));
  if (privilege != 0) messages.push_back(Lan::t(kPrivilegeText, kGainColor, privilege));
  RAlert::floatMsgArray(messages);
  if (const DropList awards(content["award"]); !awards.empty()) {
    CAwardShow::show(awards, {.txt = Lan::t(kAwardText)});
  }
  manager_.updateExp(total);
  const std::vector<int> given = content["recycle"].toInts();
  if (!given.empty()) manager_.delNpc(given);
  // A random send goes on with a new pick as long as one can be drawn, and leaves the manual
  // choice untouched.
  if (_sendType == UI_RANDOM) {
    if (manager_.hasRandom()) return manager_.creatRandom();
    return MenpaiJieyiScene::getInstance().changeTabPanel(UI_NO_RANDOM);
  }
  manager_.initChoseIdList();
  // Nobody given up leaves the list as it was: its ticks go with the emptied choice.
  if (given.empty()) manager_.sendEvent(InfoMPJYManager::EVENT_CHANGE_LIST);
  // The manual view stays open while the back hill still holds somebody.
  if (!manager_.hasDizi()) MenpaiJieyiScene::getInstance().changeTabPanel(UI_NO_RANDOM);
}
