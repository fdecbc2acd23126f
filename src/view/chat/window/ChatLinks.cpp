/*
 * Splits the target of a tapped chat link at its first colon into a kind and its fields, then runs
 * the action for that kind. Player and skill links share one reader for "name|id", while item and
 * team links have their own formats. The player menu keeps a copy of the name and id in its
 * entries, because they run later, when the link text may be gone.
 */
#include "view/chat/window/ChatLinks.h"

#include "core/Lan.h"
#include "model/UserDataManager.h"
#include "model/tb/TbResourceManager.h"
#include "model/tb/skill/SkillTb.h"
#include "sdk/topUp/BuyGold.h"
#include "ui/alert/RAlert.h"
#include "ui/tips/RTips.h"
#include "ui/tips/TipsManager.h"
#include "ui/tips/item/TipsMatter.h"
#include "ui/tips/skill/SkillTipsData.h"
#include "view/chat/ChatBox.h"
#include "view/chat/ChatPorts.h"
#include "view/chat/ChatText.h"
#include "view/chat/window/Blacklist.h"
#include "view/ui/playerCard/PlayerMenu.h"

namespace {

constexpr uint32_t kTextBlacklisted = 1193;
constexpr uint32_t kTextNotYourself = 1218;

struct NameAndId {
  std::string name;
  int id = 0;
};

// The name may hold any character, so the id is what follows the last bar.
NameAndId readNameAndId(const std::string& fields) {
  // "a|b|12" gives the name "a|b" and the id 12. Without a bar the whole text is the name and the
  // id stays 0.
  const size_t bar = fields.rfind('|');
  if (bar == std::string::npos) return {fields};
  return {fields.substr(0, bar), toInt(fields.substr(bar + 1))};
}

void blacklist(const NameAndId& player) {
  if (player.id == playerId()) return RAlert::floatMsg(Lan::t(kTextNotYourself));
  Blacklist::getInstance().add(player.name, player.id);
  // The list takes the name as it is; only the message needs it escaped.
  RAlert::floatMsg(Lan::t(kTextBlacklisted, escapeHtml(player.name)));
}

void openPlayerMenu(const NameAndId& player) {
  const auto menu = make<PlayerMenu>();
  menu->addCardEntry(player.id);
  menu->addClosingEntry("sl", [player] { ChatBox::getInstance().privatelyUser(player.name, player.id); });
  menu->addClosingEntry("hmd", [player] { blacklist(player); });
  menu->addFriendEntry(player.id);
  if (UserDataManager::getInstance().infoTips.is_give_flower >= 1) {
    menu->addEntry("sendFlowerBtn", [player] { ChatPorts::giveFlowers(player.name); });
  }
  menu->open();
}

void showItemTip(const std::string& fields, int listRadix) {
  const auto item = ChatText::linkedItem(fields, listRadix);
  if (item) TipsManager::getInstance().showTipsByFun([item] { return BasicTips::open<TipsMatter>(item); });
}

void showSkillTip(int id) {
  if (const auto skill = getTb<SkillTb>(id)) RTips::getInstance().show(make<SkillTipsData>(skill));
}

void joinTeam(const std::string& fields) {
  // The order of the fields in the link.
  enum Field { kSender, kTeam, kHasPassword, kGroup, kFieldCount };
  std::vector<int> field = splitInts(fields, ":");
  // Pads a short link with zeros so that every index below exists: "5:9" joins team 9 with no
  // password and group 0.
  field.resize(kFieldCount);
  ChatPorts::joinTeam(field[kTeam], field[kHasPassword] != 0, field[kGroup]);
  ChatBox::getInstance().close();
}

}  // namespace

void followChatLink(const std::string& link) {
  // Later colons belong to the fields: "@zd:5:9:0:2" gives the kind "@zd" and the fields
  // "5:9:0:2".
  const size_t colon = link.find(':');
  if (colon == std::string::npos) return;
  const std::string kind = link.substr(0, colon);
  const std::string fields = link.substr(colon + 1);

  if (kind == "@user") openPlayerMenu(readNameAndId(fields));
  if (kind == "@open" && fields == "gold") BuyGold::open();
  if (kind == "@TIPS") showItemTip(fields, 10);
  // Differs from "@TIPS" only in the radix, which has to match the one the link was written with.
  if (kind == "@TIPS2") showItemTip(fields, 36);
  if (kind == "@skill") showSkillTip(readNameAndId(fields).id);
  if (kind == "@zd") joinTeam(fields);
}
