#include "support/Aftermath.h"

#include <QCoreApplication>
#include <vector>

#include "core/ConfigManager.h"
#include "core/GameManager.h"
#include "core/Settings.h"
#include "gpu/GpuStageStart.h"
#include "model/UserDataManager.h"
#include "platform/base/Loop.h"
#include "platform/display/Stage.h"
#include "platform/io/Folders.h"
#include "server/NetSocket.h"
#include "server/PHPServer.h"
#include "server/PHPServer_PK_Server.h"
#include "ui/digits/CBmpNumLoadConfig.h"
#include "ui/loaders/cache/CCache.h"
#include "view/login/LoginServer.h"
#include "view/scene/city/MainCityScene.h"

namespace {

void clearScreen() {
  Stage& stage = Stage::get();
  // The end of one may take others with it. The GPU layer's start stays: it is made once a process. Its scene ends, as
  // at a scene's end: left on, it would take the next test's presses.
  GpuStageStart::stop();
  for (const auto& child : std::vector(stage.children())) {
    if (child.get() != &stage.gpuRoot() && child->parent() == &stage) child->discard();
  }
  for (const auto& child : std::vector(stage.gpuRoot().children())) {
    if (child.get() != GpuStageStart::getMe() && child->parent() == &stage.gpuRoot()) child->discard();
  }
  // The layer lies over the whole screen, as in a new process, until a scene lays it over its game's design box.
  stage.gpuRoot().setPosition(0, 0);
  stage.gpuRoot().setScale(1);
  stage.setFocus(nullptr);
  GameManager::stage = nullptr;
  GameManager::gameBox = nullptr;
  GameManager::lodingBox = nullptr;
  GameManager::notMouseBox = nullptr;
  GameManager::game = nullptr;
  GameManager::GameLayer = nullptr;
  GameManager::chatLayer = nullptr;
  GameManager::GameUILayer = nullptr;
  GameManager::windowLayer = nullptr;
  GameManager::logText = nullptr;
  // The city opens on the building last entered, and keeps it across log-ins: a new process opens on its first view.
  MainCityScene::getInstance().clickBuildType = 0;
  // A new process has loaded no picture nor digit strip: a test of what shows before its picture is in would find it.
  CBmpNumLoadConfig::forgetGlyphs();
  CCache::cache().forgetAll();
}

// As the headers declare them: start-up writes them from the settings file, and a login from its answer.
void clearConfiguration() {
  GameManager::heartbeat = nullptr;
  GameManager::assetsFile = nullptr;
  GameManager::helper = nullptr;
  GameManager::gameLoadAssets = "img_assets_loading/";
  GameManager::dic_open_back.clear();
  GameManager::Islog = false;
  // Nor the player of the last login: a test without one would find the features open that this player's level opened.
  static_cast<PlayerState&>(UserDataManager::getInstance()) = {};
  LoginServer::playsIntro = false;  // No edition plays the film.

  ConfigManager::settings() = Settings{};
  ConfigManager::APP_type = 1;
  ConfigManager::TEST = 1;
  ConfigManager::areaLan = kAreaChina;
  ConfigManager::deviceType = kDeviceDesktop;
  ConfigManager::brenlo_small_type = 0;
  ConfigManager::koear_terrace = 0;
  ConfigManager::PalMo_Market = 0;
  ConfigManager::PalMo = false;
  for (std::string* text : {&ConfigManager::PalMo_F,         &ConfigManager::opid,
                            &ConfigManager::appUser,         &ConfigManager::version,
                            &ConfigManager::gameName,        &ConfigManager::facebookLink,
                            &ConfigManager::facebookPic,     &ConfigManager::assetsInfoURL,
                            &ConfigManager::ServerURL,       &ConfigManager::ServerKeyURL,
                            &ConfigManager::ServerDataURL,   &ConfigManager::ServerAPIURL,
                            &ConfigManager::serverURL,       &ConfigManager::assetsFile,
                            &ConfigManager::assetsFileCopy,  &ConfigManager::Login_server_pt,
                            &ConfigManager::login_test_user, &ConfigManager::key,
                            &ConfigManager::sinaAppKey,      &ConfigManager::sinaSecretKey,
                            &ConfigManager::sinaCallURL,     &ConfigManager::WeiboURL,
                            &ConfigManager::tw_itms_apps,    &ConfigManager::tw_mailserver,
                            &ConfigManager::tw_facebookhttp}) {
    text->clear();
  }
  ConfigManager::Login_server_id = "0";
  ConfigManager::facebook = nullptr;
  ConfigManager::talkChat = nullptr;
  ConfigManager::sinaWeibo = nullptr;
  ConfigManager::assetsLoadState = false;
  ConfigManager::isLoadServerFile = false;
  ConfigManager::gameStartTest = false;
  ConfigManager::isSkillMC = true;
  ConfigManager::isBuyGold = false;
  ConfigManager::game_filed_change = false;
  ConfigManager::login_korea_youke = 0;
  ConfigManager::login_test = 0;
  ConfigManager::Ad_pinglun_info = Value();
}

}  // namespace

void clearAfterTest(const std::string& cache) {
  clearScreen();
  clearConfiguration();
  // A new process has no push socket. Left open, it would go on reconnecting to a stand-in that is gone, and its drops
  // would add up with the next tests' into one burst, until the give-up dialog opened in the middle of a later log-in.
  NetSocket::getNetSocket().connectClose();
  // Nor has it a login: a call of the next test's screens would go to the gateway of a stand-in that is gone, and open
  // the network's error dialog over them.
  PHPServer::getInstance().disconnect();
  PHPServer_PK_Server::getInstance().disconnect();
  Loop::resume();
  Folders::setPackage(QCoreApplication::applicationDirPath().toStdString() + "/package");
  Folders::setCache(cache);
}
