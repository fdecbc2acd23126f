/*
 * Fills the pet tooltip from two sources. The pet itself gives name, colour, stars and stats; its
 * table record gives picture, type, position and resource. A pet without a record still gets the
 * full layout, read from an empty one.
 */
#include "ui/tips/pet/TipsPetInfoElement.h"

#include "core/ColorManager.h"
#include "core/Lan.h"
#include "core/rtools/Colors.h"
#include "core/rtools/Html.h"
#include "model/rtools/Lookups.h"
#include "model/rtools/Power.h"
#include "model/tb/pet/PetTb.h"
#include "ui/icon/ItemDropBox.h"

namespace {

constexpr uint32_t kTraitsTitle = 35072, kStatsTitle = 35073, kPower = 35074, kTitleLine = 35075, kQualityLine = 35076;
constexpr uint32_t kFormationLine = 35078, kSoulLine = 35079, kStarText = 35080, kColorWords = 35081;
constexpr uint32_t kFirstStatName = 35082, kNoTitle = 35088;

std::string starText(const InfoPet& pet) {
  const std::vector<std::string> words = split(Lan::t(kColorWords), ",");
  // A colour outside the word list leaves the word blank instead of reading past the end.
  const bool known = pet.pet_color >= 0 && pet.pet_color < std::ssize(words);
  return Lan::t(kStarText, known ? words[pet.pet_color] : "", pet.pet_star);
}

// Name ids run in step with the stats, from 35082 for hp to 35087 for in_force, so the order here
// must match the texts.
std::string statList(const InfoPet& pet) {
  std::vector<std::string> lines;
  uint32_t name = kFirstStatName;
  for (const int stat : {pet.hp, pet.attack, pet.defense, pet.shenfa, pet.bone, pet.in_force}) {
    if (stat > 0) lines.push_back(Lan::t(name) + RTools::textAddColor(concat(stat), RTipsData::COLOR_HTML_YELLOW));
    // Counts on for a skipped stat too: with attack at 0, defense still takes 35084.
    ++name;
  }
  return join(lines, "\n");
}

}  // namespace

void TipsPetInfoElement::fill(const Ref<InfoPet>& pet) {
  const Ref<PetTb> kind = pet->petTb ? pet->petTb : make<PetTb>(Value());
  stack(make<ItemDropBox>(pet->petTb ? kind->headURL() : "", 0, 0, kIconSizeClass));
  // Escaped so that markup characters in the name show as typed.
  addName(escapeHtml(pet->pet_name), RTools::getTipsTFColor(pet->pet_color));
  const int power = RTools::getZhanliAttr(pet->attack, pet->defense, pet->hp, pet->bone, pet->shenfa, pet->in_force);
  addLabel(kSecondLineBesideIcon, Lan::t(kPower, power), {.color = RTipsData::COLOR_TXT_BLUE});
  stackLine();

  const std::string title = RTools::getPetChenghao(pet->pet_color, kind->pet_type);
  stackTitle(Lan::t(kTitleLine, RTipsData::COLOR_HTML_YELLOW, title.empty() ? Lan::t(kNoTitle) : title));
  stackTitle(Lan::t(kQualityLine, RTools::getTipsTFColorHtml(pet->pet_color), starText(*pet)));
  stackLine();

  stackTitle(Lan::t(kTraitsTitle));
  stackText(Lan::t(kFormationLine, RTipsData::COLOR_HTML_BLUE, RTools::getZhenwei(kind->pet_position)));
  stackText(Lan::t(kSoulLine, RTipsData::COLOR_HTML_BLUE, RTools::getPetShouhun(kind->pet_resource)));
  stackLine();

  stackTitle(Lan::t(kStatsTitle));
  stackText(statList(*pet));
}
