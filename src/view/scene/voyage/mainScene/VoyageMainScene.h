// The port: the city where the ship lies, the voyage counters and the buttons to all that the sea trade offers, the
// voyage privilege, the help, the exit, the voyage tutorial and the links that led into the voyage.
#pragma once

#include <string>

#include "core/scene/ITequanOpen.h"
#include "view/scene/BasicScene.h"

class CBigImages;
class MainBotPanel;
class MainLfPanel;
class MainRtPanel;
class MainTopPanel;
class PAlertPanel;
class TequanIcon;
struct InfoSystemJump;

class VoyageMainScene : public BasicScene, public ITequanOpen {
 public:
  static constexpr char EXIT_CONFIRM[] = "ShippingService.exitConfirm";
  static constexpr char CLOSE_KEY[] = "voyage_scene_close";
  static constexpr int kPrivilege = 2002;

  static VoyageMainScene& getInstance() { return singleton<VoyageMainScene>(); }

  VoyageMainScene();
  ~VoyageMainScene() override;

  void callBack(const std::string& command, const Value& content) override;
  void openTequan(bool open, int id) override;
  void dispose() override;

  // The message of the exit question for the exit answer's result.
  static std::string exitMessage(const Value& result);

  const Ref<CBigImages>& bigImages() const { return sheet_; }
  const Ref<MainLfPanel>& lfPanel() const { return left_; }
  int city() const { return city_; }
  // Asks a dialog opened over the port to rest below the refresh countdown's plate, where the screen has room: its
  // title, centred, would cut into the plate's words.
  const Ref<PAlertPanel>& restBelowTop(const Ref<PAlertPanel>& dialog) const;

 private:
  void onShow(const Value& data) override;
  void build();
  void drawPrivilege(bool open);
  void followJump();
  void askToLeave();

  Ref<CBigImages> sheet_;
  Ref<RSprite> view_;
  Ref<MainTopPanel> top_;
  Ref<MainLfPanel> left_;
  Ref<MainRtPanel> right_;
  Ref<MainBotPanel> bottom_;
  Ref<TequanIcon> privilege_;
  Ref<InfoSystemJump> jump_;
  int city_ = 0;
};
