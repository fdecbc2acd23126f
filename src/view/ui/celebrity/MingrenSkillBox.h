// A small skill book on a card of the pavilion's page; one that can be learnt shakes now and then.
#pragma once

#include "model/celebrity/InfoMingrenSkill.h"
#include "ui/base/RSprite.h"

class MingrenSkillBox : public RSprite {
 public:
  MingrenSkillBox(Ref<InfoMingrenSkill> info, int mingrenNum);
  void dispose() override;

  // "else/img_book_" and the number of the picture that a skill shows.
  static std::string bookPicture(const InfoMingrenSkill& info);
  bool flashes() const { return nudge_.active(); }

 private:
  Ref<Bitmap> image_;
  UniqueHandle nudge_;
  int ticks_ = 0;
};
