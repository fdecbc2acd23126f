// Masks the words of the edition's lists in what the player writes: each match becomes one asterisk.
#pragma once

#include <string>
#include <vector>

#include "platform/data/Pattern.h"

class WordFilter {
 public:
  // The first call reads the lists of the package.
  static const WordFilter& instance();

  // Reads the lists of a language area from `folder`, which ends in a slash.
  WordFilter(int area, const std::string& folder);

  std::string replace(std::string text) const;

 private:
  std::vector<Pattern> lists_;
};
