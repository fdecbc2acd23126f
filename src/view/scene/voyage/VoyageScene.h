// The one scene of the sea trade. It fetches the voyage state, then hosts one of four sub-scenes at a time (the port,
// the sea map, sailing, the harbor) and is the door through which voyage code opens the voyage panels. Leaving it
// ends the voyage state.
#pragma once

#include <string>

#include "view/scene/BasicScene.h"

struct InfoSystemJump;
class PSwfLoaderButton;

class VoyageScene : public BasicScene {
 public:
  // Sub-scenes.
  static constexpr char VOYAGE_MAIN_SCENE[] = "voyage_main_scene";
  static constexpr char VOYAGE_MAP_SCENE[] = "voyage_map_scene";
  static constexpr char VOYAGE_SAILING_SCENE[] = "voyage_sailing_scene";
  static constexpr char VOYAGE_HARBOR_SCENE[] = "voyage_harbor_scene";
  // Panels, by the words that SwitchUI takes.
  static constexpr char VOYAGE_EXCHANGE_UI[] = "voyage_exchange_ui";
  static constexpr char VOYAGE_SHANDAO_UI[] = "voyage_shandao_ui";
  static constexpr char UI_VOYAGE_XINGSHANG[] = "ui_voyage_xingshang";
  static constexpr char UI_VOYAGE_JIAOYI[] = "ui_voyage_jiaoyi";
  static constexpr char UI_VOYAGE_BOAT[] = "ui_voyage_boat";
  static constexpr char UI_VOYAGE_DRUNKERY[] = "ui_voyage_drunkery";
  static constexpr char UI_VOYAGE_TREASURE[] = "ui_voyage_treasure";

  static VoyageScene& getInstance() { return singleton<VoyageScene>(); }

  VoyageScene();
  ~VoyageScene() override;

  void callBack(const std::string& command, const Value& content) override;
  void dispose() override;

  void requestLoginData();
  // Closes the sub-scene shown and shows that one with the data; nothing when it is the one shown. An unknown name
  // only closes. While the frame is not shown, a sub-scene opens by its own key instead.
  void switchScene(const std::string& name, const Value& data = nullptr);
  // Opens the panel of a SwitchUI word; any other word does nothing.
  void SwitchUI(const std::string& word, const Value& data = nullptr);

  const std::string& currentSceneName() const { return currentName_; }

 protected:
  void childAdded(DisplayObject& child) override;

 private:
  void onShow(const Value& data) override;
  void onState(const Value& content);
  void leave();

  IScene* current_ = nullptr;
  std::string currentName_;
  bool shown_ = false;
  Ref<PSwfLoaderButton> close_;
  Ref<InfoSystemJump> jump_;
};
