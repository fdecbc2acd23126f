/*
 * Supplies random role names from the server or from a local file. start() decides the source: in
 * the Chinese area it fetches a first batch, elsewhere it is ready at once. getNpcName() then
 * takes names from the batch for the sex and fetches another when that runs out. A failed or empty
 * fetch switches to the file, so the caller still gets an answer.
 */
#include "view/login/role/CreateRoleNameManager.h"

#include "core/ConfigManager.h"
#include "core/rtools/AssetFiles.h"
#include "platform/base/Random.h"
#include "platform/data/Strings.h"
#include "server/PHPServer.h"
#include "ui/message/RCircleLoading.h"

namespace {

constexpr char kNameParts[] = "assets/data/xingming.tb";
constexpr auto kPatience = 3s;

std::string anyOf(const std::vector<std::string>& names) {
  return names.empty() ? "" : names[Random::below(static_cast<int>(names.size()))];
}

}  // namespace

bool CreateRoleNameManager::canRandom() { return ConfigManager::areaLan != kAreaKorea; }

void CreateRoleNameManager::start(Action onReady) {
  if (!canRandom()) return;
  ConfigManager::areaLan == kAreaChina ? request(0, std::move(onReady)) : onReady();
}

void CreateRoleNameManager::getNpcName(int sex, NameHandler onName) {
  if (!canRandom()) return onName("");
  if (!useServer_) return onName(nameFromFile(sex));
  std::deque<std::string>& names = serverNames_.at(sex);
  // Asks again once the request ends. This cannot go round forever: either the queue now has
  // names, or useServer_ is false and the file answers.
  if (names.empty()) return request(sex, [this, sex, onName] { getNpcName(sex, onName); });
  const std::string name = names.front();
  names.pop_front();
  onName(name);
}

void CreateRoleNameManager::request(int sex, Action done) {
  // Whichever comes first of the answer, a refusal and the time-out ends the request.
  const auto pending = keep(make<Object>());
  RCircleLoading::showAlpha();
  pending->onDispose(RCircleLoading::close);
  // Bound to the request object, so disposing of it silences the answers that come later. The
  // names and useServer_ are set before done(), which reads them.
  const auto finish = pending->guard([this, sex, done, request = pending.get()](const Value& answer) {
    const std::vector<std::string> names = answer.toStrings();
    serverNames_.at(sex).assign(names.begin(), names.end());
    useServer_ = !names.empty();
    request->dispose();
    done();
  });
  // An empty value holds no names, so a refusal or time-out turns useServer_ off.
  const Action fail = [finish] { finish(Value()); };
  pending->after(kPatience, fail);
  PHPServer::getInstance().sendData("UserService.getRandName", {sex}, {.success = finish, .noticeError = fail});
}

std::string CreateRoleNameManager::nameFromFile(int sex) {
  if (parts_.empty()) {
    for (const std::string& line : split(RTools::getTxt(kNameParts).value_or(""), "\n")) {
      parts_.push_back(split(trim(line), "^"));
    }
    // Guarantees the three rows even if the file is missing or short; an empty row then yields an
    // empty part.
    parts_.resize(3);
  }
  const std::string family = anyOf(parts_[0]);
  // Row 1 serves sex 0 and row 2 serves sex 1. Trimming also removes the Vietnamese separator when
  // one of the parts is empty.
  return trim(concat(family, ConfigManager::areaLan == kAreaVietnam ? " " : "", anyOf(parts_.at(1 + sex))));
}
