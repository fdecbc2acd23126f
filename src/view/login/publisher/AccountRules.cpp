/*
 * Tests names and passwords byte by byte against allowed ASCII characters, so an accented letter
 * is refused.
 */
#include "view/login/publisher/AccountRules.h"

#include <algorithm>

#include "platform/data/Strings.h"

namespace {

// Whether the text has that many characters, each a letter, a digit or one of `others`.
bool consistsOf(std::string_view text, std::string_view others, size_t least, size_t most = std::string_view::npos) {
  return text.size() >= least && text.size() <= most && std::ranges::all_of(text, [others](char c) {
           return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                  others.find(c) != others.npos;
         });
}

bool isMailAddress(std::string_view text) {
  const std::vector<std::string> halves = split(text, "@");
  if (halves.size() != 2 || !consistsOf(halves[0], "_.-", 1)) return false;
  const std::vector<std::string> groups = split(halves[1], ".");
  return groups.size() >= 2 && consistsOf(groups.back(), "", 2) &&
         std::ranges::all_of(groups, [](const std::string& group) { return consistsOf(group, "-", 1); });
}

}  // namespace

bool AccountRules::isValidName(std::string_view name) { return consistsOf(name, "_", 6, 50) || isMailAddress(name); }

// A blank is among the characters allowed in a password.
bool AccountRules::isValidPassword(std::string_view password) { return consistsOf(password, "_-.* ~`", 6, 20); }
