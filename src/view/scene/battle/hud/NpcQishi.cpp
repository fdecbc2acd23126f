/*
 * Shows one fighter's qi in a gauge, with a row of skill icons and the inner art above it. Each
 * bout brings the gauge's total and current amount, but the icons are rebuilt only when the
 * fighter or the bar on its inner art changes. The right corner uses the same code with a
 * direction of -1, which turns the steps and mirrors the images. Skills flash by id, found among
 * the boxes made at the last rebuild.
 */
#include "view/scene/battle/hud/NpcQishi.h"

#include <cmath>

#include "model/battle/InfoPKBattleData.h"
#include "model/tb/skill/SkillTb.h"
#include "model/tb/skill/XinfaTb.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "ui/base/RFilter.h"
#include "ui/loaders/CSpriteImageCache.h"
#include "view/scene/battle/NowPKBattleScene.h"
#include "view/scene/battle/hud/QiGauge.h"
#include "view/scene/battle/hud/SkillBox.h"
#include "view/scene/battle/hud/TipsBattleSkillList.h"

namespace {

struct CornerLayout {
  double direction;  // Towards the middle of the screen.
  Point bar, qiIcon, innerArt, firstSkill, firstArrow;
};
constexpr CornerLayout kLeft{1, {38, 16}, {9, 9}, {-10, -77}, {50, -27}, {29, -25}};
constexpr CornerLayout kRight{-1, {-38, 16}, {-30, 9}, {-54, -77}, {-80, -27}, {-27, -25}};
constexpr Rect kTapArea{0, -30, 200, 70};  // Takes in the gaps between the small icons.
constexpr double kSkillPitch = 55;
constexpr double kArrowScale = 0.6;
constexpr int kArrowOfRateZero = 5;

// The gauge counts in whole quarters: 2.5 points become 10.
int toQuarters(double points) { return toInt(points * 4); }

class XinfaBox : public RSprite {
 public:
  XinfaBox(const NowPKBattleScene& scene, const XinfaTb& art) {
    add<CSpriteImageCache>(art.icon_url(), [](CSpriteImageCache& icon) {
      // Scaled first, then centred by the size read after that: a width of 48 in the 64 square
      // gives an x of 8. The round image is added later and so lies over the icon.
      icon.setScale(kIconScale);
      icon.setPosition(std::floor((kSide - icon.width()) / 2), std::floor((kSide - icon.height()) / 2));
    });
    addChild(scene.getB("圆墨"));
  }

 private:
  static constexpr double kSide = 64, kIconScale = 0.6;
};

}  // namespace

NpcQishi::NpcQishi(NowPKBattleScene& scene, bool isLeft) : RSprite(true), scene_(scene), isLeft_(isLeft) {
  const CornerLayout& layout = isLeft ? kLeft : kRight;
  addChild(scene.getB("battle_qitiao_bg"))->setScaleX(layout.direction);
  addChild(scene.getB("battle_qi_bmp"), layout.qiIcon);
  gauge_ = addAt<QiGauge>(layout.bar, scene.getD("battle_qitiao_bmp"));
  gauge_->setScaleX(layout.direction);
  icons_ = add<RSprite>();

  // Mirrored with the corner: x runs from 0 to 200 on the left and from -200 to 0 on the right.
  graphics().fillRect(Matrix::scaling(layout.direction, 1).map(kTapArea), 0, 0);
  setMouseChildren(false, InputOff::kShowOnly);
  setTipsFun([this]() -> Ref<BasicTips> {
    // Decided at the moment of the tap, so it follows the present fighter: none yet, or one with
    // neither skills nor inner art, opens no tip.
    if (!fighter_ || (skillBoxes_.empty() && !fighter_->xinfa)) return nullptr;
    return BasicTips::open<TipsBattleSkillList>(fighter_);
  });
}

NpcQishi::~NpcQishi() = default;

void NpcQishi::updateNpcInfo(const InfoNpc& boutFighter) {
  const Ref<InfoNPCData> fighter = scene_.battleInfo()->recordOf(boutFighter);
  // A fighter who stays keeps its icons, unless its inner art is barred or freed.
  if (fighter != fighter_ || boutFighter.noXinFa != noXinFa_) {
    fighter_ = fighter;
    noXinFa_ = boutFighter.noXinFa;
    // Takes the old skill boxes with it; `addSkills` must follow, as it clears the list that still
    // refers to them.
    icons_->disposeChildren();
    if (fighter_->xinfa) {
      const auto box = icons_->addAt<XinfaBox>((isLeft_ ? kLeft : kRight).innerArt, scene_, *fighter_->xinfa);
      if (noXinFa_) box->setFilter(RFilter::COLOR_MATRIX_BW);
    }
    addSkills();
  }
  // The total goes first, because showing an amount caps it at the total and draws both.
  gauge_->setTotalgas(toQuarters(boutFighter.maxZhenqi));
  showQi(boutFighter.zhenqi);
}

void NpcQishi::addSkills() {
  const CornerLayout& layout = isLeft_ ? kLeft : kRight;
  const Point step{layout.direction * kSkillPitch, 0};
  skillBoxes_.clear();
  for (int i = 0; i < std::ssize(fighter_->skillList); ++i) {
    const Ref<SkillTb>& skill = fighter_->skillList[i];
    // The place follows the index in the list, so an empty slot leaves a gap: the third skill is
    // at x 160 on the left and -190 on the right, with or without a second.
    if (skill) skillBoxes_.push_back(icons_->add<SkillBox>(*skill, layout.firstSkill + step * i));
  }
  // A rate tells how well its skill follows the one before.
  for (int i = 1; i < std::ssize(fighter_->skillRate); ++i) {
    // A higher rate picks a lower image number: 0 gives `img_arrow_5`, 3 gives `img_arrow_2`.
    const auto arrow = scene_.getB(concat("else/img_arrow_", int64_t{kArrowOfRateZero} - fighter_->skillRate[i]));
    // The arrow at index 1 on the left is at 29 + 55 = 84, between the skills at 50 and 105.
    icons_->addChild(arrow, layout.firstArrow + step * i)->setScale(layout.direction * kArrowScale, kArrowScale);
  }
}

void NpcQishi::showQi(double points) { gauge_->setCurrentgas(toQuarters(points)); }

void NpcQishi::showSkill(int skillId) {
  for (const auto& box : skillBoxes_) {
    // Only the first box with the id flashes; an id without a box does nothing.
    if (box->id() == skillId) return box->flashSkill();
  }
}
