/*
 * Opens the mail box in steps that wait for one another: the picture sheet loads, then the mail
 * list is fetched, and the panel is built from both.
 */
#include "view/ui/mail/EmailUI.h"

#include "model/UserDataManager.h"
#include "model/mail/InfoEmailPanel.h"
#include "server/PHPServer.h"
#include "view/ui/mail/EmailReceivePanel.h"

void EmailUI::onShow(const Value&) {
  initUI();
  loadSheet("assets/images/ui/email/email", [this] { requestList(); });
}

void EmailUI::requestList() {
  const auto showList = [this](const Value& answer) {
    add<EmailReceivePanel>(sheet_, make<InfoEmailPanel>(answer));
    raiseButtons();
  };
  PHPServer::getInstance().sendData("MsgService.getMsgList", {playerId()}, {.success = guard(showList)});
}
