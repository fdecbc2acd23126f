/*
 * Sends the tree's commands and routes each reply by its command name: the state goes to the
 * panel, the two ranking commands open a window, and the award and blessing replies have the panel
 * call getInfo or mark the open window as claimed. The window and its dialog are held weakly, so a
 * reply that comes after they are gone finds nothing to change.
 */
#include "view/ui/shengDan/data/ShengDan_DataProxy.h"

#include "core/Lan.h"
#include "core/scene/Screens.h"
#include "model/UserDataManager.h"
#include "server/PHPServer.h"
#include "ui/alert/PAlertManager.h"
#include "ui/alert/PAlertObject.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/alert/RAlert.h"
#include "ui/award/CAwardShow.h"
#include "ui/message/RCircleLoading.h"
#include "view/ui/shengDan/ShengDanUI.h"
#include "view/ui/shengDan/data/ShengDan_Info.h"
#include "view/ui/shengDan/rank/ShengDan_BaseRank.h"

namespace {

constexpr Size kRankDialog{860, 600};
constexpr uint32_t kClaimed = 500017;

}  // namespace

void ShengDan_DataProxy::request(const std::string& command, Value::List params) {
  // The player's id goes first: params {7} are sent as {id, 7}.
  Value::List args{playerId()};
  for (Value& param : params) args.push_back(std::move(param));
  RCircleLoading::showAlpha();
  PHPServer::getInstance().sendData(
      command, args,
      {.success = guard([this](const std::string& name, const Value& content) { onReply(name, content); }),
       .noticeError = [command] {
         RCircleLoading::close();
         // Other failed commands leave the panel open with what it last showed.
         if (command == GET_INFO) ShengDanUI::getInstance().close();
       }});
}

void ShengDan_DataProxy::onReply(const std::string& command, const Value& content) {
  RCircleLoading::close();
  if (content.isNull()) return;
  ShengDanUI& panel = ShengDanUI::getInstance();
  if (command == GET_INFO) {
    panel.updata(ShengDan_Info(content));
  } else if (command == GET_TOTAL) {
    openRank("allRank", content);
  } else if (command == GET_TOP) {
    openRank("pastRank", content);
  } else if (command == GET_ALL_AWARD) {
    // The pop-up credits what it shows, so that the balances and the bag hold the colour award at once.
    const DropList rewards(content["result"]["reward_info"]);
    if (!rewards.empty()) CAwardShow::show(rewards, {.isAdd = true});
    panel.getInfo();
  } else if (command == GET_AWARD) {
    if (content["result"]["success"].toInt() != 1) return;
    // Status 2 hides the claim button and shows the "taken" note in its place.
    if (const auto rank = rank_.lock()) rank->updatastatus(2);
    RAlert::floatMsg(Lan::t(kClaimed));
  } else if (command == GET_BLESS) {
    panel.showBlessNum();
    panel.getInfo();
  }
}

void ShengDan_DataProxy::openRank(const std::string& kind, const Value& content) {
  // Closing first keeps a single ranking window, so its switch button replaces one ranking with
  // the other.
  closeRank();
  ShengDanUI& panel = ShengDanUI::getInstance();
  const auto window = ShengDan_BaseRank::create(kind);
  // init() creates the list and the strip that updata() fills, so it has to run first.
  window->init();
  window->updata(content);
  const auto dialog = PAlertPanel::showUIPanel(window, kRankDialog.width, kRankDialog.height, {.close = true});
  if (dialog) dialog->setTitle(panel.getB(kind + "_title"));
  rankDialog_ = dialog;
  rank_ = window;
}

void ShengDan_DataProxy::closeRank() {
  if (const auto dialog = rankDialog_.lock()) PAlertObject::manager().clearAlert(dialog);
  rankDialog_ = nullptr;
  rank_ = nullptr;
}

void ShengDan_DataProxy::dispose() {
  closeRank();
  Object::dispose();
}
