/*
 * Loads the word lists of a language area as patterns and runs a text through them one after
 * another, each on the result of the one before. An area without lists leaves the text unchanged.
 */
#include "view/chat/filter/WordFilter.h"

#include <stdexcept>

#include "core/ConfigManager.h"
#include "core/GameManager.h"
#include "platform/base/Log.h"
#include "platform/data/Strings.h"
#include "platform/io/Files.h"
#include "platform/io/Folders.h"

namespace {

std::vector<std::string> listNames(int area) {
  if (area == kAreaChina) return {"blackQ7"};
  if (area == kAreaKorea || area == kAreaVietnam) return {"b1", "b2", "b3", "b4"};
  return {};
}

}  // namespace

const WordFilter& WordFilter::instance() {
  static const WordFilter filter(ConfigManager::areaLan,
                                 concat(Folders::package(), "/", GameManager::gameLoadAssets, "maskWords/"));
  return filter;
}

WordFilter::WordFilter(int area, const std::string& folder) {
  for (const std::string& name : listNames(area)) {
    // A line end would become part of the last word.
    const std::string expression = trim(Files::readText(folder + name + ".txt").value_or(""));
    // A missing file ends up here as well. An empty expression would match at every position and
    // scatter asterisks through the text.
    if (expression.empty()) continue;
    try {
      lists_.emplace_back(expression);
    } catch (const std::invalid_argument&) {
      // A list that does not compile is logged and left out; the others still apply.
      Log::problem(Problem::MissingAsset, folder + name + ".txt");
    }
  }
}

std::string WordFilter::replace(std::string text) const {
  for (const Pattern& list : lists_) text = list.replaceAll(text, "*");
  return text;
}
