/*
 * Picks a skill's book picture from its status and colour, and runs a repeating timer that shakes
 * the book while the skill can be learnt.
 */
#include "view/ui/celebrity/MingrenSkillBox.h"

#include "model/tb/skill/SkillTb.h"
#include "platform/data/Strings.h"
#include "platform/display/Bitmap.h"
#include "ui/effects/RShake.h"
#include "view/ui/celebrity/PavilionImages.h"

namespace {

constexpr auto kNudgeInterval = 1300ms;
constexpr auto kShakeTime = 0.7s;
constexpr double kShakeRate = 50;
constexpr int kLargestShake = 5;

}  // namespace

// Status 0 wins over any colour. Otherwise 99 gives book 5, 2 to 6 their own number, and the rest
// book 1.
std::string MingrenSkillBox::bookPicture(const InfoMingrenSkill& info) {
  if (info.status == 0) return "else/img_book_0";
  const int colors = info.skillTb ? info.skillTb->colors : info.color;
  if (colors == 99) return "else/img_book_5";
  return colors >= 2 && colors <= 6 ? concat("else/img_book_", colors) : "else/img_book_1";
}

MingrenSkillBox::MingrenSkillBox(Ref<InfoMingrenSkill> info, int mingrenNum) {
  image_ = addChild(PavilionImages::picture(bookPicture(*info)));
  const bool learnable = info->status == 0 && (info->relationshipID <= mingrenNum || info->isLearn);
  if (learnable) {
    nudge_ = every(kNudgeInterval, [this] {
      // Shakes on odd ticks only: at 1.3 s, 3.9 s, 6.5 s and so on.
      if (++ticks_ % 2 == 1) RShake::shakeObj(image_, kShakeTime, kShakeRate, kLargestShake);
    });
  }
}

void MingrenSkillBox::dispose() {
  // Stopped first, as the timer's callback uses image_.
  nudge_.cancel();
  RSprite::dispose();
  image_ = nullptr;
}
