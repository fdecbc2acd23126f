/*
 * Opens the spending ranking in stages: onShow loads the picture sheet, build then points the
 * gateway at the tournament server and asks for the total ranking, and callBack turns the answer
 * into infoPanel and the main view. The sheet and infoPanel are shared state that the rows and
 * windows read through the singleton. Their requests and claimed awards also pass through the
 * static helpers here.
 */
#include "view/ui/fwqWarRank/FwqWarRank.h"

#include "model/UserDataManager.h"
#include "server/PHPServer_PK_Server.h"
#include "ui/alert/HelpAlert.h"
#include "ui/award/CAwardShow.h"
#include "ui/button/PBmpButton.h"
#include "ui/message/RCircleLoading.h"
#include "ui/sheet/CBigImages.h"
#include "view/ui/fwqWarRank/FwqWarRankMain.h"
#include "view/ui/fwqWarRank/XiaofeiAlert.h"
#include "view/ui/fwqWarRank/info/InfoFwqWarRank.h"

namespace {

constexpr char kSheet[] = "assets/images/ui/fwqWar/rank";

}  // namespace

// A failed request closes the busy indicator here, but a successful one does not, so each success
// handler has to close it itself. With args {2, 4} the server receives sid, pid, 2, 4.
void FwqWarRank::send(const std::string& command, Value::List args, SuccessHandler success) {
  const UserDataManager& player = UserDataManager::getInstance();
  args.insert(args.begin(), {player.sid, player.pid});
  RCircleLoading::showAlpha();
  PHPServer_PK_Server::getInstance().sendData(
      command, args, {.success = std::move(success), .noticeError = [] { RCircleLoading::close(); }});
}

void FwqWarRank::showClaimed(const Value& content) {
  RCircleLoading::close();
  CAwardShow::show(content["award"]);
}

void FwqWarRank::onShow(const Value&) {
  initUI(false);
  updateBG("assets/images/ui/fwqWar/bg_rank.swf");
  updateBtnCloseURL("assets/images/button/tips_close_1.png", "assets/images/button/tips_close_2.png", "");
  updateBtnHelpURL("assets/images/button/btn_help_1_up.png", "assets/images/button/btn_help_1_down.png", "");
  setOpenHelp(true, [] { make<HelpAlert>("assets/images/ui/fwqWar/rank_help.png", 890, 620); });
  // build draws from sheet_, so it runs as the load's callback and not straight after this call.
  loadSheet(kSheet, [this] { build(); });
}

void FwqWarRank::build() {
  addAt<PBmpButton>({40, 24}, sheet_, "消费奖励0", [] { make<XiaofeiAlert>(); });
  const auto title = addPicture({}, sheet_, "标题");
  title->setPosition(std::floor((size.width - title->width()) / 2), 14);
  raiseButtons();
  // The gateway has to be set before the first send; later claims and window requests go through
  // the same server instance.
  PHPServer_PK_Server::getInstance().init("http://" + UserDataManager::getInstance().serverpk_url + "/amf/gateway.php");
  send(kTotalRank, {}, guard([this](const std::string& command, const Value& content) { callBack(command, content); }));
}

void FwqWarRank::callBack(const std::string& command, const Value& content) {
  if (command != kTotalRank) return;
  RCircleLoading::close();
  // infoPanel is replaced first because the main view and its rows read it while they are being
  // constructed.
  infoPanel = make<InfoFwqWarRank>(content);
  if (main_) main_->dispose(), main_->removeFromParent();
  main_ = add<FwqWarRankMain>();
  // The new view was added after the buttons, so they are raised above it again.
  raiseButtons();
}

// Clearing infoPanel lets a window opened later see that there is no ranking data.
void FwqWarRank::dispose() {
  BasicUI::dispose();
  main_ = nullptr;
  infoPanel = nullptr;
}
