// An event icon of the top bar: a button or a check box, with a count and a highlight.
#pragma once

#include <string>

#include "ui/base/RSprite.h"

class CBmpNumEasy;
class CMovieBigImagesTexiao;
class PBmpButton;
class RCheckBox;

class SmallIconBtn : public RSprite {
 public:
  enum class Kind { Button = 1, CheckBox };

  // The pictures are `prefix` + "1", "2" and "3". `onTap` hears the taps on a disabled icon too.
  SmallIconBtn(Kind kind, Arg<CBigImages> sheet, const std::string& prefix, Action onTap);

  // Switches the highlight.
  void updateTexiao(bool on);
  // The count shows while it is above 0.
  void updateNum(int count);

  // Whether it is enabled.
  bool getStatus() const;
  void setStatus(bool enabled);

  // For a check box.
  bool select() const;
  void setSelect(bool on);

  // For a button.
  void updateBigImages(Arg<CBigImages> sheet, const std::string& prefix);

 private:
  Ref<PBmpButton> button_;
  Ref<RCheckBox> checkBox_;
  Ref<CBmpNumEasy> count_;
  Ref<CMovieBigImagesTexiao> highlight_;
};
