// The talk box of the story: a bust in each bottom corner, the speaker's name on a plate, and the line typed out.
#pragma once

#include "ui/base/RSprite.h"

class CSpriteImageCache;
class Shape;
class TypedText;
struct StoryTb;

class NewMainLineNpcTalk : public RSprite {
 public:
  // Starts hidden.
  NewMainLineNpcTalk();

  // Shows the row, and fades the box in.
  void update(const StoryTb& row);
  void hide();
  bool isTextOutput() const;
  void allShowTxt();

 private:
  Ref<CSpriteImageCache> addBust(double x);
  void showBust(CSpriteImageCache& bust, const std::string& iconID, bool speaks);
  void addStrip();

  Ref<Shape> catcher_;  // Keeps the taps from the scene beneath while the talk shows.
  Ref<CSpriteImageCache> leftBust_;
  Ref<CSpriteImageCache> rightBust_;
  Ref<TypedText> line_;
  Ref<RSprite> plate_;
  Ref<TextField> name_;
};
