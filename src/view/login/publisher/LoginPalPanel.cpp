/*
 * Hosts the login pages in one shared window and shows one of them at a time. start() either logs
 * in with the stored record or builds the window and asks for a page; show() does nothing visible
 * until the picture sheet has loaded, and the sheet's callback then repeats the last request.
 * Pages are made on first use and kept by type, so constructors run once per host while each
 * page's show() runs every time.
 */
#include "view/login/publisher/LoginPalPanel.h"

#include <algorithm>

#include "core/GameManager.h"
#include "core/StageArea.h"
#include "core/storage/UserFile.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/sheet/CBigImages.h"
#include "view/login/publisher/ILoginServer.h"
#include "view/login/publisher/LoginPalLoginPanel.h"
#include "view/login/publisher/LoginPalRegistPanel.h"
#include "view/login/publisher/LoginPalSelectPanel.h"

namespace {

constexpr char kFolder[] = "assets/images/game/loginPal/";
constexpr double kTitleMiddle = 18;

Ref<LoginPalPanel>& instance() { return singleton<Ref<LoginPalPanel>>(); }

// `anchor` is 0.5 for the window's middle and 1 for its bottom.
void addBackdrop(RSprite& host, const std::string& name, double anchor) {
  // The picture is stretched to at least the stage's width and centred across it. On a stage 640
  // high, a picture 600 high lands at y = 20 with anchor 0.5 and at y = 40 with anchor 1.
  host.add<PSwfBitmap>(kFolder + name + ".swf", 0, 0, [anchor](PSwfBitmap& picture) {
    picture.setWidth(std::max<double>(picture.width(), GameManager::stageWidth));
    picture.setPosition((GameManager::stageWidth - picture.width()) / 2,
                        (GameManager::stageHeight - picture.height()) * anchor);
  });
}

// An unknown type gets the selection page.
Ref<LoginPalPage> makePage(std::string_view type) {
  if (type == LoginPalPanel::PANEL_LOGIN) return make<LoginPalLoginPanel>();
  if (type == LoginPalPanel::PANEL_REGIST) return make<LoginPalRegistPanel>();
  return make<LoginPalSelectPanel>();
}

}  // namespace

// Needs the host's sheet to be loaded, which holds because the host makes pages only after that.
// The panel is centred by the background's size alone.
void LoginPalPage::addFrame(const std::string& background, const std::string& title) {
  const Ref<CBigImages>& sheet = LoginPalPanel::getInstance().bigImages();
  const Size size = addPicture({}, sheet, background)->bounds().size();
  addPicture({}, sheet, title)->centerOn({size.width / 2, kTitleMiddle});
  setPosition(StageArea::centered(size));
}

LoginPalPanel& LoginPalPanel::getInstance() {
  if (!instance()) instance() = make<LoginPalPanel>();
  return *instance();
}

void LoginPalPanel::start(std::string_view type, bool autoLogin) {
  const ServerItemData record = getUserData();
  isAutoLogin = record.isAutoLogin;
  isAutoPassword = record.isAutoPassword;
  GameManager::gameBox->addChild(*this);

  // The direct login needs the caller's consent, both stored flags, a server name and a user name.
  // It returns before build(), so bigImages() can still be null afterwards.
  if (autoLogin && isAutoLogin && isAutoPassword && !record.name.empty() && !record.userName.empty()) {
    return accountService().login(record);
  }
  if (!sheet_) build();
  show(type);
}

void LoginPalPanel::build() {
  addBackdrop(*this, "bg_panel", 0.5);
  addBackdrop(*this, "bg_bottom", 1);
  box_ = add<RSprite>(true);
  sheet_ = CBigImages::open(*this, std::string(kFolder) + "1", [this] { show(std::string(type_)); });
}

void LoginPalPanel::show(std::string_view type) {
  // Stored before the sheet is tested, because build()'s callback shows whatever type was asked
  // for last.
  type_ = type;
  if (!sheet_ || !sheet_->isOK()) return;
  box_->removeChildren();
  Ref<LoginPalPage>& page = pages_[type_];
  if (!page) page = keep(makePage(type));
  page->show();
  box_->addChild(page);
}

void LoginPalPanel::close() {
  discard();
  // Only the current host clears the shared reference, so closing an older one leaves its
  // successor in place.
  if (instance() == this) instance().reset();
}

ServerItemData LoginPalPanel::getUserData() {
  const ServerItemData record = UserFile::getUserData();
  // A record without a server name leaves an earlier choice as it was.
  if (!record.name.empty()) curServerData = record;
  return record;
}

Ref<LoginPalRegistPanel> LoginPalPanel::registrationPanel() const {
  const auto found = pages_.find(PANEL_REGIST);
  return found == pages_.end() ? nullptr : found->second.as<LoginPalRegistPanel>();
}
