/*
 * Maps a resource key to its icon and tip through one table, so both functions know the same keys.
 * A new resource needs only a row there.
 */
#include "model/story/StageResources.h"

#include "core/Lan.h"
#include "platform/data/Strings.h"

namespace {

struct Look {
  const char* key;
  const char* icon;
  uint32_t tipText;
};

constexpr Look kLooks[] = {
    {"credit", "a9", 1056}, {"silver", "a1", 1055}, {"social_exp", "a3", 1060}, {"action_exp", "a11", 1059}};

const Look* lookOf(const std::string& key) {
  for (const Look& look : kLooks) {
    // Points into the constant table, so nobody has to free it.
    if (key == look.key) return &look;
  }
  return nullptr;
}

}  // namespace

std::string StageResources::iconPath(const std::string& key) {
  const Look* look = lookOf(key);
  return look ? concat("assets/images/icon/equipments/", look->icon, ".swf") : "";
}

std::string StageResources::tip(const std::string& key, double amount) {
  const Look* look = lookOf(key);
  // The text takes the colour first, then the amount.
  return look ? Lan::t(look->tipText, "#B90000", amount) : "";
}
