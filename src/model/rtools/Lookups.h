// Small questions about game data: what is open, and the names, icons and limits that belong to a number.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class Value;

struct NameAndIcon {
  std::string name;
  std::string icon;  // Empty when there is none.
};

struct GemKind {
  std::string name;
  std::string icon;
  std::vector<std::string> attributes;  // The field names of what the gem raises.
};

// One of the five hero-soul currencies.
struct SoulKind {
  std::string name;
  std::string icon;
  uint32_t color = 0;
  std::string htmlColor;
  std::string key;  // Its type key in the player model.
};

// A number outside its table gives an empty text or record unless a comment says otherwise.
namespace RTools {

// Whether the player's level has opened the feature. A feature without a row is closed.
bool systemModeIsOpen(int featureId);

SoulKind getXiaHunArr(int soulType);
GemKind getGemFromType(int gemType);
// 1 to 6 and 101 to 108.
std::string getAttrNameByIndex(int index);
// The wash attribute ids "xilian_1" to "xilian_<max>" that are above 0.
std::vector<int> getXilianIdList(const Value& data, int max);
// 16 for a grade outside the table.
int getEquipMaxStar(int grade);

// The comprehension that a skill of this grade is worth.
int getSkillWuxing(int grade);
// Where a martial skill comes from.
NameAndIcon getWGSkillWay(int way);
// The older, longer list of sources.
NameAndIcon getSkillWay(int way);

std::string getPetChenghao(int grade, int type);
std::string getPetShouhun(int petResource);
std::string getPetDeviation(int petResource);
// The name of line-up position 1 to 3.
std::string getZhenwei(int position);

}  // namespace RTools
