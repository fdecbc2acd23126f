/*
 * Opens a zip of page images and XML descriptions off the frame's thread, then turns single pages
 * into texture atlases on request. The descriptions are parsed once, at opening, and shared by
 * pointer, while the images stay undecoded until a page is asked for. Missing pieces become empty
 * results, so a caller can go on without them.
 */
#include "view/scene/battle/fighter/AnimationArchive.h"

#include "core/assets/AssetReader.h"
#include "platform/base/Log.h"
#include "platform/base/Loop.h"
#include "platform/data/Strings.h"
#include "platform/display/BitmapData.h"
#include "ui/loaders/PSwfToBitmapData.h"

AnimationArchive::Contents AnimationArchive::read(ByteView archive) {
  Contents contents{SimpleZip::open(archive), {}};
  if (!contents.entries) return contents;
  for (const auto& [name, bytes] : contents.entries->entries()) {
    if (!name.ends_with(".xml")) continue;
    // A description that does not parse is left out, so `document` later answers for it as for a
    // missing one.
    if (Result<XmlElement> root = Xml::parse(AssetReader::textOf(bytes))) {
      contents.documents[name] = std::make_shared<const XmlElement>(std::move(*root));
    }
  }
  return contents;
}

AnimationArchive::AnimationArchive(std::string path, Contents opened) : path_(std::move(path)) {
  if (opened.entries) {
    entries_ = std::move(*opened.entries);
    documents_ = std::move(opened.documents);
  } else {
    Log::line(concat("The archive ", path_, " is damaged: ", opened.entries.error()));
  }
}

Handle AnimationArchive::open(Object& owner, const std::string& path, AssetRoute route,
                              std::function<void(std::optional<AnimationArchive>)> done) {
  return AssetReader::inSteps(owner, [&](Object& steps, Action finish) {
    AssetReader::read(steps, path, route, [&steps, path, route, finish, done](std::optional<Bytes> bytes) {
      if (!bytes) {
        finish();
        return done(std::nullopt);
      }
      Loop::compute(
          steps, [bytes = std::move(*bytes)] { return std::optional(read(bytes)); },
          [path, route, finish, done](std::optional<Contents> opened) {
            finish();
            AnimationArchive archive(path, std::move(*opened));
            // Kept so that `pageAgain` reads the file by the same route as this first time.
            archive.route_ = route;
            done(std::move(archive));
          });
    });
  });
}

Handle AnimationArchive::decodePage(Object& owner, const std::string& name, double scale,
                                    std::function<void(Ref<TextureAtlas>)> done) const {
  const Bytes* image = entries_.getData(name + ".png");
  if (!image) return owner.after(0ms, [done] { done(nullptr); });
  const auto found = documents_.find(name + ".xml");
  // An image without a description still gives an atlas, only one made from an empty element.
  const auto regions = found == documents_.end() ? std::make_shared<const XmlElement>() : found->second;
  // A page is shown whole, from its own texture.
  return PSwfToBitmapData::decode(
      owner, *image, path_,
      [regions, scale, done](Ref<BitmapData> sheet) {
        done(sheet ? make<TextureAtlas>(make<Texture>(sheet, scale), *regions) : nullptr);
      },
      true);
}

std::function<Ref<BitmapData>()> AnimationArchive::pageAgain(const std::string& name) const {
  // Captures copies of the path, route and entry name rather than `this`, so the function still
  // works after the archive object is gone.
  return [path = path_, route = route_, image = name + ".png"]() -> Ref<BitmapData> {
    const std::optional<Bytes> archive = AssetReader::readNow(path, route);
    if (!archive) return nullptr;
    // The filter asks for this one image, as the other entries are not needed here.
    const Result<SimpleZip> entries =
        SimpleZip::open(*archive, [&image](std::string_view entry) { return entry == image; });
    const Bytes* bytes = entries ? entries->getData(image) : nullptr;
    return bytes ? BitmapData::decode(*bytes) : nullptr;
  };
}

const XmlElement& AnimationArchive::document(std::string_view entry) const {
  // One shared empty element, so that the returned reference stays valid when nothing is found.
  static const XmlElement none;
  const auto found = documents_.find(entry);
  return found == documents_.end() ? none : *found->second;
}
