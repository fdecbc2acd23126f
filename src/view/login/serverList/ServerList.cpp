/*
 * Shows the game servers and hands the chosen one, with the stored account, to the handler given
 * at construction. Once the picture sheet is open, the panel is built and the first request goes
 * out; an answer schedules the next request, then either picks a server by itself or rebuilds the
 * entries. A touched entry passes the agreement check before login, while the automatic pick goes
 * to login directly.
 */
#include "view/login/serverList/ServerList.h"

#include <algorithm>

#include "core/ConfigManager.h"
#include "core/Editions.h"
#include "core/StageArea.h"
#include "core/rtools/Format.h"
#include "core/storage/UserFile.h"
#include "loadAssets/Xieyi.h"
#include "platform/display/Bitmap.h"
#include "ui/alert/RAlert.h"
#include "ui/button/RBmpButton.h"
#include "ui/checkBox/RBmpCheckBox.h"
#include "ui/scroll/RVScrollBar.h"
#include "ui/sheet/CBigImages.h"
#include "view/login/serverList/ServerItem.h"

namespace {

constexpr double kBelowMiddle = 50;
constexpr Point kFramePlace{0, 452};
constexpr Point kLastUsedPlace{140, 60};
constexpr Rect kWindow{50, 160, 540, 357};
constexpr double kEntryX = 90;
constexpr double kEntryPitch = 80;
constexpr Size kListBacking{390, 70};  // The height is what it has beyond the entries.
constexpr Point kAgreementBox{170, 478};
constexpr Point kAgreementLink{220, 478};
constexpr auto kRefreshPeriod = 4s;

bool asksForAgreement() {
  // Edition 8 is exempt only together with small type 22 or 25; outside China nobody is asked.
  const bool exempt = ConfigManager::APP_type == 8 && RTools::contrastToInt(ConfigManager::brenlo_small_type, {22, 25});
  return ConfigManager::areaLan == kAreaChina && !exempt;
}

}  // namespace

ServerList::ServerList(ServerHandler callFun) : RSprite(true), onChosen_(std::move(callFun)) {
  sheet_ = CBigImages::open(*this, "assets/images/ui/Login/serverlist", [this] { build(); });
}

void ServerList::build() {
  const auto background = addPicture({}, sheet_, "BG");
  const Size shown = StageArea::shown();
  const double below = shown.height - background->height();
  // Right-aligned, and 50 below the middle unless that would push the picture past the bottom.
  // With 200 units to spare it stands at 150; with 60 to spare, at 60 rather than 80.
  setPosition(shown.width - background->width(), std::min(below / 2 + kBelowMiddle, below));

  entries_ = make<RSprite>(true);
  add<RVScrollBar>(kWindow.x, kWindow.y, kWindow.width, kWindow.height, entries_);
  // Added after the scrolling entries, so that the frame lies over them.
  add<RSprite>()->addPicture(kFramePlace, sheet_, "zz");

  agreement_ =
      addAt<RBmpCheckBox>(kAgreementBox, sheet_->getBitmapData("同意check1"), sheet_->getBitmapData("同意check2"));
  // Ticked from the start. Where the box is hidden it therefore stays ticked, and onTouched never
  // asks.
  agreement_->setSelected(true);
  const auto linkPicture = sheet_->getBitmapData("同意txt");
  const auto link =
      add<RBmpButton>(linkPicture, linkPicture, linkPicture, kAgreementLink.x, kAgreementLink.y, Xieyi::toURL);
  agreement_->setVisible(asksForAgreement());
  link->setVisible(asksForAgreement());

  requestList();
}

void ServerList::requestList() {
  const auto onAnswer = [this](const std::string& answer) {
    // Scheduled before the answer is read, so that an unreadable answer is still followed by
    // another request. It must also come before the automatic pick, whose login cancels this
    // timer.
    refresh_ = after(kRefreshPeriod, [this] { requestList(); });
    const auto servers = CentreService::readServers(answer);
    if (servers && !pickAutomatically(*servers)) setData(*servers);
  };
  // Edition 97 asks for the list of edition 7.
  CentreService::requestServers(ConfigManager::APP_type == 97 ? 7 : ConfigManager::APP_type, guard(onAnswer),
                                guard([](const std::string& error) { RAlert::show(escapeHtml(error)); }));
}

bool ServerList::pickAutomatically(const std::vector<ServerItemData>& servers) {
  if (!autoSelect || !isEdition({8, 10}) || UserFile::hasUserData()) return false;
  // The one attempt is used up here, even if every server turns out to be stopped; the list is
  // then shown as usual.
  autoSelect = false;
  const auto open = std::ranges::find(servers, false, &ServerItemData::isStop);
  if (open != servers.end()) login(*open);
  return open != servers.end();
}

void ServerList::setData(const std::vector<ServerItemData>& servers) {
  entries_->disposeChildren();
  // This entry sits on the panel itself, so clearing the entries does not remove it.
  if (lastUsed_) lastUsed_->discard();

  const std::string lastServerId = UserFile::getUserData().serverID;
  const ServerHandler onPick = [this](const ServerItemData& server) { onTouched(server); };
  for (const ServerItemData& server : servers) {
    // The count is taken before the entry joins, which puts the rows at 0, 80, 160 and so on.
    entries_->addAt<ServerItem>({kEntryX, entries_->numChildren() * kEntryPitch}, *sheet_, server, onPick);
    if (server.serverID == lastServerId) lastUsed_ = addAt<ServerItem>(kLastUsedPlace, *sheet_, server, onPick);
  }
  entries_->graphics().fillRect({0, 0, kListBacking.width, entries_->height() + kListBacking.height}, 0, 0);
}

void ServerList::onTouched(const ServerItemData& server) {
  if (agreement_->selected()) return login(server);
  // The server is captured by value: a refresh may replace the entries while the question is still
  // open.
  RAlert::confirm(Xieyi::kQuestion, guard([this, server] {
                    agreement_->setSelected(true);
                    login(server);
                  }));
}

// Taken by value, so that the account is filled into a copy and the caller's record stays as it
// was.
void ServerList::login(ServerItemData server) {
  refresh_.cancel();
  server.getUserData(UserFile::getUserData());
  onChosen_(server);
}
