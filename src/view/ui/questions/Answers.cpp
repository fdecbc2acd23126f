/*
 * Keeps the answers in two static maps and moves them to and from the player's file. One map holds
 * a record for each question, from which the count, the page to resume at and the submitted text
 * are derived; the other holds the last state given for each question and option, from which the
 * boxes and the text field are restored. setSelected writes both, so they have to change together.
 * parseData fills them when a session begins, and saveHash writes them out and drops them at its
 * end.
 */
#include "view/ui/questions/Answers.h"

#include <algorithm>

#include "core/ConfigManager.h"
#include "core/storage/UserFile.h"
#include "model/UserDataManager.h"
#include "platform/data/Strings.h"

namespace {

// Question 3 with option 1 gives "3_1"; its free text is kept under "3_-100".
std::string groupKey(int question, int option) { return std::to_string(question) + "_" + std::to_string(option); }

std::string currentFile(const std::string& version) {
  return Answers::fileName(ConfigManager::Login_server_id, playerId(), version);
}

}  // namespace

std::string Answers::Record::textForm() const {
  if (isText) return text;
  std::string joined;
  // Ticks made in the order 2, 0 give "2,0"; no ticks give an empty string, which getAnswered
  // takes as unanswered.
  for (const int tick : ticks) joined += (joined.empty() ? "" : ",") + std::to_string(tick);
  return joined;
}

std::string Answers::fileName(const std::string& serverId, int playerId, const std::string& version) {
  return "answer_ntwd" + serverId + std::to_string(playerId) + version + ".ntwd";
}

void Answers::parseData(const std::string& version) {
  if (!hash) hash.emplace();
  if (!groupHash) groupHash.emplace();
  const Value stored = UserFile::getFile(currentFile(version));
  if (!stored.isObject()) {
    fileObject = Value::object();
    return;
  }
  // The whole stored object is kept, so saveHash replaces only its "hash" and "group" entries.
  fileObject = stored;
  const Value& answers = stored["hash"];
  for (const std::string& key : answers.keys()) {
    const Value& answer = answers[key];
    Record record;
    // dictionary writes ticks as a list and typed text as a string, so the stored type alone tells
    // the two kinds apart.
    if (answer.isList()) {
      record.ticks = answer.toInts();
    } else {
      record.isText = true;
      record.text = answer.toString();
    }
    (*hash)[Value(key).toInt()] = std::move(record);
  }
  const Value& group = stored["group"];
  for (const std::string& key : group.keys()) (*groupHash)[key] = group[key];
}

void Answers::setSelected(int question, int option, const Value& state) {
  if (!hash) hash.emplace();
  if (!groupHash) groupHash.emplace();
  if (option == kText) {
    Record& record = (*hash)[question];
    record.isText = true;
    record.text = state.toString();
  } else {
    const bool ticked = state.toBool();
    const auto found = hash->find(question);
    if (found == hash->end()) {
      // The record is made even for an untick, and unticking the last option leaves it empty, so
      // count can include a question that getAnswered denies.
      Record record;
      if (ticked) record.ticks.push_back(option);
      hash->emplace(question, std::move(record));
    } else {
      std::vector<int>& ticks = found->second.ticks;
      const bool has = std::ranges::find(ticks, option) != ticks.end();
      if (ticked && !has) ticks.push_back(option);
      if (!ticked && has) std::erase(ticks, option);
    }
  }
  (*groupHash)[groupKey(question, option)] = state;
}

Value Answers::getSelected(int question, int option) {
  if (!groupHash) return {};
  const auto found = groupHash->find(groupKey(question, option));
  return found == groupHash->end() ? Value() : found->second;
}

bool Answers::getAnswered(int question) {
  if (!hash) return false;
  const auto found = hash->find(question);
  return found != hash->end() && !found->second.textForm().empty();
}

int Answers::count() { return hash ? static_cast<int>(hash->size()) : 0; }

// Three records give page 2, counted from 0; no records give page 0 rather than -1.
int Answers::getCurrRecord() { return std::max(0, count() - 1); }

std::string Answers::getFinalAnswer() {
  std::string joined;
  if (!hash) return joined;
  // Testing joined for emptiness would not do: an empty first record followed by "1" has to give
  // "|1".
  bool first = true;
  for (const auto& [question, record] : *hash) {
    if (!first) joined += "|";
    joined += record.textForm();
    first = false;
  }
  return joined;
}

Value Answers::dictionary() {
  Value answers = Value::object();
  if (!hash) return answers;
  for (const auto& [question, record] : *hash) {
    answers.set(std::to_string(question), record.isText ? Value(record.text) : Value(record.ticks));
  }
  return answers;
}

Value Answers::groupDictionary() {
  Value group = Value::object();
  if (!groupHash) return group;
  for (const auto& [key, state] : *groupHash) group.set(key, state);
  return group;
}

void Answers::saveHash(const std::string& version) {
  if (!fileObject.isObject()) fileObject = Value::object();
  fileObject.set("hash", dictionary());
  fileObject.set("group", groupDictionary());
  UserFile::saveFile(fileObject, currentFile(version));
  // With the maps gone, a second save without parseData in between would write empty answers over
  // the stored ones.
  hash.reset();
  groupHash.reset();
}
