/*
 * Asks the player for a store review when the experience bar is full and the edition has an offer
 * for the level. Each edition has its own function, which returns whether the matter is settled,
 * and consider() keeps that answer in the user data. A false answer leaves the offer open for a
 * later call.
 */
#include "view/game/bars/top/ReviewOffer.h"

#include "core/ConfigManager.h"
#include "core/Editions.h"
#include "core/Lan.h"
#include "core/rtools/Format.h"
#include "model/UserDataManager.h"
#include "model/rtools/Markup.h"
#include "platform/device/Device.h"
#include "sdk/logo/WindowsShow.h"
#include "server/PHPServer.h"
#include "ui/alert/RAlert.h"
#include "ui/award/CAwardShow.h"

namespace {

constexpr char kClaimReward[] = "ActivityService.jifenReward";
constexpr uint32_t kTextAskForReview = 1162;
constexpr int kIosChannelEdition = 7;
constexpr int kAndroidChannelEdition = 8;

// The last of the rows [edition, variant, address, ...] that is meant for this client, or undefined.
Value findRow(const Value& rows, int variant) {
  // The loop does not stop at a match, so a later row overrides an earlier one. Without a match
  // the result stays undefined.
  Value found;
  for (const Value& row : rows) {
    if (row[0].toInt() == ConfigManager::APP_type && row[1].toInt() == variant) found = row;
  }
  return found;
}

// Nothing is sent unless the player confirms. The claim goes out before the address is opened,
// which may take the player out of the app.
void offer(const std::string& html, const std::string& address, int kind) {
  RAlert::confirm(html, [address, kind] {
    PHPServer::getInstance().sendData(kClaimReward, {playerId(), kind},
                                      {.success = [](const Value& content) { CAwardShow::show(content["drop"]); }});
    Device::openUrl(address);
  });
}

// Each of these three tells whether the offer is now settled.
bool offerInTaiwan(int level) {
  if (level < 25) return false;
  RAlert::confirm(RTools::changeToHtmlTxt(Lan::t(kTextAskForReview)), [] {
    PHPServer::getInstance().sendData(kClaimReward, {playerId()});
    Device::openUrl("itms-apps://" + ConfigManager::tw_itms_apps);
  });
  // Showing the question settles the offer, whatever the player answers.
  return true;
}

bool offerInKorea(int level) {
  const Value rows = WindowsShow::data["korea_pinglun_info"];
  // The level has to be one of these exactly: a full bar at level 6 returns false, and the offer
  // can still come at 10.
  if (!RTools::contrastToInt(level, {3, 5, 10, 20}) || rows.isNull()) return false;
  const Value row = findRow(rows, ConfigManager::koear_terrace);
  offer(RTools::changeToHtmlTxt(row[3].toString()), row[2].toString(), ConfigManager::koear_terrace);
  return true;
}

bool offerInChannel(int level, int kind) {
  const Value& info = ConfigManager::Ad_pinglun_info;
  if (!RTools::contrastToInt(level, {25, 35, 45}) || info.isNull()) return false;
  const std::string text = info[0].toInt() == 1
                               ? concat("江湖传说，在Velmora中每个人", level,
                                        "级的时候，会弹出一句话，只要给评价的话，就有银子、武魂拿。我今天", level,
                                        "级了，我要和小伙伴一起去评论！")
                               : "";
  const std::string address = findRow(info, ConfigManager::brenlo_small_type)[2].toString();
  // A variant without an address gets no question, yet the offer counts as settled.
  if (!address.empty()) offer(text, address, kind);
  return true;
}

bool makeOffer(int level) {
  switch (ConfigManager::APP_type) {
    case kTaiwanEdition: return offerInTaiwan(level);
    case kKoreanEdition: return offerInKorea(level);
    // The last argument goes to the server with the claim and tells the two channel editions
    // apart; the Korean offer sends its terrace there.
    case kIosChannelEdition: return offerInChannel(level, 100);
    case kAndroidChannelEdition: return offerInChannel(level, 200);
    default: return false;
  }
}

}  // namespace

void ReviewOffer::consider() {
  UserDataManager& player = UserDataManager::getInstance();
  // Since the result is stored, a full bar at level 26 in a channel edition leaves the flag false
  // and the next call tries again, while a true result ends the asking.
  if (!player.taiwan_jifen && player.exp >= player.maxLeveExp()) player.taiwan_jifen = makeOffer(player.level);
}
