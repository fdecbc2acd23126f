/*
 * Cuts one sheet into named textures by an XML description. Both constructors lead to
 * `addRegions`, which turns the named elements into regions with `regionOf` and stores a texture
 * for each that shares the sheet's buffer. Lookups read a sorted map, where names with a common
 * prefix stand side by side.
 */
#include "platform/texture/TextureAtlas.h"

#include "platform/data/Numbers.h"
#include "platform/data/Xml.h"
#include "platform/display/BitmapData.h"

namespace {

// A description counts the pixels of the sheet, whatever size they are shown at.
TextureRegion regionOf(const XmlElement& element, double unitsPerPixel) {
  const auto number = [&](std::string_view key) {
    // A missing or unreadable number counts as 0. On a sheet 2048 pixels wide that is shown 1024
    // units wide, an x of 100 becomes 50.
    return parseNumber(element.attribute(key)).value_or(0) * unitsPerPixel;
  };
  TextureRegion region{.area = {number("x"), number("y"), number("width"), number("height")},
                       .turned = element.attribute("rotated") == "true"};
  const Rect frame(number("frameX"), number("frameY"), number("frameWidth"), number("frameHeight"));
  // Without frame attributes the rectangle is empty, and the picture counts as untrimmed.
  if (!frame.isEmpty()) region.frame = frame;
  // The words lie in the whole upright picture, turned or trimmed as the area may hold it.
  for (const DrawnWord& word : wordsFromText(element.attribute("words"))) {
    const Rect& box = word.box;
    region.words.push_back(
        {{box.x * unitsPerPixel, box.y * unitsPerPixel, box.width * unitsPerPixel, box.height * unitsPerPixel},
         word.letters,
         word.text});
  }
  return region;
}

}  // namespace

TextureAtlas::TextureAtlas(Ref<Texture> sheet, std::string_view description) : sheet_(std::move(sheet)) {
  if (const Result<XmlElement> root = Xml::parse(description)) addRegions(*root);
}

TextureAtlas::TextureAtlas(Ref<Texture> sheet, const XmlElement& description) : sheet_(std::move(sheet)) {
  addRegions(description);
}

void TextureAtlas::addRegions(const XmlElement& description) {
  const double unitsPerPixel = safeRatio(sheet_->width(), sheet_->bitmapData()->width());
  for (const XmlElement& element : description.children) {
    if (element.hasAttribute("name")) addRegion(element.attribute("name"), regionOf(element, unitsPerPixel));
  }
}

void TextureAtlas::addRegion(const std::string& name, const TextureRegion& region) {
  // A name used again replaces the former texture; whoever holds a Ref to that one keeps it.
  textures_[name] = make<Texture>(*sheet_, region, name);
}

void TextureAtlas::removeRegion(std::string_view name) { textures_.erase(std::string(name)); }

Ref<Texture> TextureAtlas::texture(std::string_view name) const {
  const auto found = textures_.find(name);
  return found == textures_.end() ? nullptr : found->second;
}

std::vector<Ref<Texture>> TextureAtlas::textures(std::string_view prefix) const {
  std::vector<Ref<Texture>> found;
  for (const std::string& name : names(prefix)) found.push_back(texture(name));
  return found;
}

std::vector<std::string> TextureAtlas::names(std::string_view prefix) const {
  std::vector<std::string> found;
  // Starts at the first name that does not sort before the prefix and stops at the first that
  // lacks it; an empty prefix takes in the whole map.
  for (auto it = textures_.lower_bound(prefix); it != textures_.end() && it->first.starts_with(prefix); ++it) {
    found.push_back(it->first);
  }
  return found;
}
