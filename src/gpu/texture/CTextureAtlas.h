// Loads a sheet and its description for the GPU layer, with hit maps for pictures of irregular shape.
//
//   sheet_ = CTextureAtlas::open(*this, "assets/images/ui/cliff/cliff", [this] { build(); });
//   addAt<CImageTextture3D>({40, 20}, sheet_->texture("title"));
#pragma once

#include "core/AdaptiveHandler.h"
#include "gpu/texture/IMovie3D.h"
#include "platform/texture/PixelHitArea.h"

struct XmlElement;

class CTextureAtlas : public IMovie3D {
 public:
  using Handler = AdaptiveHandler<void(CTextureAtlas&), Takes<0>, Takes<>>;

  // With `pixelHitArea`, the named pictures get hit maps; all of them do when none is named.
  explicit CTextureAtlas(Handler onReady = {}, bool pixelHitArea = false, std::vector<std::string> pixelNames = {});
  // Loads `stem` + ".png" and ".xml". The sheet is disposed with its owner.
  static Ref<CTextureAtlas> open(Object& owner, const std::string& stem, Handler onReady = {},
                                 bool pixelHitArea = false, std::vector<std::string> pixelNames = {});
  void dispose() override;

  // Always ends in readiness: without its image every picture is blank, and without a description there are none.
  void load(const std::string& imageUrl, const std::string& xmlUrl);

  // A name that the sheet lacks gives the placeholder, and is reported.
  Ref<Texture> texture(const std::string& name) const;
  // Empty for a picture without a map.
  Ref<PixelHitArea> getPixelHitArrea(const std::string& name) const;

 private:
  void build(const Ref<BitmapData>& image, const XmlElement& description);

  Handler onReady_;
  bool wantsHitAreas_;
  std::vector<std::string> hitNames_;
  std::map<std::string, Ref<PixelHitArea>> hitAreas_;
  UniqueHandle load_;
};
