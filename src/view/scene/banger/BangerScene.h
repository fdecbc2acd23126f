// The New Year firecracker event: light one or ten, watch each burst at its level's row and the rewards fly home;
// a ticker shows other players' wins, and a dialog lists every level's awards.
#pragma once

#include "platform/data/Value.h"
#include "view/scene/BasicScene.h"

class BangerBottom;
class BangerCenter;
class CBigImages;

namespace banger {
class BangerScrollText;
}

class BangerScene : public BasicScene {
 public:
  static BangerScene& getInstance() { return singleton<BangerScene>(); }

  BangerScene();
  ~BangerScene() override;
  void dispose() override;
  void callBack(const std::string& command, const Value& content) override;

  // Plays once, on `holder`, the animation of the pictures of the animation sheet whose names begin with `name`.
  static void playMovie(Object& owner, Sprite& holder, const std::string& name, Point at, Action onFinish = {});

  Ref<CBigImages> bigImages;
  Ref<CBigImages> movieImages;
  Value infoPanel;

 protected:
  void onShow(const Value& data) override;

 private:
  void build();

  Ref<BangerCenter> center_;
  Ref<BangerBottom> bottom_;
  Ref<banger::BangerScrollText> ticker_;
};
