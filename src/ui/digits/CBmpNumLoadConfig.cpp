/*
 * Holds the table of digit styles and one shared glyph set for each style in use. Asking for a set
 * creates it blank, hands it out at once and starts loading its strip, whose pixels are copied in
 * later. Numbers that already hold the set then show them without being told.
 */
#include "ui/digits/CBmpNumLoadConfig.h"

#include <map>
#include <vector>

#include "core/assets/AssetReader.h"
#include "core/rtools/Format.h"
#include "ui/digits/GlyphSet.h"
#include "ui/loaders/cache/CCache.h"

namespace {

std::vector<DigitStyle> makeStyles() {
  const std::string digits = "0123456789";
  std::string units;
  for (const std::string& word : RTools::unitWords()) units += word;
  const std::string full = digits + "%+-.:" + units;
  // The large numbers' style draws their unit; counted in thousands they may have a point as well ("1.4M").
  const std::string large = RTools::thousandWords().empty() ? digits + RTools::wanWord() : digits + "." + units;
  // The row's position is the style number, which the file names do not follow: style 5 is
  // img_num_6, style 7 is img_num_7.
  return {
      {"assets/images/img/img_num_1.png", 22, 30, full},
      {"assets/images/img/img_num_2.png", 22, 30, full},
      {"assets/images/img/img_num_3.png", 22, 30, full},
      {"assets/images/img/img_num_4.png", 38, 50, digits},
      {"assets/images/img/img_num_5.png", 30, 30, digits + "%+-"},
      {"assets/images/img/img_num_6.png", 36, 33, digits + "重"},
      {"assets/images/ui/pk/img_roundNum.png", 32, 46, digits},
      {"assets/images/img/img_num_7.png", 22, 30, full},
      {"assets/images/img/img_num_8.png", 22, 30, full},
      {"assets/images/img/img_num_9.png", 45, 61, digits},
      {"assets/images/img/img_num_10.png", 34, 47, large},
  };
}

// The filling belongs to no one display, which might be disposed before the strip is in.
void fillWhenLoaded(Ref<GlyphSet> glyphs, const std::string& strip) {
  AssetReader::inSteps(Loop::forever(), [&](Object& steps, Action giveStripBack) {
    CCache::cache().use(steps, strip, [glyphs, giveStripBack](Ref<BitmapData> pixels) {
      // Without pixels the glyphs stay blank, but the strip is given back all the same. The glyphs
      // have pixels of their own, so they do not need it after the copy.
      if (pixels) glyphs->fill(*pixels);
      giveStripBack();
    });
  });
}

}  // namespace

const DigitStyle& CBmpNumLoadConfig::style(int style) {
  // Built at the first call and then kept, with the unit words as they were at that time.
  static const std::vector<DigitStyle> styles = makeStyles();
  return styles.at(style);
}

namespace {

std::map<int, Ref<GlyphSet>>& loadedGlyphs() { return singleton<std::map<int, Ref<GlyphSet>>>(); }

}  // namespace

Ref<GlyphSet> CBmpNumLoadConfig::glyphs(int index) {
  // Looked up first, so a bad index throws before the map gains an empty entry for it.
  const DigitStyle& wanted = style(index);
  Ref<GlyphSet>& glyphs = loadedGlyphs()[index];
  if (!glyphs) {
    glyphs = make<GlyphSet>(wanted.characters, wanted.glyphWidth, wanted.glyphHeight);
    fillWhenLoaded(glyphs, wanted.strip);
  }
  return glyphs;
}

// A load still under way holds its own reference and fills the old set.
void CBmpNumLoadConfig::forgetGlyphs() { loadedGlyphs().clear(); }
