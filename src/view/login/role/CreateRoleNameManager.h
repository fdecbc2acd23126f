// Suggests role names: the game server's in the Chinese area, elsewhere ones put together from a file of name parts.
#pragma once

#include <array>
#include <deque>
#include <string>
#include <vector>

#include "platform/base/Object.h"

class CreateRoleNameManager : public Object {
 public:
  using NameHandler = std::function<void(const std::string& name)>;

  static bool canRandom();

  // Never calls `onReady` in an area that has no suggestions.
  void start(Action onReady);
  // `sex` is 0 or 1.
  void getNpcName(int sex, NameHandler onName);

 private:
  // `done` runs once, with `useServer_` telling whether the names have come.
  void request(int sex, Action done);
  std::string nameFromFile(int sex);

  bool useServer_ = false;
  std::array<std::deque<std::string>, 2> serverNames_;
  // Family names, then the given names of either sex.
  std::vector<std::vector<std::string>> parts_;
};
