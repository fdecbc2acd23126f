/*
 * Lists one row for each endpoint set: the left button applies the set and asks for a test
 * account, the right one removes its stored login. Applying a set writes to the static fields of
 * ConfigManager, so it has to happen before the game goes on. The path from a tap is apply(),
 * askForAccount(), the input dialog, then gotoGame(), which sets the login mode, calls `done` and
 * removes the picker.
 */
#include "view/developer/TestSeleteShow.h"

#include "core/ConfigManager.h"
#include "core/Editions.h"
#include "core/Settings.h"
#include "core/storage/UserFile.h"
#include "platform/data/Strings.h"
#include "view/developer/AlertInput.h"
#include "view/developer/TestButton.h"

namespace {

struct EndpointSet {
  int code;  // Its addresses are the setting "testEndpoints" of this number.
  const char* caption;
  int edition;
  const char* centreFolder = "center/api/";
  // Null leaves ConfigManager::ServerDataURL as it stands.
  const char* dataEndpoint = nullptr;
  bool hasApiFolder = false;
};

constexpr char kInternalCentre[] = "gm_center/center/api/";
// The order here is the order on screen, not that of the codes. A code is also part of the name of
// the file that remembers the account, so changing one loses the remembered account.
constexpr EndpointSet kSets[] = {
    {0, "内网测试一", 0, kInternalCentre},
    {1, "官方外网", 1},
    {2, "Q7商店", 2},
    {.code = 3, .caption = "palmo", .edition = 4, .dataEndpoint = "api_palmo.php"},
    {4, "台湾", 5},
    {.code = 5, .caption = "韩国", .edition = 88, .dataEndpoint = "api_korea.php"},
    {20, "国内渠道", 89},
    {.code = 21, .caption = "越南", .edition = 87, .hasApiFolder = true},
    {6, "内网测试二", 0, kInternalCentre},
};
// For going on without applying a set. No set may use it, as it names an account file of its own.
constexpr int kUnchangedCode = 100;

constexpr int kPublisherTestEdition = 90;
constexpr double kRemovalX = 300;
constexpr uint32_t kRemovalColor = 0xFF0000;
constexpr double kGap = 10;

// A set without addresses in the settings file takes the file's own.
void apply(const EndpointSet& set) {
  const Settings& settings = ConfigManager::settings();
  const auto found = settings.testEndpoints.find(set.code);
  const auto [contentUrl, centreUrl] = found == settings.testEndpoints.end()
                                           ? Settings::Endpoints{settings.contentUrl, settings.centreUrl}
                                           : found->second;
  // Plain joining, so the centre address has to bring its own closing slash.
  const std::string api = centreUrl + set.centreFolder;
  ConfigManager::APP_type = set.edition;
  ConfigManager::assetsInfoURL = contentUrl;
  ConfigManager::ServerURL = api + "server.php";
  ConfigManager::ServerKeyURL = api + "pick_token.php";
  if (set.dataEndpoint) ConfigManager::ServerDataURL = api + set.dataEndpoint;
  if (set.hasApiFolder) ConfigManager::ServerAPIURL = api;
}

void removeLoginRecords(const EndpointSet& set) {
  // A test account plays the publisher edition under kPublisherTestEdition, see gotoGame(), so its
  // record is deleted under that number as well. apply() then puts the set's own edition back for
  // the second deletion.
  if (set.edition == kPublisherEdition) {
    ConfigManager::APP_type = kPublisherTestEdition;
    UserFile::deleteUserData();
  }
  apply(set);
  UserFile::deleteUserData();
}

}  // namespace

TestSeleteShow::TestSeleteShow(Action done) : RSprite(true), done_(std::move(done)) {
  double y = kGap;
  for (const EndpointSet& set : kSets) {
    // The reference to the set stays valid in the handlers, because kSets lasts as long as the
    // program.
    const auto button = addAt<TestButton>({kGap, y}, set.caption, TestButton::kDefaultColor, [this, &set] {
      apply(set);
      askForAccount(set.code);
    });
    addAt<TestButton>({kRemovalX, y}, concat(set.caption, " 删除登录记录(user.data)"), kRemovalColor,
                      [&set] { removeLoginRecords(set); });
    y += button->height() + kGap;
  }
  addAt<TestButton>({kGap, y}, "直接进入", TestButton::kDefaultColor, [this] { askForAccount(kUnchangedCode); });
}

void TestSeleteShow::askForAccount(int code) {
  const std::string file = concat("testSelectShow_ptData_", code);
  const auto onOk = [this, file](const std::string& account) {
    UserFile::saveFile(Value::object({{"pt", account}}), file);
    gotoGame(account);
  };
  // The dialog sits in another layer, so the guard ties its answer to this picker. It opens with
  // the account that was last confirmed for this code.
  AlertInput::open(guard(onOk), UserFile::getFile(file)["pt"].toString());
}

void TestSeleteShow::gotoGame(const std::string& account) {
  ConfigManager::login_test = account.empty() ? 0 : 1;
  if (!account.empty()) {
    // Drops the stored login so that the test account is used instead. An empty account keeps the
    // stored login and the edition.
    UserFile::deleteUserData();
    ConfigManager::login_test_user = account;
    if (ConfigManager::APP_type == kPublisherEdition) ConfigManager::APP_type = kPublisherTestEdition;
  }
  // Runs before the discard, since done_ is a member of this picker.
  done_();
  discard();
}
