// The game context: the stage and its layers, the design size, and the services that last the whole run.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>

#include "core/FeatureKeys.h"
#include "platform/base/Ref.h"

class CAssetsFileBtye;
class DisplayObject;
class Heartbeat;
class IHelper;
class ISceneFrame;
class Sprite;
class Stage;
class TextField;

struct GameManager : FeatureKeys {
  GameManager() = delete;

  // What a scene's uiTypeList() may hold.
  static constexpr int TOP_USER_TITLES = 1;            // The top bar with its right-hand buttons.
  static constexpr int BOTTOM_TOOLS_BUTTON = 2;        // The bottom tool bar.
  static constexpr int TOP_USER_TITLES_UNSHOW_RT = 3;  // The top bar alone.

  // The highest equipment star by quality, from 1.
  static constexpr std::array<int, 7> equipMaxStar = {0, 13, 13, 13, 13, 15, 16};

  // Adds a line to the debug log panel, if there is one.
  static void log(const std::string& text);

  // Whether the object is the stage, the GPU root or one of the layers below, on which screens, dialogs and messages
  // are set: a layer holds what is shown, and is itself no part of a screen.
  static bool isLayer(const DisplayObject* object);

  // The three layers of the stage, bottom to top.
  static Ref<Stage> stage;
  static Ref<Sprite> gameBox;      // Login screens, the scene frame and dialogs.
  static Ref<Sprite> lodingBox;    // The loading cover, the busy indicator and the web page.
  static Ref<Sprite> notMouseBox;  // Takes no input: the tap effect and floating messages.

  // The scene frame and its layers, from the first login on.
  static Ref<ISceneFrame> game;
  static Ref<Sprite> GameLayer;
  static Ref<Sprite> chatLayer;
  static Ref<Sprite> GameUILayer;
  // Windows that are neither the panel nor a dialog, over both the scene and the panel: the quick battle, the
  // composer and the like. Each log-out empties it, so a window that belongs to one login goes here.
  static Ref<Sprite> windowLayer;

  static Ref<Heartbeat> heartbeat;
  static Ref<CAssetsFileBtye> assetsFile;  // Empty unless ConfigManager::assetsLoadState is set.
  static std::shared_ptr<IHelper> helper;  // Empty where the device has none.
  static std::string gameLoadAssets;       // The package's folder of start-up files, ending in "/".

  // The design size. Screens lay themselves out by stageWidth and stageHeight, which start-up makes equal to it.
  static inline int windowsWidth = 1024;
  static inline int windowsHeight = 768;
  static inline int stageWidth = 960;
  static inline int stageHeight = 640;
  // The device's long and short side, in pixels.
  static inline int MstageWidth = 0;
  static inline int MstageHeight = 0;
  // Design pixels to device pixels. It is rounded up, so the device may end a few design pixels short of the design
  // size's right and bottom edges.
  static inline double stageScale = 1;
  // Where a 1024 by 768 layout lies in the design size.
  static inline int offsetX = 0;
  static inline int offsetY = 0;
  static inline int sceneBgY = 0;  // The top of scene backgrounds, below the top bar.

  static inline bool videoHardware = false;
  static inline bool Islog = false;
  static Ref<TextField> logText;

  // By feature key, the opener panel from which that feature was opened.
  static std::map<std::string, int> dic_open_back;
};
