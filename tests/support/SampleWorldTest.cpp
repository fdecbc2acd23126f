/*
 * Points the folders, the configuration and a new asset store at the content the build made, then
 * loads the texts from there.
 */
#include "support/SampleWorldTest.h"

#include "core/ConfigManager.h"
#include "core/GameManager.h"
#include "core/Lan.h"
#include "core/assets/CAssetsFileBtye.h"
#include "platform/io/Folders.h"
#include "support/Paths.h"

SampleWorld::SampleWorld() {
  const std::string content = buildFolder() + "/content";
  // Replaces the empty package folder that `folders_` has set; its storage and cache stay in use.
  Folders::setPackage(content + "/package");
  ConfigManager::assetsFile = ConfigManager::assetsFileCopy = content + "/installed/assets/";
  ConfigManager::assetsLoadState = true;
  GameManager::assetsFile = make<CAssetsFileBtye>();
  EXPECT_TRUE(Lan::load());
}
