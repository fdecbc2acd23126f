/*
 * Builds the card's widgets once and refills them from the record. bindVo() stores the first
 * record, listens to it and draws it; from then on each DATA_CHANGE runs onDataChange(), which
 * redraws the fighter, health, skills and marks. Taps on the icons, the empty skill slots and the
 * change button go out through the callbacks given to the constructor, and selected_ remembers the
 * chosen slot between taps. Derived cards reuse the draw methods and may adjust the widgets, which
 * exist as soon as this constructor returns.
 */
#include "view/scene/rescuegirls/common/XiakeInfo.h"

#include <algorithm>

#include "core/rtools/Colors.h"
#include "core/rtools/Format.h"
#include "core/rtools/Html.h"
#include "model/rtools/Power.h"
#include "model/tb/hero/NPCTb.h"
#include "platform/data/Strings.h"
#include "ui/button/PSwfLoaderButton.h"
#include "ui/digits/CBmpNumLoad.h"
#include "ui/grid9/PGrid9BasicPanel.h"
#include "ui/loaders/CSpriteImageCache.h"
#include "ui/loaders/PSwfBitmap.h"
#include "view/scene/rescuegirls/common/PetIcon.h"
#include "view/scene/rescuegirls/common/RedBar.h"
#include "view/scene/rescuegirls/common/SkillRate.h"
#include "view/scene/rescuegirls/common/XiakeSkillBox.h"
#include "view/scene/rescuegirls/common/XinfaIcon.h"
#include "view/scene/rescuegirls/model/ChangeDataManager.h"
#include "view/scene/rescuegirls/model/VoXiake.h"

namespace rescuegirls {
namespace {

constexpr char kCommon[] = "assets/images/ui/rescuegirls/common/";
constexpr Rect kBust{25, 20, 240, 260};
constexpr Point kNamePlate{97, 262}, kLevel{200, 20}, kPet{258, 70}, kXinfa{258, 146};
// The change button ends the column of the pet and inner-art icons, where the rescue tutorial's arrow points.
constexpr Point kPowerLabel{14, 306}, kPower{96, 306}, kHpBar{14, 340}, kChange{258, 222};
constexpr Point kSkillRow{0, 372};
constexpr double kBarScale = 0.6, kRowScale = 0.82, kSkillScale = 0.75;
constexpr double kSkillX[] = {16, 128, 240}, kSkillY = 384, kLinkX[] = {94, 206}, kLinkY = 402;
constexpr Point kShortMark{280, 360};
constexpr int kPowerStyle = 8;
// The plate grows with a long name, centred where it stands; a name longer than the room is set smaller.
constexpr double kPlateWidth = 136, kPlateHeight = 32, kPlateInset = 8;
// The name and the plate are both centred on this x, 97 + 136 / 2 = 165, so the name label, 200
// wide, starts at 65.
constexpr double kPlateMiddle = kNamePlate.x + kPlateWidth / 2;
constexpr double kNameWidth = 200;
constexpr Point kNameAt{kPlateMiddle - kNameWidth / 2, kNamePlate.y + 4};
constexpr GlowFilter kInk{.color = 0x2B1A10, .blurX = 3, .blurY = 3, .strength = 4};

std::string common(const char* name) { return concat(kCommon, name); }

}  // namespace

XiakeInfo::XiakeInfo(Action onChange, bool noDrunkery, Action onPetChange, Action onXinfaChange,
                     std::function<void(int)> onSkillChange)
    : RSprite(true),
      onChange_(std::move(onChange)),
      noDrunkery_(noDrunkery),
      onPetChange_(std::move(onPetChange)),
      onXinfaChange_(std::move(onXinfaChange)),
      onSkillChange_(std::move(onSkillChange)) {
  init();
}

void XiakeInfo::init() {
  bust_ = addAt<CSpriteImageCache>(kBust.topLeft(), "", [](CSpriteImageCache& bust) {
    // The smaller ratio fits the whole bust into the frame with its proportions kept: a picture of
    // 480 by 260 gets min(240 / 480, 260 / 260) = 0.5.
    const double scale = std::min(kBust.width / bust.width(), kBust.height / bust.height());
    bust.setScale(scale);
  });
  plate_ = addAt<PGrid9BasicPanel>(kNamePlate, kPlateWidth, kPlateHeight, Padding(kPlateInset),
                                   "assets/images/img/bg_npc_big/bg_name.png");
  name_ = addLabel(kNameAt, "");
  level_ = addLabel(kLevel, "", {.color = 0xFFF1D4, .size = 22, .bold = true, .outline = kInk});
  // The icon receives a wrapper and not the callback itself, so a card built without onPetChange_
  // takes the tap and does nothing.
  petIcon_ = addAt<PetIcon>(kPet, [this] {
    if (onPetChange_) onPetChange_();
  });
  xinfaIcon_ = addAt<XinfaIcon>(kXinfa, [this] {
    if (onXinfaChange_) onXinfaChange_();
  });
  addImage(kPowerLabel, common("role/font_power.png"));
  power_ = addAt<CBmpNumLoad>(kPower, "0", kPowerStyle);
  hpBar_ = addAt<RedBar>(kHpBar);
  hpBar_->setScale(kBarScale);
  addImage(kSkillRow, common("role/bg_rate.png"))->setScale(kRowScale);
  for (int i = 0; i < 3; ++i) {
    skills_[i] = addAt<XiakeSkillBox>({kSkillX[i], kSkillY}, 0, 0, 0, XiakeSkillBox::kSizeClass, true, 0,
                                      [this](XiakeSkillBox& box) {
                                        // The slot calls this before it marks itself as selected,
                                        // so the former slot is cleared first and one slot at a
                                        // time stays marked. A second tap on the same slot clears
                                        // nothing.
                                        if (selected_ && selected_ != &box) selected_->setSelect(false);
                                        selected_ = &box;
                                        if (onSkillChange_) onSkillChange_(box.position);
                                      });
    // Positions count from 1, as skillRecord() expects, while skills_ is indexed from 0.
    skills_[i]->position = i + 1;
    skills_[i]->setScale(kSkillScale);
    skills_[i]->openTips();
  }
  for (int i = 0; i < 2; ++i) links_[i] = add<SkillRate>(kLinkX[i], kLinkY);
  shortMark_ = addImage(kShortMark, common("img_noEnough.png"));
  shortMark_->setVisible(false);
  change_ = addAt<PSwfLoaderButton>(kChange, StatePaths{common("btn_tz1.png"), common("btn_tz2.png")}, [this] {
    if (onChange_) onChange_();
  });
  // With noDrunkery_ the button shows from the start and data changes leave it alone; otherwise it
  // stays hidden until a record decides in onDataChange().
  change_->setVisible(noDrunkery_);
}

void XiakeInfo::bindVo(const Ref<VoXiake>& info) {
  // A card that already has a record ignores another one, so the listener and info_ keep pointing
  // at the same fighter.
  if (!info || info_) return;
  info_ = info;
  listen(info_, VoXiake::DATA_CHANGE, [this] { onDataChange(); });
  onDataChange();
}

void XiakeInfo::onDataChange() {
  if (!info_) return;
  const VoXiake& info = *info_;
  drawFighter(info);
  // This runs on each change of the record, so without noDrunkery_ a visibility set through
  // showChangeBtn() lasts only until the next change.
  if (!noDrunkery_) change_->setVisible(!info.isGY && !ChangeDataManager::getInstance().isOnPk);
  checkGY();
  hpBar_->update(info.cur_hp, info.hp_all);
  drawSkills(info);
  setShortMark(info);
  // The slot is unmarked before the reference to it is dropped. A derived card that sets
  // clearsSelection_ to false keeps its chosen slot through redraws.
  if (clearsSelection_ && selected_) selected_->setSelect(false);
  if (clearsSelection_) selected_ = nullptr;
}

void XiakeInfo::drawFighter(const VoXiake& info) {
  // A fighter without an icon gets an empty path. Comparing with the present path leaves the bust
  // alone when, for example, only the health changed.
  const std::string bust = info.icon_id > 0 ? info.busts() : std::string();
  if (bust_->url() != bust) bust_->update(bust);
  const Ref<TextField> name =
      RTextField::nameOnDark(kNameAt, info.user_npc_name, RTools::getHTMLColor(info.colors),
                             {.size = 22, .bold = true, .width = kNameWidth, .align = TextAlign::Center});
  // The label is made anew on each draw. It enters at the old label's index, which keeps its depth
  // among the children, so the old label has to be still in place here and is discarded
  // afterwards.
  addChildAt(name, childIndex(name_));
  name_->discard();
  name_ = name;
  // The width stays between 136 and 216. A text 150 wide gives 150 + 16 = 166 and puts the plate
  // at 165 - 83 = 82; a text 100 wide would give 116 and is raised to 136.
  const double plate = std::clamp(name->textWidth() + 2 * kPlateInset, kPlateWidth, kNameWidth + 2 * kPlateInset);
  plate_->update(plate, kPlateHeight);
  plate_->setX(kPlateMiddle - plate / 2);
  xinfaIcon_->update(info.xinfa_id);
  power_->update(RTools::numToWanYi(info.allPower()));
  petIcon_->updatePetInfo(info.petInfo);
  level_->setText(concat("Lv:", info.level));
}

void XiakeInfo::drawSkills(const VoXiake& info) {
  std::array<Ref<SkillTb>, 3> records;
  for (int i = 0; i < 3; ++i) {
    const auto skill = info.skillRecord(i + 1);
    // An empty slot leaves a null record in its place, so the three records keep their slot order
    // for the grading below.
    records[i] = skill ? skill->skillTb : nullptr;
    skills_[i]->updateTb(records[i]);
  }
  const auto grades = RTools::getSkillRate(records[0], records[1], records[2]);
  // The first grade goes to the mark between slots 1 and 2, the second to the one between slots 2
  // and 3.
  for (int i = 0; i < 2; ++i) links_[i]->setRate(grades[i]);
}

// Adds up what the skills of the three slots need and compares it with the fighter's smart. Needs
// of 20, 20 and 15 make 55, so a fighter with 50 shows the mark and one with 55 does not. Empty
// slots count nothing, and without an npcTb the mark is hidden.
void XiakeInfo::setShortMark(const VoXiake& info) {
  if (!info.npcTb) return shortMark_->setVisible(false);
  int need = 0;
  for (int position = 1; position <= 3; ++position) {
    if (const auto skill = info.skillRecord(position)) need += skill->needSmart;
  }
  shortMark_->setVisible(info.npcTb->smart - need < 0);
}

// Before a record is bound both icons count as usable; an isGY record makes them display-only. A
// derived card with a fixed icon mode overrides this, or a redraw would reset that mode.
void XiakeInfo::checkGY() {
  const bool onlyShow = info_ && info_->isGY;
  petIcon_->setOnlyShow(onlyShow);
  xinfaIcon_->setOnlyShow(onlyShow);
}

void XiakeInfo::showChangeBtn(bool visible) { change_->setVisible(visible); }

// The offset counts from kLevel and not from the present place, so repeated calls do not add up
// and 0 puts the label back.
void XiakeInfo::setLvOffsetY(double value) { level_->setY(kLevel.y + value); }

void XiakeInfo::setLvOffsetX(double value) { level_->setX(kLevel.x + value); }

bool XiakeInfo::changeButtonShown() const { return change_->visible(); }

bool XiakeInfo::shortMarkShown() const { return shortMark_->visible(); }

std::array<int, 2> XiakeInfo::linkGrades() const { return {links_[0]->rate(), links_[1]->rate()}; }

}  // namespace rescuegirls
