// The animations of one fighter: the pages of its archive, and the frames on which its blows land.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/texture/TextureAtlas.h"

struct PlayerLoadValue : RefCounted {
  explicit PlayerLoadValue(std::string name) : id(std::move(name)) {}

  // The frames of a sequence, from the first page that has any.
  std::vector<Ref<Texture>> getTypeTextures(std::string_view sequence) const {
    for (const auto& page : pages) {
      if (auto frames = page->textures(sequence); !frames.empty()) return frames;
    }
    return {};
  }

  int hitFrame(const std::string& sequence) const { return attack_p.contains(sequence) ? attack_p.at(sequence) : 0; }

  std::string id;
  std::vector<Ref<TextureAtlas>> pages;
  std::map<std::string, int> attack_p;  // By sequence, counted from 0.
  bool standing = false;                // The pages that hold its standing are there.
  bool isOK = false;                    // All its pages are.
};
