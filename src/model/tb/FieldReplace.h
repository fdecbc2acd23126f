// Renames words inside table texts, for servers that may not use the original names.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/data/Pattern.h"
#include "platform/data/Value.h"

class FieldReplace {
 public:
  // Reads the name-change table on first use.
  static const FieldReplace& instance();

  // Each row has the word in "value_now" and its replacement in "change_to".
  explicit FieldReplace(const Value::List& rows);

  // One scan that ignores letter case; where several words match, the one listed first wins.
  std::string replace(const std::string& text) const;

 private:
  std::vector<std::string> words_;
  std::map<std::string, std::string> replacements_;
  std::optional<Pattern> anyWord_;  // One group to a word, in the order of `words_`.
};
