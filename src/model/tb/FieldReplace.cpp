/*
 * Joins the words of the name-change rows into one pattern and turns each hit in a text back into
 * its row's replacement. Groups in the pattern and entries of words_ are added together and must
 * stay in step.
 */
#include "model/tb/FieldReplace.h"

#include "model/tb/TbResourceManager.h"
#include "platform/data/Strings.h"

const FieldReplace& FieldReplace::instance() {
  static const FieldReplace words(TbResourceManager::getDictionary({"t_system_name_change"}));
  return words;
}

FieldReplace::FieldReplace(const Value::List& rows) {
  std::vector<std::string> groups;
  for (const Value& row : rows) {
    std::string word = row["value_now"].toString();
    // An empty word would match at every position, and its group could not be told from one that
    // took no part.
    if (word.empty()) continue;
    replacements_[word] = row["change_to"].toString();
    groups.push_back(concat("(", Pattern::escape(word), ")"));
    words_.push_back(std::move(word));
  }
  if (!groups.empty()) anyWord_.emplace(join(groups, "|"), Pattern::Case::Insensitive);
}

std::string FieldReplace::replace(const std::string& text) const {
  if (!anyWord_ || text.empty()) return text;
  return anyWord_->replaceAll(text, [this](const Pattern::Match& match) {
    if (const auto exact = replacements_.find(match[0]); exact != replacements_.end()) return exact->second;
    // A hit in other letter case is no key of the map, so its group tells the word: group 2 stands
    // for words_[1].
    std::size_t group = 1;
    while (match[group].empty()) ++group;
    return replacements_.at(words_[group - 1]);
  });
}
