// The editions that the code tells apart by name: values of ConfigManager::APP_type.
#pragma once

#include <initializer_list>

#include "core/ConfigManager.h"

inline constexpr int kQ7Edition = 2;
inline constexpr int kPublisherEdition = 4;
inline constexpr int kTaiwanEdition = 5;
inline constexpr int kKoreanEdition = 6;
inline constexpr int kMakersEdition = 9;
inline constexpr int kVietnameseEdition = 10;

inline bool isEdition(std::initializer_list<int> editions) {
  for (const int edition : editions) {
    if (edition == ConfigManager::APP_type) return true;
  }
  return false;
}
