// A second, literal word filter for chat messages: each character of a listed word becomes an asterisk.
#pragma once

#include <string>
#include <vector>

#include "platform/data/Strings.h"

namespace CheckFilterWords {

// No edition fills it at present.
inline std::vector<std::string> chatWords;

inline std::string filterWord(std::string text) {
  for (const std::string& word : chatWords) text = replaceAll(text, word, std::string(utf16Length(word), '*'));
  return text;
}

}  // namespace CheckFilterWords
