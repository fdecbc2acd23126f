/*
 * Shows the server list over the whole window and hands the chosen server to the caller's
 * callback. Once the picture sheet is ready, build() makes the fixed parts and starts a cycle:
 * requestList() asks, its answer refills the rows and the next request is set for four seconds
 * later. Choosing a server or failing runs the matching callback and then closes the panel.
 */
#include "view/login/publisher/LoginPalServerPanel.h"

#include <algorithm>

#include "core/ConfigManager.h"
#include "core/GameManager.h"
#include "core/Lan.h"
#include "core/StageArea.h"
#include "core/storage/UserFile.h"
#include "ui/alert/RAlert.h"
#include "ui/button/CommonButtons.h"
#include "ui/button/PSwfLoaderButton.h"
#include "ui/rtools/Display.h"
#include "ui/scroll/PScroll.h"
#include "ui/sheet/CBigImages.h"
#include "view/login/publisher/BtnServerSingle.h"
#include "view/login/publisher/ILoginServer.h"
#include "view/login/publisher/LoginPalPanel.h"

namespace {

constexpr uint32_t kTextNoServers = 1191;
constexpr Size kWindow{550, 510};
constexpr double kPitch = 85;
constexpr auto kRefreshPeriod = 4s;

// Puts the last-used server, if it is still listed, once more in front.
void leadWithLastUsed(std::vector<ServerItemData>& servers) {
  ServerItemData stored = UserFile::getUserData();
  // Matched by id, not by name. With servers 3, 7 and 9 listed and 7 stored, the result is 7, 3,
  // 7, 9: the original entry keeps its place.
  const auto listed = std::ranges::find(servers, stored.serverID, &ServerItemData::serverID);
  if (listed == servers.end()) return;
  // The stored record may be out of date on these two, so they are taken from the fresh list; the
  // other fields stay as stored.
  stored.isRecommend = listed->isRecommend;
  stored.isStop = listed->isStop;
  stored.nearLogin = true;
  servers.insert(servers.begin(), stored);
}

}  // namespace

void LoginPalServerPanel::open(ServerHandler callBack, Action errorFun) {
  GameManager::gameBox->add<LoginPalServerPanel>(std::move(callBack), std::move(errorFun));
}

LoginPalServerPanel::LoginPalServerPanel(ServerHandler callBack, Action errorFun)
    : RSprite(true), onChosen_(std::move(callBack)), onError_(std::move(errorFun)) {
  sheet_ = LoginPalPanel::getInstance().bigImages();
  // The host has no sheet yet when it logged in without building its screens, so the panel then
  // opens one of its own.
  if (!sheet_ || !sheet_->isOK()) sheet_ = CBigImages::open(*this, "assets/images/game/loginPal/2");
  sheet_->whenReady(*this, [this] { build(); });
}

void LoginPalServerPanel::build() {
  addChild(RTools::getAlphaSprite(true, 0, 0, 0.8));
  addAt<PSwfLoaderButton>(StageArea::fromTopRight({-80, 20}), CommonButtons::alertClose(), [this] { discard(); });
  addLabel({10, GameManager::stageHeight - 44}, ConfigManager::version, {.size = 30});
  requestList();
}

void LoginPalServerPanel::requestList() {
  const auto onAnswer = [this](const std::string& answer) {
    // Timed from the answer and not from the request, so a slow service does not collect
    // overlapping requests.
    after(kRefreshPeriod, [this] { requestList(); });
    // An unreadable answer is treated as an empty list, which fill() reports as a failure.
    fill(CentreService::readServers(answer).value_or(std::vector<ServerItemData>()));
  };
  accountService().getServerList(guard(onAnswer), guard([this](const std::string& error) { fail(escapeHtml(error)); }));
}

void LoginPalServerPanel::fill(std::vector<ServerItemData> servers) {
  if (servers.empty()) return fail(Lan::t(kTextNoServers));
  leadWithLastUsed(servers);

  if (!list_) list_ = make<RSprite>(true);
  // The rows are rebuilt on each refresh, but the list object stays the same because the scroller
  // holds it.
  list_->disposeChildren();
  for (const ServerItemData& server : servers) {
    // The children so far give the row: the first server lands at y = 0, the second at 85, the
    // third at 170.
    list_
        ->addAt<BtnServerSingle>({0, list_->numChildren() * kPitch}, sheet_,
                                 [this, server] {
                                   // The callback belongs to this panel, so it runs before the
                                   // panel is discarded. The server is captured by value because
                                   // the vector ends with fill().
                                   onChosen_(server);
                                   discard();
                                 })
        ->setData(server);
  }
  // Made once, after the list has its first rows; later refreshes keep it and only adjust it to
  // the new content.
  if (!scroller_) {
    scroller_ =
        add<PScroll>((GameManager::stageWidth - kWindow.width) / 2, (GameManager::stageHeight - kWindow.height) / 2,
                     kWindow.width, kWindow.height, list_, GameManager::gameBox, PScroll::AUTO_TOP_CENTER);
  }
  scroller_->autoMove();
}

void LoginPalServerPanel::fail(const std::string& message) {
  RAlert::showMsgTip(message);
  // Runs before discard() for the same reason as the choice: the callback is a member of this
  // panel.
  if (onError_) onError_();
  discard();
}
