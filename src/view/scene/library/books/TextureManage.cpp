/*
 * Keeps textures in one static two-level map, group first and then name, filled by addTexture and
 * read by findTexture until dispose empties it.
 */
#include "view/scene/library/books/TextureManage.h"

#include <algorithm>

#include "platform/texture/Texture.h"

namespace TextureManage {

namespace {

struct Cache {
  std::map<std::string, std::map<std::string, Ref<Texture>>> groups;
  std::vector<std::string> keys;  // In the order of first use.
};

Cache& cache() {
  static Cache instance;
  return instance;
}

}  // namespace

Ref<Texture> findTexture(const std::string& group, const std::string& name) {
  // Uses find, since operator[] would insert an empty group that keys does not list.
  const auto found = cache().groups.find(group);
  if (found == cache().groups.end()) return nullptr;
  const auto texture = found->second.find(name);
  return texture == found->second.end() ? nullptr : texture->second;
}

Ref<Texture> addTexture(const std::string& group, const std::string& name, Ref<Texture> texture) {
  // Tested before the insertion below, which creates the group; afterwards the group would be
  // found and its key not recorded.
  if (!cache().groups.contains(group)) cache().keys.push_back(group);
  cache().groups[group][name] = texture;
  return texture;
}

void dispose() {
  cache().groups.clear();
  cache().keys.clear();
}

}  // namespace TextureManage
