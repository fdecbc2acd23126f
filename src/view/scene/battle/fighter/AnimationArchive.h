// The opened archive of a fighter or a skill effect. One that is missing or damaged is empty.
#pragma once

#include <map>
#include <memory>
#include <optional>

#include "core/assets/AssetReader.h"
#include "platform/base/Object.h"
#include "platform/data/SimpleZip.h"
#include "platform/data/Xml.h"
#include "platform/texture/TextureAtlas.h"

class AnimationArchive {
 public:
  // An empty archive.
  explicit AnimationArchive(std::string path) : path_(std::move(path)) {}
  // Reads and inflates the archive, and reads its descriptions, off the frame's thread, as that may take milliseconds.
  // `done` runs as a later turn, with nothing when there is no such file; a damaged one is empty.
  static Handle open(Object& owner, const std::string& path, AssetRoute route,
                     std::function<void(std::optional<AnimationArchive>)> done);

  bool hasPage(const std::string& name) const { return entries_.getData(name + ".png") != nullptr; }
  // Makes the atlas of `name` + ".png" and ".xml". `done` runs as a later turn, with nothing if there is no such image.
  Handle decodePage(Object& owner, const std::string& name, double scale,
                    std::function<void(Ref<TextureAtlas>)> done) const;
  // Reads the pixels of page `name` anew from the archive's file, within the turn: for a page whose pixels the renderer
  // frees once its texture is filled (`BitmapData::setReloadable`). Empty when they cannot be read.
  std::function<Ref<BitmapData>()> pageAgain(const std::string& name) const;
  // Empty when the archive lacks it or it is no XML.
  const XmlElement& document(std::string_view entry) const;

 private:
  using Documents = std::map<std::string, std::shared_ptr<const XmlElement>, std::less<>>;
  struct Contents {
    Result<SimpleZip> entries;
    Documents documents;
  };
  static Contents read(ByteView archive);
  AnimationArchive(std::string path, Contents opened);

  std::string path_;
  AssetRoute route_ = AssetReader::kLocalized;  // As `path_` was read.
  SimpleZip entries_;
  Documents documents_;  // Shared with the pages being decoded, which may outlive the archive.
};
