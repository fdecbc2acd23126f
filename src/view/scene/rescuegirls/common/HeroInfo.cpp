/*
 * Shows one fighter and redraws whenever it reports DATA_CHANGE, while the chosen slot is kept
 * apart in current_. The plain fields are written on each redraw, but the link marks, their
 * bubbles and the shortage mark only after a skill id has changed. A tap on a slot goes through
 * select(), which also places the two swap buttons; swap() merely reports both skills and
 * positions to its handler and changes no slot itself. The pet, inner-art and change-fighter
 * buttons run their handler and then drop the selection.
 */
#include "view/scene/rescuegirls/common/HeroInfo.h"

#include "core/rtools/Colors.h"
#include "core/rtools/Format.h"
#include "core/rtools/Html.h"
#include "model/rtools/Power.h"
#include "model/tb/hero/NPCTb.h"
#include "platform/data/Strings.h"
#include "ui/button/PSwfLoaderButton.h"
#include "ui/digits/CBmpNumEasy.h"
#include "ui/digits/CBmpNumLoad.h"
#include "ui/loaders/PSwfBitmap.h"
#include "view/scene/rescuegirls/common/DiziSkillBox.h"
#include "view/scene/rescuegirls/common/PetIcon.h"
#include "view/scene/rescuegirls/common/RateTips.h"
#include "view/scene/rescuegirls/common/SkillRate.h"
#include "view/scene/rescuegirls/common/XinfaIcon.h"
#include "view/scene/rescuegirls/model/VoXiake.h"
#include "view/ui/dizi/widgets/DiziTexiaoMovie.h"

namespace rescuegirls {
namespace {

constexpr char kRole[] = "assets/images/ui/rescuegirls/common/role/";
constexpr double kBustScale = 0.8;
constexpr Point kBust{90, 10}, kLevelLabel{10, 14}, kLevel{70, 18}, kSmartLabel{10, 50}, kSmart{70, 54};
constexpr Point kPower{10, 86}, kName{0, 300}, kPet{385, 60}, kXinfa{385, 140}, kChangeFighter{372, 230};
constexpr double kNameWidth = 420;
constexpr double kSlotX[] = {40, 160, 280}, kSlotY = 380, kSlotScale = 0.8;
// Offsets from the slot that the swap button belongs to: slot 2 at (160, 380) puts its button at
// (172, 462).
constexpr double kSwapBelow = 82, kSwapInset = 12;
constexpr double kLinkX[] = {124, 244}, kLinkY = 400;
constexpr double kBubbleX[] = {20, 200}, kBubbleY = 336;
constexpr Point kShortMark{360, 372};

std::string role(const char* name) { return concat(kRole, name); }

}  // namespace

HeroInfo::HeroInfo(Action petHandler, Action xinfaHandler, Action skillHandler, Action npcHandler,
                   SwapHandler ChangeSkillPosHandler)
    : RSprite(true),
      petHandler_(std::move(petHandler)),
      xinfaHandler_(std::move(xinfaHandler)),
      skillHandler_(std::move(skillHandler)),
      npcHandler_(std::move(npcHandler)),
      swapHandler_(std::move(ChangeSkillPosHandler)) {
  bust_ = addAt<DiziTexiaoMovie>(kBust);
  bust_->setScale(kBustScale);
  addImage(kLevelLabel, role("img_zhanli.png"));
  level_ = addAt<CBmpNumEasy>(kLevel, 0, 2);
  addImage(kSmartLabel, role("wuxing.png"));
  smart_ = addAt<CBmpNumEasy>(kSmart, 0, 2);
  power_ = addAt<CBmpNumLoad>(kPower, "0", 8);
  name_ = addLabel(kName, "", {.size = 26, .bold = true, .width = kNameWidth, .align = TextAlign::Center});
  // Wraps a handler for a button. The reference is to a member of this card, not to a temporary,
  // so it stays valid as long as the card does. The selection is cleared after the handler, which
  // can therefore still read currSkill().
  const auto then = [this](Action& handler) {
    return [this, &handler] {
      if (handler) handler();
      clearSelection();
    };
  };
  pet_ = addAt<PetIcon>(kPet, then(petHandler_), false, true);
  xinfa_ = addAt<XinfaIcon>(kXinfa, then(xinfaHandler_), false, true);
  addAt<PSwfLoaderButton>(kChangeFighter, StatePaths{role("btn_change_1.png"), role("btn_change_2.png")},
                          then(npcHandler_));
  addImage({kSlotX[0] - 20, kSlotY - 10}, role("bg_rate.png"));
  for (int i = 0; i < 3; ++i) {
    // The cast holds because this callback is given only to the DiziSkillBox objects made here.
    slots_[i] = addAt<DiziSkillBox>({kSlotX[i], kSlotY}, 0, 0, 0, XiakeSkillBox::kSizeClass, true, 0,
                                    [this](XiakeSkillBox& box) { select(static_cast<DiziSkillBox&>(box)); });
    // Positions count from 1, while slots_ counts from 0.
    slots_[i]->position = i + 1;
    slots_[i]->setScale(kSlotScale);
  }
  for (int i = 0; i < 2; ++i) {
    swaps_[i] =
        add<PSwfLoaderButton>(StatePaths{role("btn_change1.png"), role("btn_change2.png")}, [this, i] { swap(i); });
    // Hidden until select() has given the button a slot to stand under.
    swaps_[i]->setVisible(false);
    links_[i] = add<SkillRate>(kLinkX[i], kLinkY);
    bubbles_[i] = add<RateTips>(kBubbleX[i], kBubbleY, i == 0 ? "left" : "right");
  }
  shortMark_ = addImage(kShortMark, "assets/images/ui/rescuegirls/common/img_noEnough.png");
  shortMark_->setVisible(false);
}

// Binds one fighter for the card's life: null is ignored, and so is every call after the first
// that succeeds. The card therefore listens to a single object, and redraw() can rely on info_
// being set.
void HeroInfo::bindVO(const Ref<VoXiake>& info) {
  if (!info || info_) return;
  info_ = info;
  listen(info_, VoXiake::DATA_CHANGE, [this] { redraw(); });
  redraw();
}

void HeroInfo::redraw() {
  const VoXiake& info = *info_;
  level_->update(info.level);
  smart_->update(info.npcTb ? info.npcTb->smart : 0);
  const std::string bust = info.icon_id > 0 ? info.busts() : std::string();
  // Updated only when the path differs, so a change of level or power leaves the bust alone.
  if (bust_->butsURL() != bust) bust_->update(info.system_npc_id, bust);
  power_->update(RTools::numToWanYi(info.allPower()));
  name_->setHtml(RTools::plainInColor(info.user_npc_name, RTools::getHTMLColor(info.colors)));
  pet_->updatePetInfo(info.petInfo);
  xinfa_->update(info.xinfa_id);
  const int ids[] = {info.skill_1, info.skill_2, info.skill_3};
  bool changed = false;
  for (int i = 0; i < 3; ++i) {
    if (slots_[i]->skillID() == ids[i]) continue;
    slots_[i]->updateID(ids[i]);
    changed = true;
  }
  // setData() shows a bubble afresh on each call, so without this return a mere change of level
  // would bring both bubbles up again.
  if (!changed) return;
  std::array<Ref<SkillTb>, 3> records;
  int need = 0;
  for (int i = 0; i < 3; ++i) {
    const auto skill = info.skillRecord(i + 1);
    // A position without a skill record passes null to the grading and adds nothing to the need.
    records[i] = skill ? skill->skillTb : nullptr;
    need += skill ? skill->needSmart : 0;
  }
  const auto grades = RTools::getSkillRate(records[0], records[1], records[2]);
  // The first grade goes to the mark between slots 1 and 2, the second to the one between slots 2
  // and 3.
  for (int i = 0; i < 2; ++i) {
    links_[i]->setRate(grades[i]);
    bubbles_[i]->setData(grades[i]);
  }
  // With a comprehension of 100 and needs of 40, 40 and 30 the rest is -10 and the mark shows; at
  // 110 it would be 0 and stay hidden.
  shortMark_->setVisible(info.npcTb && info.npcTb->smart - need < 0);
}

// Positions outside 1 to 3 are ignored.
void HeroInfo::selectSkillPos(int pos) {
  if (pos >= 1 && pos <= 3) select(*slots_[pos - 1]);
}

// A tap on the slot already chosen returns at once, so the skill handler runs only on a change of
// choice.
void HeroInfo::select(DiziSkillBox& box) {
  if (current_ == &box) return;
  if (current_) current_->setSelect(false);
  // Set before the handler runs, so that currSkill() already gives the new slot there.
  current_ = &box;
  box.setSelect(true);
  if (skillHandler_) skillHandler_();
  // A fighter without any skill has nothing to swap: the buttons are placed but stay invisible.
  const bool any = info_ && (info_->skill_1 > 0 || info_->skill_2 > 0 || info_->skill_3 > 0);
  int button = 0;
  // The two buttons take the two slots that are not chosen, in rising order. With slot 2 chosen,
  // button 0 goes under slot 1 and button 1 under slot 3, and swapTargets_ becomes {1, 3}.
  for (int position = 1; position <= 3; ++position) {
    if (position == box.position) continue;
    const DiziSkillBox& under = *slots_[position - 1];
    swaps_[button]->setPosition(under.x() + kSwapInset, under.y() + kSwapBelow);
    swaps_[button]->setVisible(any);
    swapTargets_[button++] = position;
  }
}

void HeroInfo::swap(int button) {
  // Without a choice swapTargets_ may still hold its initial zeros, which are no positions;
  // select() fills both entries whenever it sets current_.
  if (!current_ || !swapHandler_) return;
  const DiziSkillBox& other = *slots_[swapTargets_[button] - 1];
  swapHandler_(current_->skillID(), current_->position, other.skillID(), other.position);
}

// The swap buttons go together with the choice, since each stands for an exchange with the chosen
// slot.
void HeroInfo::clearSelection() {
  if (current_) current_->setSelect(false);
  current_ = nullptr;
  for (const auto& button : swaps_) button->setVisible(false);
}

// Both swap buttons are shown and hidden together, so the first speaks for the pair.
bool HeroInfo::swapsShown() const { return swaps_[0]->visible(); }

std::array<int, 2> HeroInfo::linkGrades() const { return {links_[0]->rate(), links_[1]->rate()}; }

bool HeroInfo::shortMarkShown() const { return shortMark_->visible(); }

}  // namespace rescuegirls
