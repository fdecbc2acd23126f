/*
 * Fills a row for one skill, marking its comprehension need when the disciple cannot meet it. The
 * icon stays for the row's life, while the needs are discarded and drawn again at each fill.
 */
#include "view/ui/dizi/role/rows/MsgSkillBar.h"

#include "core/rtools/Colors.h"
#include "model/rtools/Lookups.h"
#include "ui/digits/CBmpNumEasy.h"
#include "ui/icon/ItemSkillTbBox.h"
#include "ui/loaders/CImageCache.h"
#include "view/ui/dizi/DiziLook.h"
#include "view/ui/dizi/role/SlotIcons.h"

namespace {

constexpr int kQualityFrameSize = 0;
constexpr int kPips = 7;
constexpr int kPipPitch = 21;
constexpr int kNeedStyle = 2;
constexpr int kTooHighStyle = 0;

}  // namespace

MsgSkillBar::MsgSkillBar(const Backgrounds& backgrounds, Handler onButton) : MsgBar(backgrounds, std::move(onButton)) {
  icon_ = add<ItemSkillTbBox>(nullptr, 10, 10, kQualityFrameSize);
  icon_->openTips();
  needs_ = addAt<RSprite>({kTextLeft, 43});
}

void MsgSkillBar::fill(const SlotItem& item, const SlotChoices& choices) {
  // A skill without a table row gets an empty one, so that the reads below need no null checks.
  const Ref<SkillTb> row = item.skill->skillTb ? item.skill->skillTb : make<SkillTb>(Value());
  showSkillIcon(*icon_, item.skill);
  showName(row->name(), RTools::getHTMLColor(row->colors));

  needs_->discardChildren();
  needs_->add<CImageCache>(RTools::getWGSkillWay(row->skill_way).icon);
  // The slot's own skill is already paid for, so it is not marked as too high.
  const bool tooHigh = item != choices.current && !choices.canTake(item);
  needs_->addPicture({42, 1}, diziSheet(), tooHigh ? "role/msg/need_wu_2" : "role/msg/need_wu_1");
  needs_->addAt<CBmpNumEasy>({74, -1}, item.skill->needSmart, tooHigh ? kTooHighStyle : kNeedStyle);
  for (int pip = 0; pip < kPips; ++pip) {
    // A need of 3 lights pips 0 to 2; a need above 7 lights all seven.
    const bool lit = pip + 1 <= row->need_zhenqi;
    needs_->addPicture({pip * kPipPitch, 37}, diziSheet(), lit ? "role/msg/energy" : "role/msg/energy_gray");
  }
}
