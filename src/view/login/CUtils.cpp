/*
 * Swaps characters between two digit tables by position, in either direction: if weiboKeyDigits
 * began with 7, numDecipher would turn 7 into 0.
 */
#include "view/login/CUtils.h"

#include "core/ConfigManager.h"
#include "core/Settings.h"

namespace {

constexpr std::string_view kPlainDigits = "0123456789";

std::string substitute(std::string text, std::string_view from, std::string_view to) {
  for (char& c : text) {
    // The target table must be at least as long as the source table.
    if (const size_t position = from.find(c); position != from.npos) c = to[position];
  }
  return text;
}

}  // namespace

std::string CUtils::numDecipher(std::string text) {
  return substitute(std::move(text), ConfigManager::settings().weiboKeyDigits, kPlainDigits);
}

std::string CUtils::numEncrypt(std::string text) {
  return substitute(std::move(text), kPlainDigits, ConfigManager::settings().weiboKeyDigits);
}
