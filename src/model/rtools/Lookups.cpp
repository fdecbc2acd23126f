/*
 * Answers by number from small constant tables, the language texts and the player model. Many
 * names rest on TextRun: consecutive text ids stand for consecutive numbers, so a name is found by
 * adding an offset to the first id. The functions keep no state of their own; a number is checked
 * against its range before it is used as an index or offset.
 */
#include "model/rtools/Lookups.h"

#include <algorithm>
#include <iterator>

#include "core/GameManager.h"
#include "core/Lan.h"
#include "core/rtools/Colors.h"
#include "model/UserDataManager.h"
#include "model/tb/TbResourceManager.h"
#include "model/tb/player/SystemNumTb.h"
#include "platform/data/Value.h"

namespace {

// Consecutive language texts that name the consecutive numbers `first` to `last`.
struct TextRun {
  int first;
  int last;
  int firstText;

  bool covers(int number) const { return number >= first && number <= last; }
  // Number 103 in the run {101, 106, 1226} gives text 1226 + 103 - 101 = 1228.
  std::string text(int number) const { return covers(number) ? Lan::t(firstText + number - first) : ""; }
};

// 101 to 106 reuse the texts of 1 to 6; 107 and 108 take 1245 and 1246. The runs do not overlap,
// so their order does not matter.
constexpr TextRun kAttributeNames[] = {{1, 6, 1226}, {101, 106, 1226}, {107, 108, 1245}};
constexpr TextRun kSkillWays{1, 3, 1132};
constexpr TextRun kOlderSkillWays{1, 7, 1124};
constexpr TextRun kPetColorWords{2, 5, 35021};
constexpr TextRun kPetKindWords{1, 3, 35025};
constexpr TextRun kPetSouls{1, 6, 35015};
constexpr TextRun kPetDeviations{1, 6, 2001012};
constexpr TextRun kLineUpPositions{1, 3, 1223};
constexpr int kTextOtherSkillWay = 1135;
constexpr int kTextOtherOlderSkillWay = 1131;
constexpr int kTextPetTitle = 35028;

// One icon number for each way in kSkillWays, in the same order: the two must grow together.
constexpr int kSkillWayIcons[] = {4, 6, 7};
constexpr int kHighestStar = 16;

struct GemRow {
  int type;
  int nameText;
  const char* icon;
  const char* attributes;
};

// The type numbers have gaps, so a row is found by search and not by index.
constexpr GemRow kGems[] = {
    {1, 1150, "4010010", "hp"},
    {2, 1151, "4020010", "attack"},
    {3, 1152, "4030010", "defense"},
    {4, 1153, "4040010", "shenfa"},
    {5, 1154, "4050010", "bone"},
    {6, 1155, "4100010", "inForce"},
    {101, 23036, "4110010", "hp,attack"},
    {102, 23037, "4120010", "hp,defense"},
    {103, 23038, "4130010", "attack,defense"},
    {501, 23044, "9900107", "attack,defense,hp"},
};

std::string skillWayIcon(int number) { return concat("assets/images/img/img_skillWay_", number, ".png"); }

std::string gemIcon(std::string_view icon) { return concat("assets/images/icon/equipments/", icon, ".png"); }

}  // namespace

namespace RTools {

bool systemModeIsOpen(int featureId) {
  const auto row = TbResourceManager::getTb<SystemNumTb>(featureId);
  return row && row->needLevel <= UserDataManager::getInstance().level;
}

SoulKind getXiaHunArr(int soulType) {
  constexpr const char* kHues[] = {"green", "blue", "purple", "orange", "red"};
  if (soulType < 1 || soulType > std::ssize(kHues)) return {};
  const std::string key = concat("type_xiahun_", kHues[soulType - 1]);
  // Colour grades run one ahead of soul types: green souls, type 1, take the colour of grade 2.
  const int grade = soulType + 1;

  return {UserDataManager::getSingleName(key), UserDataManager::getSingleIcon(key), getTFColor(grade),
          getTFColorHtml(grade), key};
}

GemKind getGemFromType(int gemType) {
  for (const GemRow& gem : kGems) {
    if (gem.type == gemType) return {Lan::t(gem.nameText), gemIcon(gem.icon), split(gem.attributes, ",")};
  }
  return {"", gemIcon(""), {}};
}

std::string getAttrNameByIndex(int index) {
  for (const TextRun& names : kAttributeNames) {
    if (names.covers(index)) return names.text(index);
  }
  return "";
}

std::vector<int> getXilianIdList(const Value& data, int max) {
  std::vector<int> ids;
  // Bounds the loop by the size of the data, so a max of 1000 over six members tries only six
  // keys.
  const int slots = std::min<int>(max, data.size());  // The count comes from the server.
  for (int slot = 1; slot <= slots; ++slot) {
    // Empty slots are dropped, so a position in the result is not a slot number.
    if (const int id = data[concat("xilian_", slot)].toInt(); id > 0) ids.push_back(id);
  }
  return ids;
}

int getEquipMaxStar(int grade) {
  return grade >= 1 && grade < std::ssize(GameManager::equipMaxStar) ? GameManager::equipMaxStar[grade] : kHighestStar;
}

// Grades 1 to 6 give 5 to 30; 99 gives 35 and so ranks between 6 and 7.
int getSkillWuxing(int grade) {
  if (grade >= 1 && grade <= 6) return grade * 5;
  if (grade == 7) return 40;
  return grade == 99 ? 35 : 0;
}

NameAndIcon getWGSkillWay(int way) {
  // The check also guards the icon array, which way - 1 indexes. Way 2 gives text 1133 and icon 6.
  if (!kSkillWays.covers(way)) return {Lan::t(kTextOtherSkillWay), ""};
  return {kSkillWays.text(way), skillWayIcon(kSkillWayIcons[way - 1])};
}

NameAndIcon getSkillWay(int way) {
  // Here the way is itself the icon number: 7 gives text 1130 and icon 7.
  if (!kOlderSkillWays.covers(way)) return {Lan::t(kTextOtherOlderSkillWay), ""};
  return {kOlderSkillWays.text(way), skillWayIcon(way)};
}

std::string getPetChenghao(int grade, int type) {
  // One number out of range empties the whole title. Grade 3 and type 2 put texts 35022 and 35026
  // into text 35028.
  if (!kPetColorWords.covers(grade) || !kPetKindWords.covers(type)) return "";
  return Lan::t(kTextPetTitle, kPetColorWords.text(grade), kPetKindWords.text(type));
}

std::string getPetShouhun(int petResource) { return kPetSouls.text(petResource); }
std::string getPetDeviation(int petResource) { return kPetDeviations.text(petResource); }
std::string getZhenwei(int position) { return kLineUpPositions.text(position); }

}  // namespace RTools
