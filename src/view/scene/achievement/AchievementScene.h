// The achievements hall: one large button for each wing, with its count and a bubble while a reward of it waits.
#pragma once

#include "view/scene/BasicScene.h"

class CBigImages;

class AchievementScene : public BasicScene {
 public:
  static constexpr char SERVICE_SHOW[] = "AchieveService.show";

  static AchievementScene& getInstance() { return singleton<AchievementScene>(); }

  void callBack(const std::string& command, const Value& content) override;
  void dispose() override;

  // The close and help buttons and the title that both wings and the hall share, on a background that covers the
  // window; `ready` runs once the background is there.
  static void buildFrame(RSprite& scene, const Ref<CBigImages>& sheet, const std::string& background,
                         const std::string& closeKey, Action ready);
  static void showHelp();
  // Opens a wing: its sheet into `sheet`, then the frame whose close button leads back to the hall, then `build`.
  static void openWing(RSprite& wing, Ref<CBigImages>& sheet, const std::string& stem, Action build);

 protected:
  void onShow(const Value& data) override;

 private:
  Ref<CBigImages> sheet_;
};

// A wing's button on the hall.
class Btn_Main : public RSprite {
 public:
  Btn_Main() : RSprite(true) {}
  void initPanel(const Ref<CBigImages>& sheet, int type, std::function<void(int type)> onClick, const std::string& text,
                 bool rewardWaits);
  int type = 0;

 private:
  Ref<Bitmap> highlight_;
};
