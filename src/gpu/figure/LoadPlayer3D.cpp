#include "gpu/figure/LoadPlayer3D.h"

#include "core/assets/CAssetsFileBtye.h"
#include "platform/base/Log.h"
#include "platform/data/SimpleZip.h"
#include "platform/data/Strings.h"
#include "platform/display/BitmapData.h"
#include "ui/loaders/PSwfToBitmapData.h"

namespace {

struct Page {
  Bytes image;
  std::string description;
};

// Empty when the archive is missing or damaged.
Page readPage(const std::string& path) {
  const auto archive = SimpleZip::open(AssetReader::readNow(path, AssetReader::kLocalized).value_or(Bytes()));
  if (!archive) {
    Log::line(concat("The archive ", path, " is damaged: ", archive.error()));
    return {};
  }
  const std::string number = archive->getData("3.png") ? "3" : "2";
  const Bytes* image = archive->getData(number + ".png");
  const Bytes* description = archive->getData(number + ".xml");
  return image && description ? Page{*image, AssetReader::textOf(*description)} : Page();
}

}  // namespace

std::string LoadPlayer3D::archivePath(int id) { return concat("assets/images/battle/pkNpc/", id, ".z"); }

void LoadPlayer3D::load() {
  const CAssetsFileBtye* store = CAssetsFileBtye::active();
  if (store && !store->isFileExist(archivePath(id_))) id_ = kFallbackFigure;

  Page page = readPage(archivePath(id_));
  const auto take = [this, description = std::move(page.description)](Ref<BitmapData> image) {
    if (!image) return onDone_(*this);
    becomeReady(make<TextureAtlas>(make<Texture>(image), description), [this] { onDone_(*this); });
  };
  decode_ = PSwfToBitmapData::decode(*this, std::move(page.image), archivePath(id_), take);
}
