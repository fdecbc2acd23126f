#include "core/ConfigManager.h"
#include "core/GameManager.h"
#include "core/channel/IHelper.h"
#include "core/storage/UserFile.h"
#include "platform/base/Loop.h"
#include "platform/device/Device.h"
#include "sdk/channel/AdYuenanAne.h"
#include "sdk/device/Android.h"
#include "sdk/device/DeviceType.h"
#include "sdk/push/AppleNotifactionService.h"
#include "sdk/push/NotificationService.h"
#include "support/StandinTest.h"
#include "support/ToolkitTest.h"

namespace {

using DeviceKits = ToolkitTest;

// The text alone is not enough: the same iPhone3,1 is an "iphone3" at a density of 300 and an
// "iphone4" at 326.
TEST(DeviceTypeTest, TheSystemTextAndTheDensityDecide) {
  const std::tuple<const char*, double, const char*> kCases[] = {{"iPhone OS 9.3 iPad3,1", 264, "ipad3"},
                                                                 {"iPhone OS 6 iPhone3,1", 300, "iphone3"},
                                                                 {"iPhone OS 6 iPhone3,1", 326, "iphone4"},
                                                                 {"Mac OS 10.9", 96, "desktop"},
                                                                 {"Linux 3.4.0", 400, "misc"}};
  for (const auto& [text, density, kind] : kCases) EXPECT_EQ(DeviceType::classify(text, density), kind) << text;
}

TEST_F(DeviceKits, ABoxAnswersOnceAndAnythingButNoIsYes) {
  GameManager::helper->select("Leave?", "The <road> is long.", note("yes"), note("no"));
  run("see \"The <road> is long.\"\nshot kit-box.png\ntap \"Cancel\"");
  EXPECT_EQ(took(), "no");

  Android::getInstance().alert2("", "", note("yes"));
  run("see \"确定\"");
  // The close is reported twice with an answer that is not a no; only one "yes" may come of it.
  for (int i = 0; i < 2; ++i) NativeExtension::report(Android::kId, {"close_alert", "<root/>"});
  Loop::settle();
  EXPECT_EQ(took(), "yes");
}

TEST_F(DeviceKits, APlainPublisherTokenMovesToTheProtectedStore) {
  UserFile::saveFile(json("{accessToken: 'old'}"), "yuenanUser.data");
  EXPECT_EQ(AdYuenanAne::storedAccessToken(), "old");
  // The first call both returned the token and emptied its place in the plain file, so the second
  // call must find it elsewhere.
  EXPECT_EQ(UserFile::getFile("yuenanUser.data")["accessToken"].toString(), "");
  EXPECT_EQ(AdYuenanAne::storedAccessToken(), "old");
}

TEST(PushToken, IsPostedAfterTheLoginAndAgainOnlyWhenItChanges) {
  Device::setSystemDescription("iPhone OS 9.3");
  // Stands in for the device, which answers that only alerts are allowed.
  NativeExtension::define(NotificationService::kId, "supportedStyles", [](const Value&) { return json("['alert']"); });
  const auto deliver = [](const char* token) { NativeExtension::report(NotificationService::kId, {"token", token}); };
  drive::Journey journey;
  journey.run(
      "start edition=1 device=ios\ncalled \"subscribe(alert,badge,sound)\"\nsent-no /center/api/pick_token.php");

  deliver("T1");
  journey.run("wait 1s\nsent /center/api/pick_token.php \"token=T1&pt=pt_veteran&server=2\"");
  // The same token reported again, even after a resume that subscribes anew, is not posted a
  // second time.
  deliver("T1");
  journey.run("device resume\ncalled \"subscribe()\"\nsent-no /center/api/pick_token.php");

  // Without an account the new token stays due.
  UserFile::deleteUserData();
  deliver("T2");
  journey.run("wait 1s\nsent-no /center/api/pick_token.php");
  // The flag still set is what marks T2 as unposted.
  EXPECT_TRUE(AppleNotifactionService::getInstance().send);
}

}  // namespace
