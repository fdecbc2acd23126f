// The named pictures of one sheet.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/texture/Texture.h"

struct XmlElement;

class TextureAtlas : public RefCounted {
 public:
  // The description has one element a picture, with "name", "x", "y", "width" and "height", and optionally "frameX",
  // "frameY", "frameWidth", "frameHeight", "rotated" and "words" (as `wordsFromText` reads them, in the whole upright
  // picture). One that is not XML gives an atlas without pictures.
  explicit TextureAtlas(Ref<Texture> sheet, std::string_view description = {});
  // The same description already parsed, as a thread that is not the frame's can do.
  TextureAtlas(Ref<Texture> sheet, const XmlElement& description);

  const Ref<Texture>& sheet() const { return sheet_; }
  void addRegion(const std::string& name, const TextureRegion& region);
  void removeRegion(std::string_view name);

  // Empty for a name that the atlas lacks.
  Ref<Texture> texture(std::string_view name) const;
  // Those that begin with the prefix, in the order of their names: "run10" comes before "run2".
  std::vector<Ref<Texture>> textures(std::string_view prefix = {}) const;
  std::vector<std::string> names(std::string_view prefix = {}) const;

 private:
  void addRegions(const XmlElement& description);

  Ref<Texture> sheet_;
  std::map<std::string, Ref<Texture>, std::less<>> textures_;
};
