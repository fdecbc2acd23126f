// The player's own state as the server last told it. UserDataManager keeps the one live copy.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "model/InfoBubbleTip.h"

struct PlayerState {
  // A timed event on the right-hand side of the screen.
  struct RightIcon {
    int type = 0;
    int show_icon = 0;                              // Lit when above 0.
    std::vector<std::pair<int, std::string>> time;  // Day codes and the server's opening times.
  };

  // The skin of one building of the home city.
  struct CitySkin {
    int node = 0;
    int skin_id = 0;
  };

  // Identity.
  int uid = 0;
  double sid = 0;   // The server's number.
  std::string pid;  // The platform account.
  std::string name;
  std::string iconID;
  int sex = 0;
  int titleID = 0;
  std::string achievementName;  // The name of the title.
  int userStatus = 0;           // As the chat reads it: 3 muted, 4 staff.
  int alliance = 0;             // 0 for none.
  std::string allianceName;
  std::string server_name;  // Written by the head panel.

  // Progress.
  int level = 0;
  double exp = 0;
  int vipLevel = 0;
  int teamPower = 0;
  int guide = 0;  // The current tutorial guide.
  int storyID = 0;
  int chapterID = 0;

  // Balances. Change them through updateSingle or updateSingleAdd, so that the screens hear of it.
  double gold = 0;
  double silver = 0;
  double credit = 0;     // Reputation.
  double socialExp = 0;  // Experience points, a currency.
  double wuhunExp = 0;   // Martial spirit.
  int physical = 0;      // Action points.
  int maxPhysical = 0;
  int wood = 0, stone = 0, iron = 0;
  int xiahunGreen = 0, xiahunBlue = 0, xiahunPurple = 0, xiahunOrange = 0, xiahunRed = 0;  // Hero souls.
  int tansuojifen = 0;          // Exploration points of the animal valley.
  int prestige = 0, score = 0;  // The pagoda's currencies.
  int xuantie = 0;              // Dark iron.
  int tejidian = 0;             // Special-trait points.

  // Offers and flags of the login.
  int firstPayStatus = 0;    // 0 never charged, 1 gift waiting, 2 collected.
  int month_reward = 0;      // Above 0: a sign-in reward waits.
  int month_card = 0;        // 1: owns a month card.
  int new_msg = 0;           // 1: unread mail.
  bool taiwan_jifen = true;  // The store-rating offer is done.
  int close_invite = 0;      // 1 hides the invitation entry.
  int close_cd_key = 0;      // 1 hides the gift-code button.
  std::vector<RightIcon> right_icon;
  InfoBubbleTip infoTips;

  // The look of the home city.
  int main_scene_type = 0;
  int season = 0;
  std::vector<CitySkin> mainCityArr;

  // Honours across servers.
  int flower_king = 0;                       // A player id.
  int kfz_champion = 0, kfz_champion_2 = 0;  // 1: this player holds the title.
  int kfz_champion_uid = 0, kfz_champion_uid_2 = 0;
  std::string serverpk_url;  // The tournament server's host.
};
