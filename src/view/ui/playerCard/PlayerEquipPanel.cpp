/*
 * Shows what a disciple wears and knows around his figure. The figure stays for the panel's life
 * and is updated in place, while everything that depends on the disciple goes into one container
 * that is emptied and refilled on each update. Boxes for gear, inner art and skills are made
 * whether or not something fills them, so an empty slot still shows its frame.
 */
#include "view/ui/playerCard/PlayerEquipPanel.h"

#include "model/disciple/InfoDiziNpc.h"
#include "model/disciple/InfoDiziNpcBody.h"
#include "model/pet/InfoPet.h"
#include "model/rtools/Power.h"
#include "platform/display/Bitmap.h"
#include "ui/digits/CBmpNumEasy.h"
#include "ui/icon/ItemMatterTbBox.h"
#include "ui/icon/ItemSkillTbBox.h"
#include "ui/icon/ItemXinfaTbBox.h"
#include "view/ui/dizi/DiziLook.h"
#include "view/ui/dizi/role/SlotIcons.h"
#include "view/ui/dizi/role/rows/TipsDiziMatter.h"
#include "view/ui/dizi/widgets/DiziPetIcon.h"
#include "view/ui/dizi/widgets/DiziSkillRate.h"
#include "view/ui/dizi/widgets/DiziTexiaoMovie.h"

namespace {

struct GearSlot {
  int kind;
  int position;  // 0 where the kind has one slot only.
  Point at;
  const char* emptyLook;
};
// The accessory slots share one kind and are told apart by position alone. Weapon and armour have
// position 0, which matches a piece of that kind at whatever position it reports.
constexpr GearSlot kGearSlots[] = {
    {MatterTb::kWeapon, 0, {0, 2}, "icon_1"},        {MatterTb::kArmour, 0, {0, 88}, "icon_2"},
    {MatterTb::kAccessory, 1, {320, 2}, "icon_3"},   {MatterTb::kAccessory, 2, {320, 88}, "icon_3"},
    {MatterTb::kAccessory, 3, {320, 174}, "icon_3"},
};
constexpr Point kInnerArtSlot{0, 174};
constexpr Point kEmptyLookInset{10, 10};

constexpr int kSkillSlots = 3;
constexpr Point kFirstSkill{12, 267};
constexpr double kSkillPitch = 142;
constexpr Point kLinkOffset{97, 28};
constexpr int kSkillBoxStyle = 6;

constexpr Point kPlate{86, 192};
constexpr int kLevelStyle = 2;
constexpr int kPowerStyle = 8;
constexpr double kDigitScale = 0.7;

}  // namespace

PlayerEquipPanel::PlayerEquipPanel(Ref<CBigImages> sheet) : RSprite(true), sheet_(std::move(sheet)) {
  figure_ = addAt<DiziTexiaoMovie>({101, 0});
  figure_->setScale(0.55);
  addPicture({0, 263}, sheet_, "bg_rate");
  // Added after the figure and the skill background, so the slots lie above both.
  slots_ = add<RSprite>(true);
  for (const GearSlot& slot : kGearSlots) slots_->addAt<ItemMatterTbBox>(slot.at);
  slots_->addAt<ItemXinfaTbBox>(kInnerArtSlot);
  // A body made from an empty value draws the skill row before the first update, to go with the
  // empty boxes above.
  addSkills(InfoDiziNpcBody({}));
}

// The body must not be null, as it is dereferenced below. The old slots are disposed of before new
// ones are added, or the two sets would pile up.
void PlayerEquipPanel::update(const InfoDiziNpc& info, const Ref<InfoDiziNpcBody>& infoBody, const Ref<InfoPet>& pet) {
  figure_->update(info.systemNpcID, info.getBustsURL());
  slots_->disposeChildren();
  if (pet) slots_->addAt<DiziPetIcon>({86, 2}, sheet_)->update(pet);
  addPlate(info);
  addGear(infoBody);
  addInnerArt(*infoBody);
  addSkills(*infoBody);
}

void PlayerEquipPanel::addPlate(const InfoDiziNpc& info) {
  const auto plate = slots_->addAt<RSprite>(kPlate);
  plate->addPicture({}, sheet_, "img_zhanli");
  plate->addLabel({8, 4}, diziNameHtml(info), {.size = 22, .bold = true, .width = 212, .align = TextAlign::Center});
  plate->addPicture({8, 35}, sheet_, "img_level");
  plate->addAt<CBmpNumEasy>({32, 37}, info.level, kLevelStyle)->setScale(kDigitScale);
  plate->addPicture({84, 35}, sheet_, "img_power");
  plate->addAt<CBmpNumEasy>({138, 37}, RTools::getZhanliInfo(info), kPowerStyle)->setScale(kDigitScale);
}

void PlayerEquipPanel::addGear(const Ref<InfoDiziNpcBody>& body) {
  for (const GearSlot& slot : kGearSlots) {
    Ref<InfoDiziEquip> worn;
    for (const auto& piece : body->equipList) {
      // The search does not stop at a match, so if two pieces fit the slot the later one in the
      // list is shown.
      if (piece->matterType == slot.kind && (slot.position == 0 || piece->position() == slot.position)) worn = piece;
    }
    const auto box = slots_->addAt<ItemMatterTbBox>(slot.at);
    if (!worn) {
      slots_->addPicture(slot.at + kEmptyLookInset, sheet_, slot.emptyLook);
      continue;
    }
    // The flag is set when the piece sits in the position its table entry names: an entry with
    // position 2 has it on in slot 2 and off in slot 3. The tips are given this same table entry,
    // so the flag is set before they can open.
    worn->matterTb->specialBuffOpen = worn->matterTb->matter_position == worn->position();
    showGearIcon(*box, worn);
    box->setMouseEnabled(true);
    // The tips open later, on demand, so the callback holds its own references to the piece and
    // the body.
    box->setTipsFun([worn, body] { return TipsDiziMatter::openFor(worn->matterTb, body); });
  }
}

void PlayerEquipPanel::addInnerArt(const InfoDiziNpcBody& body) {
  // Both a missing inner art and one without a valid table entry count as an empty slot.
  const Ref<XinfaTb> art = body.xinfa ? body.xinfa->validTb : nullptr;
  const auto box = slots_->addAt<ItemXinfaTbBox>(kInnerArtSlot, art);
  if (art) {
    box->openTips();
  } else {
    slots_->addPicture(kInnerArtSlot + kEmptyLookInset, sheet_, "icon_4");
  }
}

// Skill positions count from 1 and slots from 0, so a skill at position 2 lands in slot 1, at x 12
// + 142 = 154. A skill without a table entry is passed over.
void PlayerEquipPanel::addSkills(const InfoDiziNpcBody& body) {
  const auto placeOf = [](int slot) { return kFirstSkill + Point(slot * kSkillPitch, 0); };
  Ref<SkillTb> rows[kSkillSlots];
  for (int slot = 0; slot < kSkillSlots; ++slot) {
    const auto box = slots_->addAt<ItemSkillTbBox>(placeOf(slot), nullptr, 0, 0, kSkillBoxStyle);
    for (const auto& skill : body.skillList) {
      if (skill->position != slot + 1 || !skill->skillTb) continue;
      rows[slot] = skill->skillTb;
      showSkillIcon(*box, skill);
    }
    if (rows[slot]) box->openTips();
  }
  // Empty slots go in as null. The grades come back as a list, and each is drawn between two
  // boxes: the first at x 12 + 97 = 109, ahead of the second box at 154.
  const auto grades = RTools::getSkillRate(rows[0], rows[1], rows[2]);
  for (int link = 0; link < std::ssize(grades); ++link) {
    slots_->addAt<DiziSkillRate>(placeOf(link) + kLinkOffset, grades[link], 0, 0, sheet_);
  }
}
