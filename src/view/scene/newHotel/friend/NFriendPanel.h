// A friend's visit to the inn: the friend and the player talk, a box opens on the friend's present, the present
// flies to the player, and the gift the player gives back flies to the friend. No tap counts while a request is out
// or a gift flies; a failed request of either kind closes the visit.
#pragma once

#include <string>

#include "platform/data/Value.h"
#include "ui/base/RSprite.h"

class Bitmap;
class BitmapData;
class CBigImages;
class MovieBigImages;
class TextField;

namespace newHotel {

class NFriendBody : public RSprite {
 public:
  NFriendBody(const std::string& iconId, const std::string& name, int grade, bool mirrored, double bubbleX,
              double bubbleY);

  void say(const std::string& text);
  void clearSay();
  double width() const override { return 315; }
  double height() const override { return 360; }

 private:
  Ref<RSprite> bubble_;
  Ref<TextField> text_;
};

// A gift on a turning star: the drop's icon with its background, and a give button when one is added.
class FriendItemUI : public RSprite {
 public:
  FriendItemUI(const Value& drop, int bigType, bool isOpenTips, const Ref<BitmapData>& star,
               const Ref<BitmapData>& starBg);

  void addBtn(const Ref<BitmapData>& up, const Ref<BitmapData>& down, const Ref<BitmapData>& disabled, double x,
              double y, Action onClick, const std::string& name);
  void hideBtn();
  // Ends both star effects.
  void stop();
  void dispose() override;
  const std::string& buttonName() const { return buttonName_; }
  double width() const override { return side_.width; }
  double height() const override { return side_.height; }

 private:
  Size side_;
  Ref<Bitmap> star_;
  Ref<Bitmap> starBg_;
  Ref<DisplayObject> button_;
  std::string buttonName_;
};

class NFriendPanel : public RSprite {
 public:
  explicit NFriendPanel(const Value& guest);

  int step() const { return step_; }
  void close();

 private:
  void runStep();
  void listenForTaps(bool on);
  void openBox(const Value& content);
  void flyPresent();
  void offerReturns();
  void choose(const std::string& key);
  void returnFlies();
  void salute();

  Value guest_;
  Value content_;
  int step_ = 0;
  bool listening_ = false;
  bool chosen_ = false;
  Ref<NFriendBody> friend_;
  Ref<NFriendBody> player_;
  Ref<CBigImages> effects_;
  Ref<MovieBigImages> movie_;
  Ref<Bitmap> box_;
  Ref<FriendItemUI> present_;
  Ref<FriendItemUI> returns_[2];
  std::string chosenKey_;
};

}  // namespace newHotel
