/*
 * Builds the settings panel once its picture sheet has loaded: rows for the account, the server,
 * the player's invite code and the inviter, with a line of switches below. The edition in
 * ConfigManager::APP_type decides which account and invite buttons appear, and for some editions
 * the channel adapter fills the account row itself. The invite rows start empty, and showInvites
 * fills them when the server answers. A changed switch takes effect at once through PlayerSwitches
 * and is then written to the stored settings.
 */
#include "view/ui/setting/Setting.h"

#include "core/ColorManager.h"
#include "core/ConfigManager.h"
#include "core/Editions.h"
#include "core/GameManager.h"
#include "core/Lan.h"
#include "core/Settings.h"
#include "core/channel/ChainAdSdkManager.h"
#include "core/rtools/Format.h"
#include "core/sound/SoundManager.h"
#include "core/storage/UserFile.h"
#include "model/UserDataManager.h"
#include "platform/base/Loop.h"
#include "platform/data/Encoding.h"
#include "platform/device/Device.h"
#include "platform/text/TextField.h"
#include "sdk/share/WeiboShow.h"
#include "server/PHPServer.h"
#include "ui/alert/RAlert.h"
#include "ui/button/ButClass.h"
#include "ui/button/PBmpButton.h"
#include "ui/checkBox/RBmpCheckBox.h"
#include "ui/grid9/GridBitmapShape.h"
#include "ui/sheet/DialogSheet.h"
#include "ui/tips/CTips.h"
#include "view/GameScene.h"
#include "view/guide/GuideManager.h"
#include "view/login/account/UserManagement.h"
#include "view/ui/setting/PlayerSwitches.h"
#include "view/ui/setting/SettingCodeEdit.h"

namespace {

constexpr uint32_t kTextLogOut = 1163;
constexpr uint32_t kTextUnboundWarning = 1192;
constexpr uint32_t kTextPlayerInfo = 1194;
constexpr uint32_t kTextNoInviter = 14004;
constexpr uint32_t kTextInvitation = 14008;
constexpr const char* kHighlight = ColorManager::HTML_COLOR_YELLOW;

constexpr int kWidth = 940;
constexpr int kHeight = 590;
constexpr Rect kFirstRow{25, 66, 890, 80};
constexpr double kRowPitch = 88;
constexpr Point kCaption{24, 18};
constexpr Point kValue{220, 23};
constexpr LabelStyle kValueStyle{.color = ColorManager::TXT_COLOR_BLACK, .size = 26};
constexpr Point kRightmostButton{755, 15};
constexpr double kButtonPitch = 130;
constexpr Point kHelpInSlot{68, 0};
constexpr int kHelpWidth = 480;
constexpr Point kFirstSwitch{130, 424};
constexpr double kSwitchPitch = 190;

constexpr int kGuide = 2029;
constexpr int kFirstGuidePoint = 202902;
constexpr int kLastGuidePoint = 202908;
constexpr char kOldAccountFile[] = "user.data";

// Ties a checkbox to its pictures, to the ServerData field that stores it and to the function that
// applies it, so one loop can build the whole line of switches.
struct Switch {
  const char* pictures;
  bool ServerData::* field;
  void (*apply)(bool on);
};

// The sound is played after the switch is set, so it is played under the new setting; in the other
// order, switching sounds on would play it while they were still off.
void setSoundsAudibly(bool on) {
  PlayerSwitches::setSounds(on);
  SoundManager::getInstance().playTexiaoSound("hotel_silver");
}

constexpr Switch kSwitches[] = {
    {"yy", &ServerData::music, PlayerSwitches::setMusic},
    {"xx", &ServerData::sound, setSoundsAudibly},
    {"tx", &ServerData::skillShow, PlayerSwitches::setSkillAnimations},
    {"cj", &ServerData::sceneEffect, PlayerSwitches::setSceneEffects},
};

// SDKManager has to be set before the panel is built, since the server row asks the adapter in any
// edition.
IChainAdSdkManager& adapter() { return *ChainAdSdkManager::SDKManager; }

// Slot 0 is the rightmost place and higher slots lie further left: slot 0 gives x 755, slot 1
// gives 755 - 130 = 625.
Point slotPlace(int slot) { return kRightmostButton - Point(slot * kButtonPitch, 0); }

Action showAccountScreen(std::string_view type) {
  return [type] { GameManager::windowLayer->add<UserManagement>()->show(type); };
}

void selectAccount() { GameScene::current()->userSelectAccount(); }

void askToLogOut() {
  RAlert::confirm(Lan::t(kTextLogOut), [] { GameManager::game->fun_log_out(); });
}

void showPlayerInfo() {
  RAlert::show(Lan::t(kTextPlayerInfo, escapeHtml(UserFile::getFile(kOldAccountFile)["user"].toString())));
}

}  // namespace

// The callback holds a reference to the panel, which keeps it alive while the pictures load and
// nothing displays it yet.
void Setting::open() {
  const auto panel = make<Setting>();
  panel->bigImages = DialogSheet::open(*panel, "assets/images/ui/Login/setting", [panel] { panel->build(); });
}

Setting::Setting() : RSprite(true) {}

void Setting::build() {
  PHPServer::getInstance().sendData("InviteService.getMyCode", {playerId()},
                                    {.success = guard([this](const Value& content) { showInvites(content); })});
  createAccountRow();
  createServerRow();
  createInviteRows();
  createSwitches();
  dialog_ = PAlertPanel::showUIPanel(this, kWidth, kHeight);
  dialog_->setTitle(bigImages->getBitmap("settitle"));

  std::vector<InfoGuideSingleData> points;
  // Both ends count, so this makes seven points, 202902 to 202908.
  for (int point = kFirstGuidePoint; point <= kLastGuidePoint; ++point) points.push_back({nullptr, kGuide, point});
  GuideManager::getInstance().registerTargets(*this, points);
}

// The dialog is held weakly, so closing before it is shown or after it has gone does nothing.
void Setting::close() {
  if (dialog_) dialog_->forceClose();
}

// Wraps a button's action so that the panel is closed before the action opens a screen, a page or
// a question of its own.
Action Setting::thenClose(Action action) {
  return [this, action] {
    close();
    action();
  };
}

// Rows are 80 high at a pitch of 88, which leaves a gap of 8. Row 3 starts at 66 + 3 * 88 = 330
// and ends at 410, just above the switches at 424.
Ref<RSprite> Setting::addRow(int index, const std::string& caption) {
  const auto row = addAt<RSprite>(kFirstRow.topLeft() + Point(0, index * kRowPitch), true);
  row->add<GridBitmapShape>(bigImages->getBitmapData("条九宫格"), kFirstRow.size(), Padding(2, 1));
  row->addPicture(kCaption, bigImages, caption);
  return row;
}

Ref<RButton> Setting::addButton(RSprite& row, int slot, const std::string& stem, Action onClick) {
  return row.addAt<PBmpButton>(slotPlace(slot), bigImages, stem, std::move(onClick));
}

// Unlike addButton, this takes its two pictures from separate files instead of the panel's sheet,
// and it adds thenClose itself, so callers pass the bare action.
void Setting::addPackagedButton(RSprite& row, Point place, const std::string& stem, Action onClick) {
  row.addAt<RLoaderButton>(place, StatePaths{stem + "1.png", stem + "2.png"}, thenClose(std::move(onClick)));
}

Ref<RSprite> Setting::addHelp(RSprite& row, int slot, const std::string& html) {
  const auto help = row.addAt<RSprite>(slotPlace(slot) + kHelpInSlot, true);
  help->addPicture({}, bigImages, "help");
  CTips::bindingTxt(help, html, kHelpWidth);
  return help;
}

void Setting::createAccountRow() {
  const int edition = ConfigManager::APP_type;
  const ServerItemData account = UserFile::getUserData();
  const auto row = addRow(0, "dqzh");
  // The account name gives way to the role name when no account is stored, and in the Korean
  // edition whatever is stored.
  const bool showsRoleName = account.user.empty() || edition == kKoreanEdition;
  row->addLabel(kValue, escapeHtml(showsRoleName ? UserDataManager::getInstance().name : account.user), kValueStyle);

  if (edition == kQ7Edition) {
    addButton(*row, 0, "else/Q7zx", thenClose([] { adapter().userEnter(); }));
  } else if (edition == kKoreanEdition) {
    // With this flag set the row keeps its name label and gets no buttons.
    if (ConfigManager::login_korea_youke == 1) return;
    addPackagedButton(*row, slotPlace(0), "logo_korea/kf0",
                      [] { Device::openUrl(ConfigManager::settings().helpPage); });
    addPackagedButton(*row, slotPlace(1), "logo_korea/loginout", askToLogOut);
  } else if (RTools::contrastToInt(edition, {4, 7, 8, 9, 10, 11})) {
    // The adapter gets the sheet and the row and adds the account controls for these editions.
    adapter().settingUserInfo(*bigImages, *row);
  } else {
    // A non-zero editUserNUM is what counts as a bound account here.
    createOwnAccountButtons(*row, account.editUserNUM != 0);
    if (edition == 0 && UserFile::hasFile(kOldAccountFile)) {
      addPackagedButton(*row, {0, -48}, "img_assets_loading_tw/player_info_", showPlayerInfo);
    }
  }
}

// A bound account can be switched at once or have its password edited. An unbound one is offered
// binding in the first slot, and switching asks for confirmation first.
void Setting::createOwnAccountButtons(RSprite& row, bool isBound) {
  if (isBound) {
    addButton(row, 0, "else/but_qh", thenClose(selectAccount));
    addButton(row, 1, "xgmm", thenClose(showAccountScreen(UserManagement::kEditPassword)));
  } else {
    addButton(row, 0, "else/but_bd", thenClose(showAccountScreen(UserManagement::kEditUser)));
    addButton(row, 1, "else/but_qh", thenClose([] { RAlert::confirm(Lan::t(kTextUnboundWarning), selectAccount); }));
  }
}

void Setting::createServerRow() {
  const auto row = addRow(1, "dqf");
  row->addLabel(kValue, UserFile::getUserData().name, kValueStyle);
  if (adapter().isGameSelectServerList()) {
    addButton(*row, 0, "else/but_qh", thenClose([] { GameScene::current()->userSelectServerList(); }));
  }
}

void Setting::createInviteRows() {
  const auto codeRow = addRow(2, "wdyqm");
  myCodeText_ = codeRow->addLabel(kValue, "", kValueStyle);
  const bool canInvite = !isEdition({5, 7, 8, 13});
  if (canInvite) addButton(*codeRow, 0, "yqwj", [this] { invite(); });
  // Without the invite button, the help mark moves into the free slot 0.
  addHelp(*codeRow, canInvite ? 1 : 0,
          Lan::t(14005, kHighlight) + Lan::t(14006) + Lan::t(14007, kHighlight));  // On inviting.

  const auto inviterRow = addRow(3, "wdyqr");
  inviterText_ = inviterRow->addLabel(kValue, "", kValueStyle);
  accept_ = addButton(*inviterRow, 0, "jsyq", [this] {
    SettingCodeEdit::open(guard([this](const std::string& inviter) { setMyCode(inviter); }));
  });
  // Hidden until the server has answered, because only then is it known whether the player already
  // has an inviter; setMyCode shows it if not.
  accept_->setVisible(false);
  inviterHelp_ =
      addHelp(*inviterRow, 1, Lan::t(14009, kHighlight) + Lan::t(14010) + Lan::t(14011));  // On being invited.

  // With invitations closed, the rows are hidden but still created, since the server's answer
  // writes into their labels and button in any case.
  for (const auto& row : {codeRow, inviterRow}) row->setVisible(UserDataManager::getInstance().close_invite != 1);
}

void Setting::createSwitches() {
  const ServerData stored = UserFile::getSetting();
  Point place = kFirstSwitch;
  for (const Switch& entry : kSwitches) {
    const auto box = addAt<RBmpCheckBox>(place, bigImages->getBitmapData(concat(entry.pictures, 2)),
                                         bigImages->getBitmapData(concat(entry.pictures, 1)));
    // The stored state is set before the listener is attached, so filling in the box cannot run
    // the handler below and save the settings again.
    box->setSelected(stored.*entry.field);
    listen(box, RCheckBox::CHANGE_EVENT, [entry, box] {
      entry.apply(box->selected());
      // The record is read afresh for each change instead of reusing `stored`. If music is
      // switched off and then sound, the second save would otherwise write the old music value
      // back.
      ServerData record = UserFile::getSetting();
      record.*entry.field = box->selected();
      UserFile::saveSetting(record);
    });
    place.x += kSwitchPitch;
  }
}

// Keeps the code and the count for invite(), which needs them when its button is pressed later. An
// empty "bind" means that no inviter is bound yet.
void Setting::showInvites(const Value& content) {
  myCode_ = content["code"].toString();
  boundCount_ = content["bind_num"].toInt();
  myCodeText_->setText(myCode_);
  setMyCode(content["bind"].toString());
}

// Runs for the server's first answer and again after a code has been entered. The help mark
// follows the button: beside it in slot 1 at x 625 + 68 = 693, or in slot 0 at 755 + 68 = 823 once
// the button is hidden.
void Setting::setMyCode(const std::string& inviter) {
  // The code is shown as HTML and so has to be escaped, while the language text goes in as it is.
  inviterText_->setHtml(inviter.empty() ? Lan::t(kTextNoInviter) : escapeHtml(inviter));
  accept_->setVisible(inviter.empty());
  inviterHelp_->setPosition(slotPlace(inviter.empty() ? 1 : 0) + kHelpInSlot);
}

void Setting::invite() const {
  if (ConfigManager::APP_type == kKoreanEdition) {
    Device::openUrl(
        withQuery(ConfigManager::settings().invitePage, {{"invitation", myCode_}, {"count", concat(boundCount_)}}));
  } else {
    WeiboShow::open("", {.text = Lan::t(kTextInvitation, myCode_, ConfigManager::WeiboURL)});
  }
}
