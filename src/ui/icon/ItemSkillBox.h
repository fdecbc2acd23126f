// The icon of a skill by its picture's path, with its stack count. Size class 0 stands on a quality background.
#pragma once

#include "ui/icon/IconBox.h"

class CBmpNumEasy;
class CSpriteImageCache;

class ItemSkillBox : public IconBox {
 public:
  // `onLoaded` runs whenever a picture has arrived.
  explicit ItemSkillBox(std::string url = {}, double x = 0, double y = 0, int bigType = 1, bool showBg = true,
                        int quality = 0, Action onLoaded = {});

  void updateURL(std::string url);
  // Does nothing without a quality background.
  void updateBg(int quality);
  std::string url() const;
  const Ref<CSpriteImageCache>& item() const { return item_; }

  // True makes the digits; it is the number that shows them, from `showNum` on. Until then numbers are ignored.
  void setChongVisible(bool visible);
  void setChongNum(int num, int showNum = 1);
  const Ref<CBmpNumEasy>& chongText() const { return stack_; }

 private:
  void placeStack();

  Ref<CSpriteImageCache> qualityBackground_;
  Ref<CSpriteImageCache> item_;
  Ref<CBmpNumEasy> stack_;
  UniqueHandle fade_;
};
