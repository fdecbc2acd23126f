/*
 * Shows a level by swapping textures on digit images that are made once, at the first update, and
 * hidden when the number is shorter.
 */
#include "view/scene/supersuit/ronglu/Level3D.h"

#include <string>

#include "gpu/GpuStageStart.h"
#include "gpu/image/CImageTextture3D.h"
#include "gpu/texture/CTextureAtlas.h"

namespace {

constexpr int kPlaces = 3;
constexpr char kFolder[] = "神兵炉升级/";

}  // namespace

Level3D::Level3D(Ref<CTextureAtlas> atlas) : CSprite3D(false), atlas_(std::move(atlas)) {}

void Level3D::update(unsigned level) {
  if (digits_.empty()) {
    for (int place = 0; place < kPlaces; ++place) {
      digits_.push_back(addAt<CImageTextture3D>({place * double(kDigitWidth), 0}, GpuStageStart::defaultTexture()));
    }
    glyph_ = add<CImageTextture3D>(atlas_->texture(std::string(kFolder) + "ji"));
  }
  // Only the last three digits count, without leading zeros: 1005 shows as 5.
  const std::string digits = std::to_string(level % 1000);
  for (int place = 0; place < kPlaces; ++place) {
    const auto& image = digits_[place];
    const bool shown = place < std::ssize(digits);
    image->setVisible(shown);
    if (shown) image->showTexture(atlas_->texture(std::string(kFolder) + digits[place]));
  }
  // The glyph follows the last digit shown: for 42 it stands at 120, and the whole is 234 wide.
  glyph_->setX(std::ssize(digits) * kDigitWidth);
  fontW_ = std::ssize(digits) * kDigitWidth + kGlyphWidth;
}
