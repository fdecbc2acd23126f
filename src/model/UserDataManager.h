// The player model: mirrors what the server says of the player and tells the screens of changes. Its one rule of its
// own is the automatic level-up of the first levels, and the experience cap after them.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "model/PlayerState.h"
#include "platform/base/Object.h"
#include "platform/base/Port.h"
#include "platform/data/Value.h"

class UserDataManager : public Object, public PlayerState {
 public:
  static constexpr EventType<> USER_UPDATE_EVENT{"user_update_event"};
  static constexpr EventType<> EVENT_LEVEL_UP{"event_level_up"};
  static constexpr EventType<> EVENT_UPDATE_TIPS{"event_update_tips"};
  static constexpr EventType<> EVENT_CHANGE_NAME{"event_change_name"};
  static constexpr EventType<> EVENT_CHANGE_PLAYER_ICON_ID{"event_change_player_icon_id"};

  // Type keys name a balance or a resource. Some have only a name or an icon, and no field.
  static constexpr char TYPE_EXP[] = "type_exp";
  static constexpr char TYPE_LEVEL[] = "type_level";
  static constexpr char TYPE_CREDIT[] = "type_credit";
  static constexpr char TYPE_SILVER[] = "type_silver";
  static constexpr char TYPE_WUHUN[] = "type_wuhun";
  static constexpr char TYPE_PHYSICAL[] = "type_physical";
  static constexpr char TYPE_WOOD[] = "type_wood";
  static constexpr char TYPE_STONE[] = "type_stone";
  static constexpr char TYPE_IRON[] = "type_iron";
  static constexpr char TYPE_VIPLEVEL[] = "type_vipLevel";
  static constexpr char TYPE_GOLD[] = "type_gold";
  static constexpr char TYPE_SOCIAL[] = "type_social";
  static constexpr char TYPE_MILING[] = "type_miling";
  static constexpr char TYPE_XIAHUN_GREEN[] = "type_xiahun_green";
  static constexpr char TYPE_XIAHUN_BLUE[] = "type_xiahun_blue";
  static constexpr char TYPE_XIAHUN_PURPLE[] = "type_xiahun_purple";
  static constexpr char TYPE_XIAHUN_ORANGE[] = "type_xiahun_orange";
  static constexpr char TYPE_XIAHUN_RED[] = "type_xiahun_red";
  static constexpr char TYPE_HONOR[] = "type_honor";
  static constexpr char TYPE_SHOUDAN[] = "type_shoudan";
  static constexpr char TYPE_XIHUNFU[] = "type_xihunfu";
  static constexpr char TYPE_YUFENGJIANG[] = "type_yufengjiang";
  static constexpr char TYPE_TANSUOJIFEN[] = "type_tansuojifen";
  static constexpr char TYPE_TEAMPOWER[] = "type_teampower";
  static constexpr char TYPE_YIQI[] = "type_yiqi";
  static constexpr char TYPE_RPC[] = "type_rpc";
  static constexpr char TYPE_SHIPBG_1[] = "type_shipbg1";
  static constexpr char TYPE_SHIPBG_2[] = "type_shipbg2";
  static constexpr char TYPE_SHIPBUYBG[] = "type_shipbuybg";
  static constexpr char TYPE_CONVOY_OK[] = "type_convoy_ok";
  static constexpr char TYPE_CONVOYTXTBG[] = "TYPE_convoyTxtBG";
  static constexpr char TYPE_CONVOYTOKEN_BLUE[] = "TYPE_CONVOYTOKEN_BLUE";
  static constexpr char TYPE_CONVOYTOKEN_PURPLE[] = "TYPE_CONVOYTOKEN_PURPLE";
  static constexpr char TYPE_XUANTIE[] = "type_xuantie";
  static constexpr char TYPE_PRESTIGE[] = "TYPE_PRESTIGE";
  static constexpr char TYPE_SCORE[] = "TYPE_SCORE";
  static constexpr char TYPE_TEJIDIAN[] = "type_tejidian";
  static constexpr char TYPE_XIQUE[] = "type_xique";
  static constexpr char TYPE_HUOYUELING[] = "type_huoyueling";

  // What the model needs of the screens.
  struct Ports {
    Port<void()> guideCheck;  // Both do nothing until the tutorial has started.
    Port<void()> guideJumpLevel;
    Port<void(const Value& loginAnswer)> keepGiftOffers;
    Port<void(int level)> showLevelUp;
    Port<void(const std::string& text, const std::string& dontAskKey)> showExpCapPrompt;
  };

  static UserDataManager& getInstance() { return singleton<UserDataManager>(); }

  // The icon path and the name of a type key; empty where it has none.
  static std::string getSingleIcon(std::string_view key);
  static std::string getSingleName(std::string_view key);
  // The quality colour of the name of a player of that level.
  static int colorGrade(int level);
  // A figure of that type key as the model keeps it: action points stop at their cap, whatever the server holds.
  static double kept(std::string_view key, double value);

  // Takes the answer of the login. Another player or server starts from a clean state.
  void update(const Value& answer);
  void updateUserInfo(const Value& info);
  void updateInfoTips(const Value& tips);

  // False, and no event, for a key without a field.
  bool updateSingle(std::string_view key, double value);
  bool updateSingleAdd(std::string_view key, double change);
  double getSingle(std::string_view key) const;
  // What a screen has yet to credit of a balance that the server has booked already, as an award whose pop-up waits
  // for its cards to turn: a figure that an answer sets meanwhile leaves it out, so that the credit to come books it
  // once. A negative amount gives back what was owed.
  void owe(std::string_view key, double amount);

  double maxLeveExp() const;  // The experience that this level needs; 0 when the table lacks the level.
  int userColor() const;      // The colour grade of the player's name.
  std::string icon_url() const;
  int rightIconShowNum() const;

  void changeName(std::string newName);
  void changePlayerIconId(std::string id);
  void changeCityImg(int node, int skinId);
  void updateRightIcon(int show, int type);
  void requestTeamPowerPHP();
  // The level-up of the first levels, which has no goals.
  void requestAutoLevelUp();

  Ports ports;

 private:
  // Applies the rules of a changed experience. True when it has asked for a level-up.
  bool applyExperience();
  void onLevelUpAnswer(const Value& content);
  bool assign(std::string_view key, double value);

  std::map<std::string, double, std::less<>> owed_;
};

// The first argument of nearly every request.
inline int playerId() { return UserDataManager::getInstance().uid; }
