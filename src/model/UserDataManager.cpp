/*
 * Holds the live player state and routes changes to it. A login answer replaces fields in bulk
 * through `update`, while single figures go through `updateSingle` or `updateSingleAdd`, which
 * meet in `assign`: it looks up the field by type key, applies the action-point cap, stores the
 * value and raises events. New experience may there ask the server for a level-up, whose answer
 * comes back through `updateSingle`. Amounts registered with `owe` are taken off server figures
 * until a screen has credited them.
 */
#include "model/UserDataManager.h"

#include <algorithm>
#include <variant>

#include "core/Lan.h"
#include "model/tb/IconPath.h"
#include "model/tb/TbResourceManager.h"
#include "model/tb/player/AchievementTb.h"
#include "model/tb/player/LevelTb.h"
#include "server/PHPServer.h"

namespace {

using Model = UserDataManager;

constexpr char SERVICE_USER_AUTOLEVELUP[] = "UserService.levelUpAuto";
constexpr char LIANGONGSERVICE_GETPOWER[] = "LianGongService.getPower";

constexpr int kPhysicalCap = 300;
constexpr int kFirstManualLevel = 19;  // From here on the player asks for each level-up.
constexpr int kExpCapInLevels = 2;
constexpr uint32_t kExpCapText = 1188;

using WholeField = int PlayerState::*;
using RealField = double PlayerState::*;

// One row per type key. The member pointer says which field of the player holds the figure, whole
// or real; `monostate` marks a key that has none. A `nameText` of 0 or an empty `iconFile` means
// there is no name or icon.
struct Resource {
  std::string_view key;
  std::variant<std::monostate, WholeField, RealField> field;
  uint32_t nameText = 0;
  std::string_view iconFile;
};

constexpr Resource kResources[] = {
    {Model::TYPE_EXP, &PlayerState::exp, 1013, ""},
    {Model::TYPE_LEVEL, &PlayerState::level, 1016, ""},
    {Model::TYPE_CREDIT, &PlayerState::credit, 1012, "icon_credit_img.png"},
    {Model::TYPE_SILVER, &PlayerState::silver, 1018, "icon_silver_small.png"},
    {Model::TYPE_WUHUN, &PlayerState::wuhunExp, 1022, "icon_wuhun_img.png"},
    {Model::TYPE_PHYSICAL, &PlayerState::physical, 1017, "icon_physical_img.png"},
    {Model::TYPE_WOOD, &PlayerState::wood, 1021, ""},
    {Model::TYPE_STONE, &PlayerState::stone, 1019, ""},
    {Model::TYPE_IRON, &PlayerState::iron, 1015, ""},
    {Model::TYPE_VIPLEVEL, &PlayerState::vipLevel, 1020, ""},
    {Model::TYPE_GOLD, &PlayerState::gold, 1014, "icon_gold_small.png"},
    {Model::TYPE_SOCIAL, &PlayerState::socialExp, 1023, "icon_social_img.png"},
    {Model::TYPE_MILING, {}, 1197, "icon_miling_img.png"},
    {Model::TYPE_XIAHUN_GREEN, &PlayerState::xiahunGreen, 1146, "icon_green_small.png"},
    {Model::TYPE_XIAHUN_BLUE, &PlayerState::xiahunBlue, 1147, "icon_blue_small.png"},
    {Model::TYPE_XIAHUN_PURPLE, &PlayerState::xiahunPurple, 1148, "icon_purple_small.png"},
    {Model::TYPE_XIAHUN_ORANGE, &PlayerState::xiahunOrange, 1149, "icon_orange_small.png"},
    {Model::TYPE_XIAHUN_RED, &PlayerState::xiahunRed, 9062, "icon_red_small.png"},
    {Model::TYPE_HONOR, {}, 1210, "icon_honor_img.png"},
    {Model::TYPE_SHOUDAN, {}, 0, "icon_shoudan.png"},
    {Model::TYPE_XIHUNFU, {}, 1212, "icon_xihunfu_small.png"},
    {Model::TYPE_YUFENGJIANG, {}, 1213, "icon_yufengjiang_small.png"},
    {Model::TYPE_TANSUOJIFEN, &PlayerState::tansuojifen, 1216, ""},
    {Model::TYPE_TEAMPOWER, &PlayerState::teamPower, 0, ""},
    {Model::TYPE_YIQI, {}, 0, "icon_yiqi.png"},
    {Model::TYPE_RPC, {}, 0, "img_rpc.png"},
    {Model::TYPE_SHIPBG_1, {}, 0, "shipBG1.png"},
    {Model::TYPE_SHIPBG_2, {}, 0, "shipBG2.png"},
    {Model::TYPE_SHIPBUYBG, {}, 0, "buyBG.png"},
    {Model::TYPE_CONVOY_OK, {}, 0, "convoyOK.png"},
    {Model::TYPE_CONVOYTXTBG, {}, 0, "convoyTxtBG.png"},
    {Model::TYPE_CONVOYTOKEN_BLUE, {}, 0, "convoy_token_blue.png"},
    {Model::TYPE_CONVOYTOKEN_PURPLE, {}, 0, "convoy_token_purple.png"},
    {Model::TYPE_XUANTIE, &PlayerState::xuantie, 0, "icon_xuantie.png"},
    {Model::TYPE_PRESTIGE, &PlayerState::prestige, 41024, "mijuan0.png"},
    {Model::TYPE_SCORE, &PlayerState::score, 41025, "miling0.png"},
    {Model::TYPE_TEJIDIAN, &PlayerState::tejidian, 1247, "icon_small_tj.png"},
    {Model::TYPE_XIQUE, {}, 0, "icon_xique.png"},
    {Model::TYPE_HUOYUELING, {}, 0, "icon_huoyueling.png"},
};

// An unknown key yields an empty row, so callers treat it just like a key without field, name or
// icon.
Resource findResource(std::string_view key) {
  const auto found = std::ranges::find(kResources, key, &Resource::key);
  return found == std::end(kResources) ? Resource() : *found;
}

}  // namespace

std::string UserDataManager::getSingleIcon(std::string_view key) {
  const std::string_view file = findResource(key).iconFile;
  return file.empty() ? "" : concat("assets/images/img/", file);
}

std::string UserDataManager::getSingleName(std::string_view key) {
  const uint32_t text = findResource(key).nameText;
  return text == 0 ? "" : Lan::t(text);
}

// `user_info` has to come first: for another player it wipes the whole state, and anything stored
// before it would be lost.
void UserDataManager::update(const Value& answer) {
  if (!answer["user_info"].isNull()) updateUserInfo(answer["user_info"]);
  ports.keepGiftOffers(answer);

  copyColumns(answer, CopyRule::Direct,
              {{"season", season},
               {"guide", guide},
               {"FirstPayStatus", firstPayStatus},
               {"month_reward", month_reward},
               {"kfz_champion_uid", kfz_champion_uid},
               {"kfz_champion_2", kfz_champion_2},
               {"kfz_champion_uid_2", kfz_champion_uid_2},
               {"new_msg", new_msg},
               {"month_card", month_card},
               {"serverpk_url", serverpk_url},
               {"close_invite", close_invite},
               {"close_cd_key", close_cd_key}});
  taiwan_jifen = answer["taiwan_jifen"].toInt() == 1;
  // For these three, 0 leaves the earlier value standing.
  if (const int value = answer["main_scene_type"].toInt()) main_scene_type = value;
  if (const int value = answer["flower_king"].toInt()) flower_king = value;
  if (const int value = answer["kfz_champion"].toInt()) kfz_champion = value;
  copyColumns(answer["story_status"], CopyRule::Direct, {{"story_id", storyID}, {"chapter_id", chapterID}});

  // Both lists are rebuilt by appending, so without clearing, a second login would double their
  // rows.
  right_icon.clear();
  for (const Value& icon : answer["right_icon"]) {
    RightIcon& row = right_icon.emplace_back(RightIcon{icon["type"].toInt(), icon["show_icon"].toInt(), {}});
    for (const Value& opening : icon["time"]) row.time.emplace_back(opening[0].toInt(), opening[1].toString());
  }
  mainCityArr.clear();
  for (const Value& skin : answer["skin_info"]) mainCityArr.push_back({skin["node"].toInt(), skin["skin_id"].toInt()});

  // A fresh object also forgets that the events button has glowed, so it can glow again after this
  // login. The expiry notice is written after the reset, which would erase it.
  infoTips = InfoBubbleTip();
  infoTips.tequan_guoqi = answer["tequan_guoqi"].toString();
  updateInfoTips(answer["tips"]);
}

void UserDataManager::updateUserInfo(const Value& info) {
  if (info.isNull()) return;
  // A `uid` of 0 means that no player is loaded yet. The same id on another server counts as
  // another player: id 7 on server 1 and id 7 on server 2 do not share state.
  const bool isOtherPlayer = uid != 0 && (uid != info["id"].toInt() || sid != info["sid"].toNumber());
  // The cast limits the reset to the `PlayerState` part, so the ports stay connected.
  if (isOtherPlayer) static_cast<PlayerState&>(*this) = {};

  copyColumns(info, CopyRule::Direct,
              {{"id", uid},
               {"sid", sid},
               {"sex", sex},
               {"pt", pid},
               {"exp", exp},
               {"zm_icon_id", iconID},
               {"zm_name", name},
               {"level", level},
               {"title_id", titleID},
               {"credit", credit},
               {"silver", silver},
               {"social_exp", socialExp},
               {"action_exp", wuhunExp},
               {"physical", physical},
               {"wood", wood},
               {"stone", stone},
               {"iron", iron},
               {"vip_level", vipLevel},
               {"gold", gold},
               {"skill_point", tejidian}});
  // The copy above stores the server's raw figure, so the cap is applied here: 340 becomes 300.
  physical = static_cast<int>(kept(TYPE_PHYSICAL, physical));
  if (const int limit = info["physical_max"].toInt(); limit > 0) maxPhysical = limit;
  userStatus = info["user_status"].toInt(userStatus);
  alliance = info["alliance"].toInt(alliance);
  if (!info["alliance_name"].isNull()) allianceName = info["alliance_name"].toString();
  // Without a title, or with one that the table lacks, the name is emptied so that an earlier
  // title does not linger.
  const auto title = titleID > 0 ? getTb<AchievementTb>(titleID) : nullptr;
  achievementName = title ? title->achievement : "";

  // Raised once, after all the fields are in place, so listeners do not see a half-updated player.
  emit(USER_UPDATE_EVENT);
  ports.guideCheck();
  ports.guideJumpLevel();
}

void UserDataManager::updateInfoTips(const Value& tips) {
  infoTips.update(tips);
  // Raised even when `tips` was empty and changed nothing.
  emit(EVENT_UPDATE_TIPS);
}

double UserDataManager::kept(std::string_view key, double value) {
  return key == TYPE_PHYSICAL ? std::min<double>(value, kPhysicalCap) : value;
}

// For figures that come from the server as totals. If it reports 500 silver while 100 is owed, 400
// is stored; the later `updateSingleAdd` of 100 brings it to 500. Calling this with a locally
// computed total would take the owed part off wrongly.
bool UserDataManager::updateSingle(std::string_view key, double value) {
  const auto owed = owed_.find(key);
  return assign(key, owed == owed_.end() ? value : value - owed->second);
}

// The common end of both update paths. It stores the value as given, apart from the cap, and knows
// nothing of owed amounts; `updateSingle` has already taken them off.
bool UserDataManager::assign(std::string_view key, double value) {
  const auto field = findResource(key).field;
  value = kept(key, value);
  if (const auto* whole = std::get_if<WholeField>(&field)) {
    this->** whole = toInt(value);
  } else if (const auto* real = std::get_if<RealField>(&field)) {
    this->** real = value;
  } else {
    return false;
  }

  // The level is already stored here, so listeners and the guide read the new one.
  if (key == TYPE_LEVEL) {
    emit(EVENT_LEVEL_UP);
    ports.guideJumpLevel();
  }
  // When a level-up has been requested, the general event is held back; the answer raises it
  // through its own `updateSingle` calls, with the new level and experience.
  const bool awaitsLevelUp = key == TYPE_EXP && applyExperience();
  if (!awaitsLevelUp) emit(USER_UPDATE_EVENT);
  return true;
}

bool UserDataManager::updateSingleAdd(std::string_view key, double change) {
  // Team power is refused because `getSingle` reads it as 0: adding 50 to a power of 900 would
  // store 50. Other balances use `assign` directly, since a local change must not have the owed
  // amount taken off.
  return key != TYPE_TEAMPOWER && assign(key, getSingle(key) + change);
}

// Amounts for one key add up, and the entry goes when they cancel out: 100, then 50, then -150
// leaves nothing. Stored balances are not touched; only later `updateSingle` calls feel the
// difference.
void UserDataManager::owe(std::string_view key, double amount) {
  const auto owed = owed_.try_emplace(std::string(key), 0).first;
  if ((owed->second += amount) == 0) owed_.erase(owed);
}

// The 0 for a key without a field looks the same as an empty balance.
double UserDataManager::getSingle(std::string_view key) const {
  if (key == TYPE_TEAMPOWER) return 0;  // No balance; its readers take the field.
  const auto field = findResource(key).field;
  if (const auto* whole = std::get_if<WholeField>(&field)) return this->**whole;
  if (const auto* real = std::get_if<RealField>(&field)) return this->**real;
  return 0;
}

// Suppose the level needs 1000. At level 18, 1000 experience sends the request and returns true.
// At level 19 nothing is requested: 1800 stays as it is, while 2500 is cut to 2000 and the prompt
// appears. A level missing from the table leaves the experience alone.
bool UserDataManager::applyExperience() {
  const auto row = getTb<LevelTb>(level);
  if (!row) return false;
  if (exp >= row->need_exp && level < kFirstManualLevel) {
    requestAutoLevelUp();
    return true;
  }
  if (const double cap = double{kExpCapInLevels} * row->need_exp; exp > cap) {
    exp = cap;
    ports.showExpCapPrompt(Lan::t(kExpCapText), "exp_two");
  }
  return false;
}

// The `uid` is remembered with the request, so an answer that arrives after another player has
// been loaded is dropped instead of changing that player's level.
void UserDataManager::requestAutoLevelUp() {
  PHPServer::getInstance().sendData(SERVICE_USER_AUTOLEVELUP, {uid},
                                    {.success = [this, sender = uid](const Value& content) {
                                      if (sender == uid) onLevelUpAnswer(content);
                                    }});
}

void UserDataManager::onLevelUpAnswer(const Value& content) {
  if (!content.toBool()) return;
  if (const Value& user = content["user"]; !user.isNull()) {
    // Level goes before experience, because storing experience checks it against the current
    // level's row. In the other order the new figure would be measured against the old level. If
    // it is enough for the next level too, that check sends another request.
    updateSingle(TYPE_LEVEL, user["level"].toInt());
    updateSingle(TYPE_EXP, user["exp"].toInt());
  }
  ports.showLevelUp(level);
  ports.guideJumpLevel();
}

double UserDataManager::maxLeveExp() const {
  const auto row = getTb<LevelTb>(level);
  return row ? row->need_exp : 0;
}

int UserDataManager::userColor() const { return colorGrade(level); }

// The bounds belong to the higher grade: level 19 gives 2, 20 gives 3, 60 gives 4 and 90 gives 5.
int UserDataManager::colorGrade(int level) {
  if (level < 20) return 2;
  if (level < 60) return 3;
  return level < 90 ? 4 : 5;
}

std::string UserDataManager::icon_url() const { return headIconPath(iconID); }

int UserDataManager::rightIconShowNum() const {
  return static_cast<int>(std::ranges::count_if(right_icon, [](const RightIcon& icon) { return icon.show_icon > 0; }));
}

void UserDataManager::changeName(std::string newName) {
  name = std::move(newName);
  emit(EVENT_CHANGE_NAME);
}

void UserDataManager::changePlayerIconId(std::string id) {
  iconID = std::move(id);
  emit(EVENT_CHANGE_PLAYER_ICON_ID);
}

// Keeps one entry per building: a known node gets its skin replaced, a new one is appended. No
// event is raised, so the caller has to redraw the city itself.
void UserDataManager::changeCityImg(int node, int skinId) {
  const auto found = std::ranges::find(mainCityArr, node, &CitySkin::node);
  if (found == mainCityArr.end()) {
    mainCityArr.push_back({node, skinId});
  } else {
    found->skin_id = skinId;
  }
}

// Changes every icon of that type, and does nothing when there is none. No event is raised here
// either.
void UserDataManager::updateRightIcon(int show, int type) {
  for (RightIcon& icon : right_icon) {
    if (icon.type == type) icon.show_icon = show;
  }
}

void UserDataManager::requestTeamPowerPHP() {
  PHPServer::getInstance().sendData(LIANGONGSERVICE_GETPOWER, {uid},
                                    {.success = [this, sender = uid](const Value& content) {
                                      // Stored like a balance, which raises the general event;
                                      // readers then take `teamPower`, as `getSingle` gives 0 for
                                      // it.
                                      if (sender == uid) updateSingle(TYPE_TEAMPOWER, content["total"].toInt());
                                    }});
}
