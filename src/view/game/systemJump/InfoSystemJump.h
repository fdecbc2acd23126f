// A link to a feature, with the way back from it. The opened scene or panel finds it in its show data:
//
//   if (const auto jump = InfoSystemJump::fromData(data)) selectTab(jump->word(1));
#pragma once

#include <string>

#include "platform/base/Ref.h"
#include "platform/data/Value.h"

struct InfoSystemJump : RefCounted {
  explicit InfoSystemJump(std::string key, Value data = {}, Ref<InfoSystemJump> from = nullptr)
      : key(std::move(key)), data(std::move(data)), from(std::move(from)) {}

  // Empty for show data of any other kind.
  static Ref<InfoSystemJump> fromData(const Value& showData);
  Value toData() const;

  // One word of the key, from 0; empty when there are fewer.
  std::string word(size_t index) const;

  std::string key;  // Words joined by "_". The first chooses the feature, which reads the others.
  Value data;
  Ref<InfoSystemJump> from;   // Where to jump when the player leaves the feature.
  std::string fromSceneType;  // On a way back: the scene that was open when the player left.
};
