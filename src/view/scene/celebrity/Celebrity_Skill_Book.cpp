/*
 * Draws one skill as a book picture and, while the skill waits to be learnt, jolts it through two
 * timers: a slow one that starts a shake and a fast one that runs it. A tap gives the shared skill
 * tooltip its handlers for this skill, then shows it. A status change stops both timers and picks
 * the picture by colour.
 */
#include "view/scene/celebrity/Celebrity_Skill_Book.h"

#include "model/celebrity/InfoMingrenSkillTips.h"
#include "model/tb/skill/SkillTb.h"
#include "platform/base/Random.h"
#include "platform/data/Strings.h"
#include "ui/scroll/CardPress.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/celebrity/CelebrityCityScene.h"
#include "view/scene/celebrity/CelebrityHouseScene.h"
#include "view/scene/celebrity/CelebrityRules.h"
#include "view/scene/celebrity/CelebritySkillRoutes.h"
#include "view/scene/celebrity/MingrenSkillTips.h"

namespace {

constexpr auto kNudgeInterval = 1300ms;
constexpr auto kJoltGap = 20ms;
constexpr int kJolts = 35;
constexpr int kLargestJolt = 5;

}  // namespace

Celebrity_Skill_Book::Celebrity_Skill_Book(bool mouse, bool) : RSprite(mouse) {}

void Celebrity_Skill_Book::initPanel(Ref<InfoMingrenSkill> skill, int relation, Ref<CTextureAtlas>,
                                     Ref<InfoMingrenTeacher> teacher) {
  skill_ = std::move(skill);
  relation_ = relation;
  teacher_ = std::move(teacher);
  image_ = add<Bitmap>();
  // The table row's colour wins; the record's own counts only where there is no row.
  const int color = CelebrityRules::skillColor(skill_->skillTb ? skill_->skillTb->colors : skill_->color);
  if (skill_->status == 0) {
    show("img_book_0");
    if (skill_->isLearn) {
      // The odd ticks shake: the first after 1.3 s, then one every 2.6 s.
      nudge_ = every(kNudgeInterval, [this] {
        if (++ticks_ % kShakeEvery == 1) shake();
      });
    }
  } else {
    show(concat("img_book_", color));
  }
  bindCardPress(*this, {}, [this] {
    auto& tips = MingrenSkillTips::getInstance();
    // The tooltip is shared, so its handlers hold the skill and the teacher themselves and do not
    // depend on this book still being there.
    tips.onBtnChuanshouHandler = [skill = skill_, teacher = teacher_] {
      if (!CelebritySkillRoutes::mayUse(*skill)) return;
      CelebrityCityScene::getInstance().onBtnChuanshou(teacher->systemID, skill->id, teacher);
    };
    tips.onBtnUpgradeHandler = [skill = skill_] { CelebritySkillRoutes::upgrade(skill); };
    tips.show(make<InfoMingrenSkillTips>(skill_, teacher_));
  });
}

void Celebrity_Skill_Book::show(const std::string& region) {
  picture_ = region;
  if (const auto sheet = CelebrityHouseScene::getInstance()._bigImages)
    image_->setBitmapData(sheet->getBitmapData(region));
}

void Celebrity_Skill_Book::shake() {
  int left = kJolts;
  // 35 jolts 20 ms apart last 0.7 s, so a shake ends before the next begins. The last one finds
  // `left` at 0 and puts the picture back at its origin.
  jolts_ = every(
      kJoltGap,
      [this, left]() mutable {
        if (--left <= 0) return image_->setPosition(0, 0);
        image_->setPosition(Random::between(0, kLargestJolt), Random::between(0, kLargestJolt));
      },
      kJolts);
}

void Celebrity_Skill_Book::changeSkillStatus(int colors) {
  // A shake cut short could leave the picture up to 5 off its place, hence the reset after both
  // timers stop.
  nudge_.cancel();
  jolts_.cancel();
  image_->setPosition(0, 0);
  show(concat("img_book_", CelebrityRules::skillColor(colors)));
}

void Celebrity_Skill_Book::dispose() {
  // Both timers lead to `image_`, so they stop before it is dropped.
  nudge_.cancel();
  jolts_.cancel();
  RSprite::dispose();
  image_ = nullptr;
  skill_ = nullptr;
  teacher_ = nullptr;
}
