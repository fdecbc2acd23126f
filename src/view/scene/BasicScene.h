// Base of every scene: a background fitted to the screen, and the shades along its top and bottom edges.
//
//   void InnScene::onShow(const Value& data) {
//     initBg("assets/images/ui/inn/bg.jpg", {.top = false});
//     sheet_ = CBigImages::open(*this, "assets/images/ui/inn/innUI", [this] { build(); });
//   }
//
// A scene is a single instance, laid out for 1024 by 768; the screen's top left corner is at (-offsetX, -offsetY).
// Closing it disposes it, which ends its listeners, timers, loads and guards.
#pragma once

#include <string>

#include "core/scene/IScene.h"
#include "ui/base/RSprite.h"

struct SceneBackdrop {
  bool top = true;  // The two shades.
  bool bottom = true;
  bool stretchHeight = false;  // Fits the background to the screen's height as well as its width.
  double stripHeight = 105;
  // Where the shades go: by default over all that the scene holds so far. A layer that the scene fills (the holder of
  // its field and its controls) takes them over what it holds so far, and under the controls added to it afterwards.
  Sprite* layer = nullptr;
};

class BasicScene : public RSprite, public IScene {
 public:
  BasicScene();
  ~BasicScene() override;

  // Adds the scene to `host` and runs onShow(); does nothing while it is shown.
  void show(Sprite& host, const Value& data = {}) override;
  void close() override { discard(); }
  void dispose() override;

  // Called when the scene layer has placed the scene.
  virtual void resize() {}
  // Called when the loading cover has finished.
  virtual void showComplete() {}
  // Whether opening the scene while it is open shows it anew, as a second battle must.
  virtual bool reopens() const { return false; }
  // Whether a battle's reward stays pending when this scene opens.
  virtual bool defersBattleAward() const { return false; }

  void updateBG(const std::string& url);

 protected:
  // Builds this opening's view.
  virtual void onShow(const Value& data) {}
  // An empty address builds only the shades.
  void initBg(const std::string& url = {}, const SceneBackdrop& backdrop = {});

  Ref<PSwfBitmap> background_;
  Ref<PSwfBitmap> topStrip_;
  Ref<PSwfBitmap> bottomStrip_;

 private:
  Ref<PSwfBitmap> makeBackground(const std::string& url) const;

  bool stretchHeight_ = false;
};
