/*
 * Takes a link's first word, finds the feature it stands for, tests the player's level and opens
 * the feature with the whole link as its show data. jump handles the scenes around this: it notes
 * the present one on the link's way back and reopens the one a returning link names. route then
 * does the lookup, through the table for most words and by hand for two. Failures end in a
 * floating message or in nothing opened.
 */
#include "view/game/systemJump/SystemJumpManager.h"

#include <algorithm>

#include "core/GameManager.h"
#include "core/Lan.h"
#include "core/scene/ISceneFrame.h"
#include "core/scene/Screens.h"
#include "core/scene/SystemEventManager.h"
#include "model/UserDataManager.h"
#include "model/tb/TbResourceManager.h"
#include "model/tb/player/SystemNumTb.h"
#include "sdk/topUp/BuyGold.h"
#include "ui/alert/RAlert.h"
#include "view/game/FramePorts.h"

namespace SystemJumpManager {
namespace {

constexpr uint32_t kTextUnknownJump = 13035;
constexpr uint32_t kTextLevelNeeded = 13036;

// A row above 0 wins over `level`. With both at 0, as for "shangcheng", the feature is open at
// every level.
struct Route {
  std::string_view word;
  const char* key;
  int row = 0;  // Of t_system_num; without one, `level` counts.
  int level = 0;
};

// Matched by the exact word, first hit first, so a word may stand here only once. "bamai" has no
// row and opens at level 50, while "yunyou" takes its level from row 1007.
constexpr Route kRoutes[] = {
    {"yunyou", GameManager::YUNYOU, 1007},
    {"zhixian", GameManager::FEEDER, 1056},
    {"wulin", GameManager::CHUANGDANG, 1008},
    {"duanzao", GameManager::FORGE, 1014},
    {"qunying", GameManager::RECRUIT, 1401},
    {"cangjing", GameManager::LIBRARY, 1016},
    {"dangpu", GameManager::DIANDANG, 1028},
    {"qianzhuang", GameManager::MONEY_SHOP, 6060},
    {"kezhan", GameManager::HOTEL, 1018},
    {"baoshi", GameManager::GEM, 1402},
    {"yunbiao", GameManager::BIAOJU, 1020},
    {"chongshou", GameManager::PET, 5020},
    {"mingren", GameManager::CELEBRITY_HOUSE, 1002},
    {"bamai", GameManager::BAMAI, 0, 50},
    {"tongmeng", GameManager::ALLIANCEUI, 1006},
    {"huashanzhidian", GameManager::HUASHANTOP, 5030},
    {"huashanlunjian", GameManager::HUASHANLJ, 0, 20},
    {"jingjichang", GameManager::ARENA, 1032},
    {"paoshang", GameManager::VOYAGE, 5040},
    {"shenbing", GameManager::SCENE_SUPERSUIT, 6030},
    {"zhuwei", GameManager::FROMATION, 6020},
    {"qizhen", GameManager::SCENE_QIZHEN_DUIHUAN, 6030},
    {"tongtianta", GameManager::PAGODA, 5080},
    {"shangcheng", GameManager::NEW_MARKET},
    {"xiangyang", GameManager::XIANGYANGKILL, 1034},
    {"wanshougu", GameManager::ANIMALVALLEY, 5010},
    {"yaowangyuan", GameManager::HOSPITAL, 6000},
    {"chengjiu", GameManager::ACHIEVEMENT_MAIN, 6050},
    {"duorenfuben", GameManager::SCENE_TEAMINSTANCE, 0, 80},
    {"jiumei", GameManager::SCENE_RECUEGIRLS, 7000},
    {"dizi", GameManager::DIZI, 1001},
    {"beibao", GameManager::PACK, 1005},
    {"wulinyouxue", GameManager::WUYINYOUXUE, 5050},
};

// The callback holds the record until it runs and then follows the way back, if there is one. The
// record is null when the show data was of another kind.
void openTopUp(const Ref<InfoSystemJump>& record) {
  BuyGold::open([record] {
    if (record && record->from) jump(record->from);
  });
}

void route(const std::string& word, const Value& data) {
  SystemEventManager& opener = SystemEventManager::getInstance();
  // These two have no entry in the table, so no level is asked for them.
  if (word == "chongzhi" || word == "huodong") {
    opener.show("");
    return word == "chongzhi" ? openTopUp(InfoSystemJump::fromData(data)) : FramePorts::openEvents(data);
  }
  const auto found = std::ranges::find(kRoutes, word, &Route::word);
  // The word comes out of the link, so its markup characters are escaped before it joins the
  // message.
  if (found == std::end(kRoutes)) return RAlert::floatMsg(Lan::t(kTextUnknownJump) + escapeHtml(word));
  // level() has already told the player what is needed, so there is nothing more to say here.
  if (!level(found->row, found->level)) return;
  // A member goes to the alliance's own page and anyone else to the general one, both behind the
  // same level.
  const bool toOwnAlliance = word == "tongmeng" && UserDataManager::getInstance().alliance > 0;
  opener.show(toOwnAlliance ? GameManager::ALLIANCE_INFO_UI : found->key, data);
}

}  // namespace

void jump(const Ref<InfoSystemJump>& record) {
  if (!record || record->key.empty()) return RAlert::floatMsg(Lan::t(kTextUnknownJump) + "null");
  // Reopening a scene closes the feature that may be the record's only holder.
  const Ref<InfoSystemJump> held = record;
  // Must come before any scene opens, as sceneType() would then no longer name the one the player
  // is leaving.
  if (held->from && GameManager::game) held->from->fromSceneType = GameManager::game->sceneType();
  // Empty on a fresh link, which opens its feature over the present scene; filled on a link that
  // an earlier jump stamped as its way back.
  if (!held->fromSceneType.empty()) Screens::open(held->fromSceneType);
  route(held->word(0), held->toData());
}

std::string getKeyPrefix(Arg<const InfoSystemJump> record, int count) {
  if (!record) return {};
  std::vector<std::string> words = split(record->key, "_");
  // The clamp lets any count through: of "baoshi_hecheng", 1 keeps "baoshi", 5 keeps both words
  // and -1 none.
  words.resize(std::clamp<int>(count, 0, words.size()));
  return join(words, "_");
}

bool level(int rowId, int openingLevel) {
  if (rowId > 0) {
    const auto feature = getTb<SystemNumTb>(rowId);
    if (!feature) return false;
    // The table's level replaces the argument, which counts only for row 0.
    openingLevel = feature->needLevel;
  }
  // The needed level itself is enough: a feature at 50 opens for a player at 50.
  if (openingLevel <= UserDataManager::getInstance().level) return true;
  RAlert::floatMsg(Lan::t(kTextLevelNeeded, openingLevel));
  return false;
}

}  // namespace SystemJumpManager
