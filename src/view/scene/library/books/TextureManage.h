// The covers of the skill books, kept while a library or sealing shelf is open: one texture a skill name, and the
// blank cover. The GPU scenes that draw books empty it when they close.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/base/Ref.h"

class Texture;

namespace TextureManage {

Ref<Texture> findTexture(const std::string& group, const std::string& name);
// Replaces one under the same keys, and gives it back.
Ref<Texture> addTexture(const std::string& group, const std::string& name, Ref<Texture> texture);
void dispose();

}  // namespace TextureManage
