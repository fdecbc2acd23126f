#include "view/ui/gem/GemUI.h"

#include "platform/data/Strings.h"
#include "ui/alert/HelpAlert.h"
#include "ui/button/PSwfLoaderButton.h"
#include "ui/icon/TequanIcon.h"
#include "ui/sheet/CBigImages.h"
#include "ui/tab/RTabListPanel.h"
#include "view/game/systemJump/SystemJumpManager.h"
#include "view/guide/GuideManager.h"
#include "view/guide/GuideSystemData.h"
#include "view/ui/gem/add/GemAddPanel.h"
#include "view/ui/gem/compound/GemCompoundPanel.h"
#include "view/ui/gem/find/GemFindPanel.h"

namespace {

constexpr int kPrivilege = 1001;
// The help and the mining's privilege icon stand left in the band beside the tabs, well clear of the close: beside the
// close stands the tutorial's bubble for the way back to the city, and below it the disciple row, whose five boxes of a
// full line-up reach the close's corner.
constexpr Point kHelpAt{600, 1};
constexpr Point kPrivilegeAt{540, 8};
constexpr double kPrivilegeScale = 0.7;
constexpr Point kBottomStrip{0, 574};
constexpr double kTabY = 6;
constexpr double kTabX[] = {30, 200, 370};
constexpr int kGuide = 2031;
constexpr int kPointAddTab = 203107;
constexpr int kPointClose = 203109;
constexpr Point kAddTabArrow{150, 30};
constexpr Point kCloseArrow{8, 38};  // Inside the round button: at its edge the arrow took no tap.

}  // namespace

std::string GemUI::firstTab(const std::string& jumpKey) {
  if (jumpKey == "baoshi_hecheng") return kCompound;
  if (jumpKey == "baoshi_xiangqian") return kAdd;
  return kFind;
}

void GemUI::onShow(const Value& data) {
  initUI();
  setOpenHelp(true, [] { make<HelpAlert>("assets/images/ui/gemUI/help.png", 890, 610); });
  btn_help->setPosition(kHelpAt);
  jump_ = InfoSystemJump::fromData(data);
  loadSheet("assets/images/ui/gemUI/gemUI", [this] { build(); });
}

void GemUI::build() {
  addPicture(kBottomStrip, sheet_, "bg_ui_bottom");
  tequanIcon_ = addAt<TequanIcon>(kPrivilegeAt, kPrivilege, true);
  tequanIcon_->setScale(kPrivilegeScale);
  page_ = add<RSprite>(true);
  tabs_ = add<RTabListPanel>([this](const std::string& type) { switchTo(type); });
  const char* words[] = {kFind, kCompound, kAdd};
  for (int index = 0; const char* word : words) {
    tabs_->addSheetTab(sheet_, concat("tab_", word, "_"), word, kTabX[index++], kTabY);
  }
  const std::string first = firstTab(jump_ ? jump_->key : "");
  tabs_->selectTabType(first);
  switchTo(first);

  raiseButtons();

  using enum GuideDirection;
  GuideManager::getInstance().registerTargets(*this,
                                              {{tabs_->getTab(kAdd), kGuide, kPointAddTab, kAddTabArrow, Left},
                                               {btn_close, kGuide, kPointClose, kCloseArrow, Right},
                                               {btn_close, 0, GuideSystemData::wayBackPoint, kCloseArrow, Right}});
}

void GemUI::changeType(const std::string& type) {
  if (type == type_ || !tabs_) return;
  tabs_->selectTabType(type);
  switchTo(type);
}

void GemUI::switchTo(const std::string& type) {
  if (type == type_) return;
  type_ = type;
  page_->disposeChildren();
  tequanIcon_->setVisible(false);
  if (type == kCompound) page_->add<GemCompoundPanel>();
  if (type == kAdd) {
    GuideManager::getInstance().done({kPointAddTab});
    page_->add<GemAddPanel>();
  }
  if (type == kFind) {
    tequanIcon_->setVisible(true);
    page_->add<GemFindPanel>();
  }
}

// The window holds its own taps, as a tab's animation plays, rather than lay a cover that shows nothing over them.
void GemUI::showMask(bool value) { setMouseEvent(!value, InputOff::kHeld); }

void GemUI::onBtnClose() {
  if (jump_ && jump_->from) return SystemJumpManager::jump(jump_->from);
  GuideManager::getInstance().done({kPointClose});
  BasicUI::onBtnClose();
}

void GemUI::dispose() {
  GuideManager::getInstance().clear({kPointAddTab, kPointClose});
  BasicUI::dispose();
  tabs_ = nullptr;
  page_ = nullptr;
  tequanIcon_ = nullptr;
  jump_ = nullptr;
  type_.clear();
}
