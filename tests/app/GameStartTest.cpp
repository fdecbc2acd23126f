#include "app/Application.h"
#include "app/StartPorts.h"
#include "core/ConfigManager.h"
#include "core/FontManager.h"
#include "core/GameManager.h"
#include "core/Lan.h"
#include "core/Settings.h"
#include "core/channel/ChainAdSdkManager.h"
#include "platform/base/Loop.h"
#include "platform/device/Device.h"
#include "platform/display/Stage.h"
#include "support/Paths.h"
#include "support/ScratchFolders.h"
#include "support/StandinTest.h"

namespace {

// Notes what start-up asks of it, and answers a turn later.
struct SlowChannel : ChainSDkBase {
  void step(const std::string& name, const Action& done) {
    // A step that is handed a callback is noted as "init+wait ", one without as "init ", so the
    // trace also tells whether the start waits for the channel.
    steps += done ? name + "+wait " : name + " ";
    if (done) Loop::post(done);
  }
  void init(Action done) override { step("init", done); }
  void checkVersion(Action done) override { step("kitVersion", done); }
  // A start that reports its activation has to go on past this throw to reach the steps expected
  // of it.
  void reportActivateEvent(const Value&) override { throw std::runtime_error("no statistics today"); }

  std::string steps;
};

class GameStartTest : public StandinTest {
 protected:
  // The overrides replace single keys of the server's settings, so a test names only what its
  // edition changes.
  void start(std::string_view overrides = "{}") {
    Folders::setPackage(buildFolder() + "/content/package");
    Value settings = server.settings();
    for (const auto& [key, value] : json(overrides).entries()) settings.set(key, value);
    Application::start(Settings::parse(settings));
    replaceFeatures();
    Loop::advance(900ms);
    // The time is advanced in two parts to check between them that the game box does not exist yet
    // after 900 ms.
    EXPECT_FALSE(GameManager::gameBox);
    Loop::advance(1s);
  }

  void replaceFeatures() {
    using namespace StartPorts;
    installChannel.wire([this] { ChainAdSdkManager::SDKManager = channel; });
    const auto note = [this](const char* name) { return [this, name] { channel->steps += concat(name, " "); }; };
    const auto pass = [&](Step& step, const char* name) {
      // The inner lambda holds its note by value, since it outlives this function's locals.
      step.wire([noted = note(name)](Action done) {
        noted();
        done();
      });
    };
    pass(showDeveloperScreen, "developer");
    pass(showKoreaLogos, "koreaLogos");
    pass(showChannelLogo, "channelLogo");
    pass(showKoreaStartScreen, "koreaStart");
    pass(showMakerLogo, "makerLogo");
    askAgreement.wire(nullptr);
    openLogin.wire(note("login"));
    openPublisherLogin.wire(note("publisherLogin"));
    updateAssets.wire([this](const std::string&, const std::string& list, Action done) {
      // "+copy" marks a start in which isLoadServerFile is false when the assets are asked for.
      channel->steps += list + (ConfigManager::isLoadServerFile ? " " : "+copy ");
      ConfigManager::assetsFile = buildFolder() + "/content/installed/assets";
      done();
    });
    showAlert.wire([this](const std::string& text, Action ok, Action cancel) -> Action {
      alerts.push_back({text, ok, cancel});
      // Closing by key counts the close and then answers as Cancel does. The index is held instead
      // of a reference, because a later push_back may move the alerts.
      return [this, index = alerts.size() - 1] {
        ++alerts[index].closedByKey;
        if (alerts[index].cancel) alerts[index].cancel();
      };
    });
  }

  struct Alert {
    std::string text;
    Action ok;
    Action cancel;
    int closedByKey = 0;
  };

  ScratchFolders scratch;
  // It carries the ports' notes too, so the trace is filled even where the channel is never asked
  // to init, as in the edition 5 row.
  std::shared_ptr<SlowChannel> channel = std::make_shared<SlowChannel>();
  std::vector<Alert> alerts;
};

struct Road {
  const char* settings;
  const char* steps;
  const char* account;  // The operator id and the store account.
  bool readsVersionRows;
};

class EditionRoadTest : public GameStartTest, public testing::WithParamInterface<Road> {};

TEST_P(EditionRoadTest, ReachesItsLoginEntry) {
  start(GetParam().settings);
  EXPECT_EQ(trim(channel->steps), GetParam().steps) << GetParam().settings;
  EXPECT_EQ(ConfigManager::opid + " " + ConfigManager::appUser, GetParam().account);
  EXPECT_EQ(!sent("/serverVersion.txt").empty(), GetParam().readsVersionRows);
}

// The list's name follows the device, not the account: the korea_ios row leaves the device unset
// and expects 3.1.0_2_files.xml, while the row with device 'ios' expects 3.1.0_1_files.xml.
const Road kRoads[] = {
    {"{}", "init 3.1.0_2_files.xml login", "314 adYuenan", true},
    {"{device: 'ios', subType: 1}", "init 3.1.0_1_files.xml login", "362 iosYuenan", true},
    {"{edition: 2, area: 0}", "init+wait 3.1.0_2_files.xml login", "37 sample_store", false},
    {"{edition: 4, market: 0}", "init 3.1.0_2_files.xml+copy publisherLogin", "45 sample_store", true},
    {"{edition: 4, market: 2064}", "init kitVersion+wait 3.1.0_2_files.xml+copy login", "433 velmora_palmo", false},
    {"{edition: 5, area: 1}", "3.1.0_2_files.xml login", "64 taiwan_android", true},
    {"{edition: 6, area: 2, koreaPlatform: 2}", "init koreaLogos 3.1.0_2_files.xml koreaStart login", "68 korea_ios",
     true},
    {"{edition: 7, subType: 1}", "init 3.1.0_2_files.xml makerLogo login", "6 BRENLOAndroid", true},
    {"{edition: 8, subType: 22}", "init+wait channelLogo 3.1.0_2_files.xml login", "14 sample_store", false},
};
INSTANTIATE_TEST_SUITE_P(GameStart, EditionRoadTest, testing::ValuesIn(kRoads));

TEST_F(GameStartTest, ANewerVersionEndsTheStartAtItsPrompt) {
  server.answerNext("/serverVersion.txt", json("[[10, 2, '3.2.0', 'http://store/a,b']]"));
  start();
  // The prompt holds the start before the asset list and the login, so nothing follows init.
  EXPECT_EQ(channel->steps, "init ");
  ASSERT_EQ(alerts.size(), 1);
  EXPECT_EQ(alerts[0].text, Lan::t(1190, "3.2.0"));
  std::string opened;
  Device::observeUrls([&](const std::string& url) { opened = url; });
  alerts[0].ok();
  EXPECT_EQ(opened, "http://store/a,b");
}

TEST_F(GameStartTest, AFailedVersionFetchIsPassedOverAndTheBackKeyAsksAndAnswersNo) {
  server.failNext("/serverVersion.txt", standin::Fault::kDrop);
  start();
  EXPECT_TRUE(channel->steps.ends_with("login "));

  // A second press answers the question no, as Cancel does; the third asks anew.
  Stage::get().keyPressed(Key::Back);
  ASSERT_EQ(alerts.size(), 1);
  EXPECT_EQ(alerts[0].text, Lan::t(1157));
  Stage::get().keyPressed(Key::Back);
  EXPECT_EQ(alerts[0].closedByKey, 1);
  ASSERT_EQ(alerts.size(), 1);
  Stage::get().keyPressed(Key::Back);
  ASSERT_EQ(alerts.size(), 2);
  EXPECT_FALSE(Loop::hasQuit());
  // Cancel by its button forgets the question too.
  alerts[1].cancel();
  Stage::get().keyPressed(Key::Back);
  ASSERT_EQ(alerts.size(), 3);
  // The button answered the second question, so its key count stays 0 and the press after it
  // opened a third.
  EXPECT_EQ(alerts[1].closedByKey, 0);
  alerts[2].ok();
  EXPECT_TRUE(Loop::hasQuit());
}

TEST_F(GameStartTest, Edition12LoadsThePackagedFontOnEveryDevice) {
  start("{edition: 12, device: 'ios'}");
  EXPECT_TRUE(FontManager::embedFonts);
  EXPECT_NE(FontManager::fontName, "");
}

}  // namespace
