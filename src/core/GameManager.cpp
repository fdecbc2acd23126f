/*
 * Defines the shared handles to the stage, its layers and the services, and offers a debug log and
 * a layer test on top of them. Both functions look at the handles at the time of the call, so they
 * follow later changes.
 */
#include "core/GameManager.h"

#include <algorithm>
#include <iterator>

#include "core/scene/ISceneFrame.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"

Ref<Stage> GameManager::stage;
Ref<Sprite> GameManager::gameBox;
Ref<Sprite> GameManager::lodingBox;
Ref<Sprite> GameManager::notMouseBox;
Ref<ISceneFrame> GameManager::game;
Ref<Sprite> GameManager::GameLayer;
Ref<Sprite> GameManager::chatLayer;
Ref<Sprite> GameManager::GameUILayer;
Ref<Sprite> GameManager::windowLayer;
Ref<Heartbeat> GameManager::heartbeat;
Ref<CAssetsFileBtye> GameManager::assetsFile;
std::shared_ptr<IHelper> GameManager::helper;
std::string GameManager::gameLoadAssets = "img_assets_loading/";
Ref<TextField> GameManager::logText;
std::map<std::string, int> GameManager::dic_open_back;

void GameManager::log(const std::string& text) {
  // Sets the whole text again for each line, so a line costs more as the log grows.
  if (logText) logText->setText(logText->text() + text + "\n");
}

bool GameManager::isLayer(const DisplayObject* object) {
  // Compared by address, and gathered anew on each call because the handles can be set or replaced
  // later. The scene frame is held by its interface, whose address can differ from that of the
  // display object behind it, hence the cast.
  const DisplayObject* layers[] = {&Stage::get(),     &Stage::get().gpuRoot(),
                                   gameBox.get(),     lodingBox.get(),
                                   notMouseBox.get(), GameLayer.get(),
                                   chatLayer.get(),   GameUILayer.get(),
                                   windowLayer.get(), dynamic_cast<const DisplayObject*>(game.get())};
  return std::find(std::begin(layers), std::end(layers), object) != std::end(layers);
}
