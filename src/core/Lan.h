// The language table: every text that the client itself writes on screen, by number.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

#include "platform/data/Strings.h"

class Lan {
 public:
  Lan() = delete;

  static constexpr uint32_t kNetworkError = 1000;

  // Reads the packaged table of an area word ("cn", "tw", "korea", "yuenan"). False when it is missing or broken.
  static bool load(const std::string& lan = "cn");

  // Lays the table that came with the downloaded assets over the packaged one, if it is newer. Runs once.
  static void reLoad();

  // The text with its placeholders %1%, %2% ... replaced by the arguments, which are inserted as they are.
  template <class... Args>
  static std::string t(uint32_t id, const Args&... args) {
    return fill(id, {concat(args)...});
  }

  // Whether there is a text for the id and it is not empty.
  static bool has(uint32_t id);

 private:
  static std::string fill(uint32_t id, std::initializer_list<std::string> args);
};
