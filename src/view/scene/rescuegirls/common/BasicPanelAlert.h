// Base of the rescue's full-screen pop-ups. One lies over the frame scene, above the sub-scene; over the tavern it
// takes the chat strip away while it is open. Open one with `BasicPanelAlert::open<T>(...)`; it closes by `dispose`.
#pragma once

#include <string>

#include "ui/base/RSprite.h"

class PSwfBitmap;

namespace rescuegirls {

class BasicPanelAlert : public RSprite {
 public:
  template <class T, class... Args>
  static Ref<T> open(Args&&... args) {
    const Ref<T> panel = make<T>(static_cast<Args&&>(args)...);
    panel->place();
    panel->build();
    return panel;
  }

  explicit BasicPanelAlert(std::string type);
  // Builds the content; `open` calls it once the panel lies on the frame.
  virtual void build() = 0;
  void dispose() override;

  const std::string& type() const { return _type; }
  int sceneType() const { return _sceneType; }

 protected:
  // The usual frame of these pop-ups: a dark cover, the stretched selection background, the left title strip with
  // `title` on it, and the close button at the top right, which calls `onClose`.
  void addChrome(double coverAlpha, Ref<DisplayObject> title, Action onClose);

 private:
  void place();

  std::string _type;
  int _sceneType = 0;
  bool hidesChat_ = false;
};

}  // namespace rescuegirls
