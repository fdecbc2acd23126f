/*
 * Keeps one table of texts by id, filled in two layers. load() replaces everything with the
 * packaged file; reLoad() later enters a newer downloaded file over it, so ids that the update
 * lacks keep their packaged text. load() must come first, since reLoad() uses the area word and
 * the time that it stored.
 */
#include "core/Lan.h"

#include <optional>
#include <unordered_map>

#include "core/ConfigManager.h"
#include "core/GameManager.h"
#include "core/assets/CAssetsFileBtye.h"
#include "platform/base/Log.h"
#include "platform/data/Xml.h"
#include "platform/io/Files.h"
#include "platform/io/Folders.h"

namespace {

struct Table {
  std::unordered_map<uint32_t, std::string> list;
  std::string areaWord;
  std::optional<std::string> packagedTime;
  bool updateDone = false;
};

Table& table() { return singleton<Table>(); }

std::optional<std::string> timeOf(const XmlElement& root) {
  const auto times = root.childrenNamed("time");
  return times.empty() ? std::nullopt : std::optional(times.front()->text);
}

// An update without a numeric time never wins, and a packaged table without a time gives way to an
// update that has one. Otherwise the update must be strictly greater: against 20, another 20 is
// refused and 21 accepted. A packaged time that is not a number also refuses the update.
bool isNewer(const std::optional<std::string>& update, const std::optional<std::string>& packaged) {
  const std::optional<double> updateTime = parseNumber(update.value_or(""));
  if (!updateTime) return false;
  if (!packaged) return true;
  const std::optional<double> packagedTime = parseNumber(*packaged);
  return packagedTime && *updateTime > *packagedTime;
}

void enterTexts(const XmlElement& root) {
  for (const XmlElement* entry : root.childrenNamed("t")) {
    table().list[static_cast<uint32_t>(toInt(entry->attribute("id")))] = entry->attribute("txt");
  }
}

std::string readPackaged(const std::string& path) {
  return Files::readText(Folders::package() + "/" + path).value_or("");
}

}  // namespace

bool Lan::load(const std::string& lan) {
  // Also clears updateDone, so reLoad() can run again after another load(). The area word stays
  // set even if the parse below fails.
  table() = {.areaWord = lan};
  const Result<XmlElement> root =
      Xml::parse(readPackaged(concat(GameManager::gameLoadAssets, "language/", lan, ".xml")));
  if (!root) return false;
  table().packagedTime = timeOf(*root);
  enterTexts(*root);
  return true;
}

void Lan::reLoad() {
  // The flag is set before anything is read, so a failed attempt is not repeated. The desktop
  // returns without touching it.
  if (ConfigManager::deviceType == kDeviceDesktop || std::exchange(table().updateDone, true)) return;
  const std::string path = concat("assets/data/", table().areaWord, ".xml");
  CAssetsFileBtye* const store = CAssetsFileBtye::active();
  const Result<XmlElement> root = Xml::parse(store ? store->getTxt(path).value_or("") : readPackaged(path));
  if (root && isNewer(timeOf(*root), table().packagedTime)) enterTexts(*root);
}

bool Lan::has(uint32_t id) {
  const auto entry = table().list.find(id);
  return entry != table().list.end() && !entry->second.empty();
}

std::string Lan::fill(uint32_t id, std::initializer_list<std::string> args) {
  const auto entry = table().list.find(id);
  if (entry == table().list.end()) {
    Log::problem(Problem::MissingText, concat(id));
    return concat("language error:[", id, "]");
  }
  std::string text = entry->second;
  int number = 0;
  // Filled in argument order: "%1%/%2%" with 3 and 5 becomes "3/%2%" and then "3/5". A placeholder
  // without an argument stays in the text.
  for (const std::string& argument : args) text = replaceAll(text, concat('%', ++number, '%'), argument);
  return text;
}
