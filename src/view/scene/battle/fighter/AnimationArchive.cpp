#include "view/scene/battle/fighter/AnimationArchive.h"

#include "core/assets/AssetReader.h"
#include "platform/base/Log.h"
#include "platform/base/Loop.h"
#include "platform/data/Strings.h"
#include "platform/display/BitmapData.h"
#include "ui/loaders/PSwfToBitmapData.h"

AnimationArchive::AnimationArchive(std::string path, Result<SimpleZip> opened) : path_(std::move(path)) {
  if (opened) {
    entries_ = std::move(*opened);
  } else {
    Log::line(concat("The archive ", path_, " is damaged: ", opened.error()));
  }
}

Handle AnimationArchive::open(Object& owner, const std::string& path, AssetRoute route,
                              std::function<void(std::optional<AnimationArchive>)> done) {
  return AssetReader::inSteps(owner, [&](Object& steps, Action finish) {
    AssetReader::read(steps, path, route, [&steps, path, finish, done](std::optional<Bytes> bytes) {
      if (!bytes) {
        finish();
        return done(std::nullopt);
      }
      Loop::compute(
          steps, [bytes = std::move(*bytes)] { return std::optional(SimpleZip::open(bytes)); },
          [path, finish, done](std::optional<Result<SimpleZip>> opened) {
            finish();
            done(AnimationArchive(path, std::move(*opened)));
          });
    });
  });
}

Handle AnimationArchive::decodePage(Object& owner, const std::string& name, double scale,
                                    std::function<void(Ref<TextureAtlas>)> done) const {
  const Bytes* image = entries_.getData(name + ".png");
  if (!image) return owner.after(0ms, [done] { done(nullptr); });
  return PSwfToBitmapData::decode(owner, *image, path_,
                                  [regions = text(name + ".xml"), scale, done](Ref<BitmapData> sheet) {
                                    done(sheet ? make<TextureAtlas>(make<Texture>(sheet, scale), regions) : nullptr);
                                  });
}

std::string AnimationArchive::text(const std::string& entry) const {
  const Bytes* bytes = entries_.getData(entry);
  return bytes ? AssetReader::textOf(*bytes) : "";
}
