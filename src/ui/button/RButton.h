// What all buttons of the classic display do: the pressed look, the sound, the cool-down and the travel limit. The
// subclasses differ only in where their pictures come from.
#pragma once

#include <any>

#include "core/AdaptiveHandler.h"
#include "platform/display/InputEvents.h"
#include "ui/base/RUIComponent.h"
#include "ui/button/StateImages.h"

// () or (event).
using ClickHandler = AdaptiveHandler<void(MouseEvent&), Takes<>, Takes<0>>;

// Whether a click lies less than `limit` from its press on both axes. A limit of 0 allows any travel.
bool isWithinTravel(Point press, Point click, int limit);

class RButton : public RUIComponent {
 public:
  explicit RButton(double x = 0, double y = 0, ClickHandler onClick = {});
  void dispose() override;

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  // Replaces the pictures and shows the first, even while the button is disabled.
  void updateBitmapData(Ref<BitmapData> up, Ref<BitmapData> down, Ref<BitmapData> disabled = nullptr);
  // Shows a state's picture, counting from 1.
  void gotoAndStop(int frame) { face_->render(frame - 1); }
  // See `StateImages::setTapsOnArtOnly`.
  void setTapsOnArtOnly(bool onArtOnly) { face_->setTapsOnArtOnly(onArtOnly); }

  Duration delayed = 0.7s;  // After a click, further ones are dropped for so long.
  bool sound = true;
  int moveClickNum = 0;  // For buttons in dragged lists: a click that has travelled so far is dropped.
  std::any data;         // The caller's own.

 protected:
  void showPictures(std::vector<Ref<BitmapData>> pictures);
  // The button can be pressed while it waits.
  void loadPictures(const StatePaths& paths, StateImages::Source source);
  // For pictures that are not there yet. It ends when others are given.
  void awaitPictures(const Handle& wait) { wait_ = wait; }
  // Does not reach a subclass that is still being constructed.
  virtual void onLoaderComplete() {}
  const StateImages& face() const { return *face_; }

 private:
  void press(const MouseEvent& event);
  void click(MouseEvent& event);
  void showRestingLook();

  Ref<StateImages> face_;
  ClickHandler onClick_;
  Point pressedAt_;
  Duration pressedWhen_{};
  bool enabled_ = true;
  UniqueHandle wait_;
  UniqueHandle release_;
  UniqueHandle springBack_;
  UniqueHandle coolDown_;
  uint64_t serial_;  // Tells it from a button made later at the same address.
};
