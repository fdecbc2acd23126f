/*
 * Brings a launched client to the home city by polling: a closure runs once per 100 ms glance,
 * taps whatever known screen stands in the way, and tells whether the goal is reached. The first
 * start writes the account to storage before it polls, then creates a role if the start button
 * shows instead of a scene. Logging in again uses the same polling after a log-out, and finds its
 * server by the name in the saved user data. Both roads end with five seconds for the city to
 * settle.
 */
#include "drive/RoadToCity.h"

#include "core/ConfigManager.h"
#include "core/GameManager.h"
#include "core/Settings.h"
#include "core/scene/ISceneFrame.h"
#include "core/storage/UserFile.h"
#include "drive/Finger.h"
#include "drive/Line.h"
#include "drive/Screen.h"
#include "loadAssets/Xieyi.h"
#include "platform/base/Loop.h"
#include "platform/data/Strings.h"
#include "platform/display/Stage.h"
#include "sdk/channel/AdYuenanAne.h"
#include "view/login/role/CreateRoleNameManager.h"

namespace drive {
namespace {

constexpr Duration kPatience = 60s;
constexpr Duration kGlance = 100ms;
constexpr Duration kCitySettling = 5s;
constexpr Duration kNoticeFading = 1s;
constexpr char kStartButton[] = "image:startGameBtn";
constexpr char kClose[] = "\"Close\"";
constexpr char kSignIn[] = "\"Sign in\"";

// What a returning player has on the device, so that every edition logs in without a tap.
void rememberAccount(const Value& settings, const std::string& player) {
  // The edition is part of the name, and an existing file ends the work here, so a client
  // restarted on the same storage keeps its account, its token and its agreement as they are.
  const std::string file = concat(ConfigManager::settings().edition, "_user.data");
  if (UserFile::hasFile(file)) return;
  ServerItemData record;
  record.PHPurl = split(settings["centreUrl"].toString(), "/").at(2);
  record.serverID = "2";
  record.name = "S2 Jade Peak";
  record.user = record.userName = player;
  record.pass = "sample-password";
  record.isAutoLogin = record.isAutoPassword = true;
  UserFile::saveFileWithSecret(record.toValue(), file, "pass");
  AdYuenanAne::storeAccessToken("sample-access");
  Xieyi::recordAgreement();
}

bool isInGame() { return GameManager::game && !GameManager::game->sceneType().empty(); }

void passUpdateScreen() {
  // The image names match by substring, so they are tried only while the loading screen shows.
  if (find("class:AssetsLoading").empty()) return;
  for (const char* target : {"image:btn_update_", "image:btn_start_"}) {
    if (!find(target).empty()) tap(locate(target));
  }
}

// Edition 6 asks at every start.
void passKoreanScreens() {
  if (ConfigManager::APP_type != 6) return;
  for (const char* target : {"image:logo_korea/ok01", "image:logo_korea/close01", "image:bg_continue"}) {
    if (!find(target).empty()) tap(locate(target));
  }
  if (!find("class:KitDialog").empty()) tap(locate(kSignIn));
}

void createRole() {
  // A name is typed only where the client cannot draw a random one.
  if (!CreateRoleNameManager::canRandom()) {
    tap(locate("image:8080001_1"));
    tap(locate("image:txt_2"));
    Stage::get().textEntered("Wanderer");
  }
  tap(locate(kStartButton));
}

}  // namespace

void runUntil(const std::string& goal, const std::function<bool()>& arrived) {
  // The goal is checked before time passes, so one already reached costs nothing. The sum counts
  // glances alone, not time spent inside `arrived`, and the failure comes once it reads 60.1 s.
  for (Duration waited{}; !arrived(); waited += kGlance) {
    if (waited > kPatience) throw StepFailure(concat("the client did not reach ", goal, ". ", visibleTexts()));
    Loop::advance(kGlance);
  }
}

void runToCity(const Value& settings, const std::string& player) {
  rememberAccount(settings, player);
  runUntil("the game", [] {
    passUpdateScreen();
    passKoreanScreens();
    return isInGame() || !find(kStartButton).empty();
  });
  if (!isInGame()) {
    Loop::advance(kNoticeFading);
    createRole();
  }
  runUntil("the home city", isInGame);
  Loop::advance(kCitySettling);
}

void logInAgain() {
  Loop::turn([] { GameManager::game->fun_log_out(); });
  // The quotes make the name a target that matches by text.
  const std::string server = concat("\"", UserFile::getUserData().name, "\"");
  // Without this wait, the next one could take the scene from before the log-out for the new
  // arrival.
  runUntil("the list of servers", [&] { return !find(server).empty(); });
  runUntil("the home city", [&] {
    // A notice of the last login may stand over the list, as one that a payment went nowhere on this computer.
    if (!find("class:KitDialog").empty() && !find(kClose).empty()) {
      tap(locate(kClose));
    } else if (!find("class:KitDialog").empty() && !find(kSignIn).empty()) {
      // A publisher that forgets its sign-in at the log-out asks for it again: the guest signs in as before.
      tap(locate(kSignIn));
    } else if (!find(server).empty()) {
      tap(locate(server));
    }
    return find(server).empty() && isInGame();
  });
  Loop::advance(kCitySettling);
}

}  // namespace drive
