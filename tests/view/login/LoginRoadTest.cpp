// The roads that need a package, a stored record or a kit that a journey file cannot supply.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/ConfigManager.h"
#include "core/GameManager.h"
#include "core/scene/ISceneFrame.h"
#include "core/storage/UserFile.h"
#include "drive/Journey.h"
#include "drive/Screen.h"
#include "platform/base/Loop.h"
#include "platform/data/Strings.h"
#include "platform/device/NativeExtension.h"
#include "platform/io/Files.h"
#include "platform/io/Folders.h"
#include "platform/media/Video.h"
#include "sdk/desktop/DesktopKits.h"
#include "support/Aftermath.h"
#include "support/Paths.h"
#include "view/login/LoginServer.h"

namespace {

namespace fs = std::filesystem;

// Each test gets a fresh Journey. Several tests stop its first run at a chosen point with until=,
// prepare files, flags or answers in C++, and let the next run carry on from there.
class LoginRoad : public testing::Test {
 protected:
  // Gives the client, before it looks, a package that carries the assets in that folder.
  void packageAssets(const std::string& folder) {
    // Files become hard links, while directories are created anew. A link shares its bytes with
    // the source, so a test may add or remove names in the package but must not write into a
    // linked file, as that would change the content folder too.
    constexpr auto kLinks = fs::copy_options::recursive | fs::copy_options::create_hard_links;
    const std::string content = buildFolder() + "/content/";
    const std::string package = journey.folder() + "/package";
    fs::copy(content + "package", package, kLinks);
    // fs::copy creates just the last directory of its target, so a nested folder such as /assets/b
    // needs its parents made first.
    fs::create_directories(package + folder);
    fs::copy(content + "installed/assets", package + folder, kLinks);
    fs::copy(content + "server/3.1.0_2_files.xml", package + folder);
    Folders::setPackage(package);
  }

  drive::Journey journey;
};

TEST_F(LoginRoad, PackagedAssetsAreCopiedAndOnlyTheRestIsDownloaded) {
  // Stopping at launch leaves time to lay out the package before the client reads it.
  journey.run("start edition=1 subType=0 until=launch");
  packageAssets("/assets");
  Files::writeText(Folders::package() + "/big.txt", "");
  Files::remove(Folders::package() + "/assets/index.list");
  journey.run(R"(
    wait 4.5s
    see text:1239
    shot login-copy.png
    sent-no /3.1.0_2_files.xml
    wait 10s
    see "An update of 0.0"
    tap image:btn_update_
    tap image:btn_start_
    wait 1s
    see class:ServerItem)");
}

TEST_F(LoginRoad, ATesterPicksEndpointsAndAnAccount) {
  journey.run("start developerStart=true until=launch");
  packageAssets("/assets/b");
  // Both taps by coordinate come right before a type step, so the scripted text depends on where
  // those fields lie. The ArenaService answer has to be registered before the tap that sends the
  // request.
  journey.run(R"(
    wait 2s
    tap "palmo"[0]
    tap 450,365
    type "veteran"
    shot login-developer.png
    tap "ok"
    tap image:btn_ok_up
    wait 1s
    sent /center/api/server.php "test=1&app_type=90"
    tap "S9 Old Ferry"
    sent /passport.php "login_test=1"
    wait 5s
    shot login-test-panel.png
    tap 160,137
    type "42"
    answer ArenaService.pvpTest {"result": 1, "error_msg": "No such rival."}
    tap "开始PVP"
    sent ArenaService.pvpTest [$uid, 42]
    wait 1s
    see "No such rival."
    wait 1s
    tap "初始化引导"
    sent UserGuideService.setGuide [$uid, 1001])");
  // The name typed in the panel must also be found in the stored record, not just in the login.
  EXPECT_EQ(UserFile::getFile("testSelectShow_ptData_3")["pt"].toString(), "veteran");
}

TEST_F(LoginRoad, AKoreanGuestNeedsTheControlFilesLeave) {
  journey.run("start edition=6 area=2 device=ios until=toolkit");
  // This stub has to be defined before the first login, whose request is expected to carry its K.
  NativeExtension::define(DesktopKits::kKoreanKitId, "DeviceKey", [](const Value&) { return "K"; });
  ServerItemData server;
  server.PHPurl = split(ConfigManager::assetsInfoURL, "/").at(2);
  const auto logIn = [&] { Loop::turn([&] { make<LoginServer>(GameManager::gameBox, [](int) {})->start(server); }); };

  journey.run(R"(answer /guestControl.txt "3.1.0|0")");
  logIn();
  journey.run(R"(
    wait 1s
    type "I"
    tap "Access token"
    type "T"
    tap "Sign in"
    wait 3s
    sent /passport.php "DeviceKey=K&instantID=I&deviceKey=K&token=T")");

  // This second login registers no control file answer of its own. It expects the guest button,
  // two requests from one tap, and the button gone afterwards.
  logIn();
  journey.run(R"(
    wait 1s
    shot login-guest.png
    tap image:btn_youke_
    sent /passport.php "action=vertify"
    sent /passport.php "login_korea_youke=1&vertify="
    see-no image:btn_youke_)");
}

TEST_F(LoginRoad, TheIntroFilmLeadsIntoTheGame) {
  LoginServer::playsIntro = true;
  journey.run(R"(
    start edition=1 until=launch assets=installed
    wait 2s
    tap "S2 Jade Peak"
    wait 1s
    see-no class:GameScene)");
  // Completion is emitted by hand, so the test need not wait for the film to play out. GameScene
  // must be absent before this and present after it; at(0) also fails the test if no Video is on
  // show.
  Loop::turn([] { drive::find("class:Video").at(0).object->emit(Events::kComplete); });
  journey.run(R"(
    wait 3s
    see class:GameScene
    see-no class:Video
    see-no image:skipMovie)");
}

// The film is the test's choice: the next test in the process logs in without it, as every edition does.
TEST_F(LoginRoad, TheNextTestsLoginPlaysNoFilm) {
  // The flag is static and outlives a test. Setting it here, then running the cleanup directly,
  // makes the check independent of the order in which tests run.
  LoginServer::playsIntro = true;
  clearAfterTest(Folders::cache());
  EXPECT_FALSE(LoginServer::playsIntro);
}

TEST_F(LoginRoad, ARefreshKeepsTheChosenServerAndTheFileHoldsNoPassword) {
  journey.run("start edition=4 market=0");
  Loop::turn([] { GameManager::game->fun_log_out(); });
  // The middle login argument must still be 1, for the S1 server, after the list has been opened
  // again and left for five seconds.
  journey.run(R"(
    wait 1s
    tap class:BtnServerSingle
    see "last played"
    tap "S1 Pine Valley"
    wait 1s
    tap class:BtnServerSingle
    wait 5s
    tap image:btn_alert_close
    tap image:btn_login_
    sent LoginService.login ["*", "1", "*"]
    wait 3s)");
  // The password stays readable in memory, while the next line requires that its plain text is
  // absent from the file.
  EXPECT_EQ(UserFile::getUserData().pass, "sample-password");
  EXPECT_FALSE(contains(*Files::readText(Folders::storage() + "/4_user.data"), "sample-password"));
}

}  // namespace
