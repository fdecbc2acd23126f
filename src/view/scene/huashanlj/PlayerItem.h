// One seat of the sword-trial bracket: the plate with the player's name, in play or out, and the marks of the
// selection and of the player's champion guess.
#pragma once

#include <string>

#include "platform/data/Value.h"
#include "ui/base/RSprite.h"

namespace huashanlj {

class PlayerItem : public RSprite {
 public:
  explicit PlayerItem(int index);

  // Takes seat `i` of the record's fighters.
  void update(const Value& fighters);
  void setShow(bool inPlay);
  void setOPID(int guessUid);
  bool select() const;
  void setSelect(bool selected);

  bool inPlay() const { return inPlay_; }
  double plateWidth() const;

  const int i;
  int uid = -1;
  std::string uname;
  int level = 0;
  int iconId = 0;
  bool isGuess = false;

 private:
  Ref<Bitmap> plate_;
  Ref<TextField> name_;
  Ref<Bitmap> selection_;
  Ref<Bitmap> guessMark_;
  bool inPlay_ = false;
};

}  // namespace huashanlj
