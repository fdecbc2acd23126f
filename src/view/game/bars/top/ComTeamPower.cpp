/*
 * Shows the team power from the shared user data as a label or as drawn digits; one of the two is
 * created, and the other methods choose by whether text_ is set.
 */
#include "view/game/bars/top/ComTeamPower.h"

#include "core/rtools/Format.h"
#include "model/UserDataManager.h"
#include "server/NetSocket.h"
#include "ui/digits/CBmpNumEasy.h"

ComTeamPower::ComTeamPower(bool isTxt, uint32_t color) {
  if (isTxt) {
    text_ = addLabel({}, "", {.color = color, .bold = true});
  } else {
    digits_ = add<CBmpNumEasy>(0, static_cast<int>(color));
  }
  showPower();
  listen(UserDataManager::getInstance(), UserDataManager::USER_UPDATE_EVENT, [this] { showPower(); });
  NetSocket::onCommand(*this, "user_fight_power", [this](const Value& message) {
    // The pushed value is stored first, because showPower() reads the shared data and not the
    // message.
    UserDataManager::getInstance().teamPower = message["content"].toInt();
    showPower();
  });
}

void ComTeamPower::showPower() {
  const std::string power = RTools::numToWan(UserDataManager::getInstance().teamPower);
  text_ ? text_->setText(power) : digits_->update(power);
}

std::string ComTeamPower::shown() const { return text_ ? text_->text() : digits_->text(); }
