/*
 * Saves settings, an account record and lists through UserFile and reads them back from a scratch
 * storage folder. It also checks what is left on disk: damaged content, the account file and names
 * that try to leave the folder.
 */
#include "core/storage/UserFile.h"

#include <gtest/gtest.h>

#include "core/ConfigManager.h"
#include "platform/data/Strings.h"
#include "support/ScratchFolders.h"

namespace {

TEST(UserFile, SettingsKeepTheirDefaultsUntilSavedAndAfterDamage) {
  const ScratchFolders scratch;
  ServerData switches = UserFile::getSetting();
  EXPECT_TRUE(switches.music);
  switches.music = false;
  UserFile::saveSetting(switches);
  EXPECT_FALSE(UserFile::getSetting().music);
  EXPECT_TRUE(UserFile::getSetting().sound);

  // Unreadable content makes getSetting() return the defaults, so music is on again although false
  // was saved.
  Files::writeText(Folders::storage() + "/setting.data", "\x0a\x0b\x01\x7f");
  EXPECT_TRUE(UserFile::getSetting().music);
}

TEST(UserFile, TheAccountRecordComesBackButNoFileHoldsThePassword) {
  const ScratchFolders scratch;
  // The type becomes the prefix of the account file, 10_user.data.
  ConfigManager::APP_type = 10;
  ServerItemData record;
  record.setServerInfo(Value::object({{"server_id", 5}, {"server_addr", "host"}, {"status", "0"}, {"recommend", "1"}}));
  record.user = "mei";
  record.pass = "open sesame";
  UserFile::saveUserData(record);

  // A status of "0" marks the server as stopped, and the flags arrive as text.
  EXPECT_TRUE(record.isStop && record.isRecommend);
  EXPECT_EQ(UserFile::getUserData().toValue(), record.toValue());
  ASSERT_TRUE(UserFile::hasFile("10_user.data"));
  EXPECT_FALSE(contains(toText(*Files::read(Folders::storage() + "/10_user.data")), "sesame"));

  UserFile::deleteUserData();
  EXPECT_EQ(UserFile::getUserData().toValue(), ServerItemData().toValue());
}

TEST(UserFile, NoNameLeavesTheStorageFolder) {
  const ScratchFolders scratch;
  // The prefixes climb directly, climb through a subfolder and give an absolute path. Each list
  // must still read back under its own prefix.
  for (const std::string& prefix : {std::string("../"), std::string("a/../../b"), scratch.root() + "/"}) {
    UserFile::setGoldQ7({prefix}, prefix);
    EXPECT_EQ(UserFile::getGoldQ7(prefix), Value::List{prefix});
  }
  EXPECT_FALSE(UserFile::saveFile(1, ".."));
  // A file written beside the storage folder would show up in this listing.
  EXPECT_EQ(Files::list(scratch.root()), std::vector<std::string>{"storage"});
}

}  // namespace
