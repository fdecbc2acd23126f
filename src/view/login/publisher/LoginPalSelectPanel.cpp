/*
 * Lays out the choice between continuing with the stored record and opening the account form. Both
 * buttons share one look, made by a common base that takes its pictures from the host's sheet, so
 * the sheet must be loaded before the page is made. Continuing logs in directly through the
 * account service; the other button only switches the host's page.
 */
#include "view/login/publisher/LoginPalSelectPanel.h"

#include "core/ColorManager.h"
#include "core/Lan.h"
#include "ui/button/PBmpButton.h"
#include "view/login/publisher/ILoginServer.h"

namespace {

constexpr uint32_t kTextContinue = 1181;
constexpr uint32_t kTextOtherAccount = 1182;
constexpr Point kUnderlay{50, 90};
constexpr Point kLeft{100, 155};
constexpr Point kMiddle{250, 155};
constexpr Point kRight{400, 155};

// A large button on a backing, with a caption.
class ChoiceButton : public PBmpButton {
 protected:
  ChoiceButton(const std::string& stem, uint32_t caption, double captionY, Action onClick)
      : PBmpButton(LoginPalPanel::getInstance().bigImages(), stem, std::move(onClick)) {
    // Index 0 puts the backing beneath what the base button has already added.
    setChildIndex(addPicture({-10, -10}, LoginPalPanel::getInstance().bigImages(), "loginSelect/bg_1"), 0);
    addLabel({25, captionY}, Lan::t(caption),
             {.color = ColorManager::TXT_COLOR_WHITE, .width = 170, .align = TextAlign::Center, .wrap = true});
  }
};

class BtnLoginUser : public ChoiceButton {
 public:
  BtnLoginUser()
      : ChoiceButton("loginSelect/bg_login_", kTextOtherAccount, 85,
                     [] { LoginPalPanel::getInstance().show(LoginPalPanel::PANEL_LOGIN); }) {}
};

class BtnLoginContinue : public ChoiceButton {
 public:
  // The click logs in with a copy of the record as it was when the page was made.
  explicit BtnLoginContinue(const ServerItemData& record)
      : ChoiceButton("loginSelect/bg_continue_", kTextContinue, 130, [record] { accountService().login(record); }) {
    addLabel({22, 45}, record.name + "-", {.color = ColorManager::TXT_COLOR_YELLOW, .size = 22});
    // Escaped so that characters such as "<" in the name appear as text.
    addLabel({22, 77}, escapeHtml(record.userName),
             {.color = ColorManager::TXT_COLOR_YELLOW, .size = 22, .width = 175, .align = TextAlign::Right});
  }
};

}  // namespace

LoginPalSelectPanel::LoginPalSelectPanel() {
  LoginPalPanel& host = LoginPalPanel::getInstance();
  addFrame("bg_panel", "loginSelect/title_panel");
  addPicture(kUnderlay, host.bigImages(), "loginSelect/bg_2");

  const ServerItemData record = host.getUserData();
  // Continuing needs a server, a user name and a remembered password; the automatic login flag
  // does not matter here. With both buttons they stand at x = 100 and 400, and a single one takes
  // the midpoint, 250.
  const bool canContinue = !record.name.empty() && !record.userName.empty() && record.isAutoPassword;
  addAt<BtnLoginUser>(canContinue ? kLeft : kMiddle);
  if (canContinue) addAt<BtnLoginContinue>(kRight, record);
}
