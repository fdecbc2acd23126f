#include "gpu/figure/LoadPlayer3D.h"

#include "core/assets/CAssetsFileBtye.h"
#include "platform/base/Log.h"
#include "platform/base/Loop.h"
#include "platform/data/SimpleZip.h"
#include "platform/data/Strings.h"
#include "platform/data/Xml.h"
#include "platform/display/BitmapData.h"
#include "ui/loaders/PSwfToBitmapData.h"

namespace {

struct Page {
  Bytes image;
  XmlElement description;  // Parsed here, off the loop; an atlas without pictures when it is not XML.
  std::string damage;      // Why the archive is of no use, when it is damaged.
};

// The standing and running frames: page 3 where the archive has one, else page 2. The battle's pages are larger and
// are left packed.
bool isFigurePage(std::string_view name) {
  return name == "2.png" || name == "2.xml" || name == "3.png" || name == "3.xml";
}

// Empty when the archive is missing or damaged.
Page readPage(const Bytes& bytes) {
  const auto archive = SimpleZip::open(bytes, isFigurePage);
  if (!archive) return {.damage = archive.error()};
  const std::string number = archive->getData("3.png") ? "3" : "2";
  const Bytes* image = archive->getData(number + ".png");
  const Bytes* description = archive->getData(number + ".xml");
  if (!image || !description) return {};
  return {*image, Xml::parse(AssetReader::textOf(*description)).valueOr()};
}

// The page's pixels read anew from the archive, for a texture that freed them; empty when it can no longer be read.
Ref<BitmapData> pageAgain(const std::string& path) {
  const std::optional<Bytes> bytes = AssetReader::readNow(path, AssetReader::kLocalized);
  if (!bytes) return nullptr;
  const Page page = readPage(*bytes);
  return page.image.empty() ? nullptr : BitmapData::decode(page.image);
}

}  // namespace

std::string LoadPlayer3D::archivePath(int id) { return concat("assets/images/battle/pkNpc/", id, ".z"); }

void LoadPlayer3D::load() {
  const CAssetsFileBtye* store = CAssetsFileBtye::active();
  if (store && !store->isFileExist(archivePath(id_))) id_ = kFallbackFigure;

  // The archive is read, inflated and its page decoded off the loop.
  const std::string path = archivePath(id_);
  decode_ = AssetReader::inSteps(*this, [this, &path](Object& steps, Action finish) {
    AssetReader::read(steps, path, AssetReader::kLocalized, [this, &steps, path, finish](std::optional<Bytes> bytes) {
      Loop::compute(
          steps, [bytes = std::move(bytes).value_or(Bytes())] { return std::optional(readPage(bytes)); },
          [this, &steps, path, finish](std::optional<Page> page) {
            if (!page->damage.empty()) Log::line(concat("The archive ", path, " is damaged: ", page->damage));
            auto take = [this, finish, description = std::move(page->description)](Ref<BitmapData> image) mutable {
              // Ending the steps may free this very handler, so what it holds is taken first.
              LoadPlayer3D& self = *this;
              XmlElement regions = std::move(description);
              finish();
              if (!image) return self.onDone_(self);
              // A figure stays as long as its scene, and a dozen stand on the ladder: its pixels go once its texture
              // holds them.
              image->setReloadable([path = image->source()] { return pageAgain(path); });
              self.becomeReady(make<TextureAtlas>(make<Texture>(image), regions), [&self] { self.onDone_(self); });
            };
            PSwfToBitmapData::decode(steps, std::move(page->image), path, take);
          });
    });
  });
}
