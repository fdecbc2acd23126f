// The travel-study hub: it owns the sheet that its screens cut their pictures from, and shows one of them at a time,
// the sect choice, a sect's inner arts or a sect's brotherhood.
#pragma once

#include <string>

#include "platform/base/Port.h"
#include "view/scene/BasicScene.h"

class Bitmap;
class BitmapData;

class WulinYouxueScene : public BasicScene {
 public:
  static constexpr char SCENE_YOUXUE[] = "scene_youxue";
  static constexpr char SCENE_XINFA[] = "scene_xinfa";
  static constexpr char SCENE_JIEYI[] = "scene_jieyi";

  // The sect brotherhood screen, shown as SCENE_JIEYI with the sect's `id`. Nothing is shown until it is wired.
  static inline Port<IScene*()> brotherhoodScene;

  static WulinYouxueScene& getInstance() { return singleton<WulinYouxueScene>(); }

  WulinYouxueScene();
  ~WulinYouxueScene() override;

  void showComplete() override;
  void dispose() override;

  // Closes the screen shown and shows the one of `type`; nothing when it is the one shown. The data carries a sect:
  // `id` for SCENE_JIEYI, `menpai_id` for the others.
  void switchScene(const std::string& type, const Value& data = nullptr);
  const std::string& sceneType() const { return sceneType_; }

  // Empty while the hub is closed.
  const Ref<CBigImages>& bigImages() const { return sheet_; }
  Ref<BitmapData> getD(const std::string& name) const;
  Ref<Bitmap> getB(const std::string& name, double x = 0, double y = 0) const;
  Ref<RSprite> getS(const std::string& name) const;

  // Whether the loading cover has finished.
  bool isShowCom = false;

 private:
  void onShow(const Value& data) override;
  void build();
  IScene* sceneOf(const std::string& type) const;

  Ref<CBigImages> sheet_;
  std::string sceneType_;
  IScene* shown_ = nullptr;
};
