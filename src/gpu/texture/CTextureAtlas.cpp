/*
 * Loads in a chain: the image, then the description, then its parsing away from the frame's
 * thread, and last the atlas from both results. Each step puts its handle in the same `load_`,
 * which so stands for the step under way. A failed file does not break the chain; `build` gets an
 * empty image or an empty description instead.
 */
#include "gpu/texture/CTextureAtlas.h"

#include "gpu/GpuStageStart.h"
#include "platform/base/Log.h"
#include "platform/base/Loop.h"
#include "platform/data/Xml.h"
#include "platform/display/BitmapData.h"
#include "ui/loaders/PSwfToBitmapData.h"

namespace {

// The atlas is first made on the placeholder just to learn the names. Each name is then given the
// placeholder's whole area, since the described areas belong to the image that failed.
Ref<TextureAtlas> blankAtlas(const XmlElement& description) {
  const Ref<Texture>& blank = GpuStageStart::defaultTexture();
  const auto atlas = make<TextureAtlas>(blank, description);
  for (const std::string& name : atlas->names()) atlas->addRegion(name, {blank->bitmapData()->rect()});
  return atlas;
}

}  // namespace

CTextureAtlas::CTextureAtlas(Handler onReady, bool pixelHitArea, std::vector<std::string> pixelNames)
    : onReady_(std::move(onReady)), wantsHitAreas_(pixelHitArea), hitNames_(std::move(pixelNames)) {}

Ref<CTextureAtlas> CTextureAtlas::open(Object& owner, const std::string& stem, Handler onReady, bool pixelHitArea,
                                       std::vector<std::string> pixelNames) {
  const auto sheet = owner.keep(make<CTextureAtlas>(std::move(onReady), pixelHitArea, std::move(pixelNames)));
  sheet->load(stem + ".png", stem + ".xml");
  return sheet;
}

void CTextureAtlas::dispose() {
  hitAreas_.clear();
  IMovie3D::dispose();
}

void CTextureAtlas::load(const std::string& imageUrl, const std::string& xmlUrl) {
  // Until `build` is done, `isOK` is now false: `texture` answers with the placeholder, and
  // callers of `isOkFun` wait for the new atlas.
  forgetAtlas();
  load_ = PSwfToBitmapData::loadBy(*this, imageUrl, AssetReader::kImage, [this, xmlUrl](Ref<BitmapData> image) {
    load_ = AssetReader::read(*this, xmlUrl, AssetReader::kUnchanged, [this, image](std::optional<Bytes> description) {
      // A large sheet's description takes milliseconds to read, which the frame's thread need not spend.
      load_ = Loop::compute(
          *this,
          [text = std::move(description).value_or(Bytes())] { return Xml::parse(AssetReader::textOf(text)).valueOr(); },
          [this, image](const XmlElement& regions) { build(image, regions); });
    });
  });
}

Ref<Texture> CTextureAtlas::texture(const std::string& name) const {
  // The check of `isOK` keeps an empty atlas from being used. A name asked for too early is
  // therefore reported like one that the sheet lacks.
  if (const auto found = isOK() ? textureAtls()->texture(name) : nullptr) return found;
  Log::problem(Problem::MissingAsset, "sheet region " + name);
  return GpuStageStart::defaultTexture();
}

Ref<PixelHitArea> CTextureAtlas::getPixelHitArrea(const std::string& name) const {
  const auto found = hitAreas_.find(name);
  return found == hitAreas_.end() ? nullptr : found->second;
}

void CTextureAtlas::build(const Ref<BitmapData>& image, const XmlElement& description) {
  const auto atlas = image ? make<TextureAtlas>(make<Texture>(image), description) : blankAtlas(description);
  hitAreas_.clear();
  if (wantsHitAreas_) {
    for (const std::string& name : hitNames_.empty() ? atlas->names() : hitNames_) {
      // A listed name that the atlas lacks is passed over and gets no map.
      if (const auto picture = atlas->texture(name)) hitAreas_[name] = make<PixelHitArea>(*picture);
    }
  }
  // Comes last, because the handler and those who wait may ask for hit maps at once.
  becomeReady(atlas, [this] { onReady_(*this); });
}
