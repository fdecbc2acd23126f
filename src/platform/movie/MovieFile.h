// A loaded movie file (".swf"): the source of any number of clips, which share its pictures. Its scripts never run.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/base/Geometry.h"
#include "platform/base/Job.h"
#include "platform/base/Ref.h"
#include "platform/data/Bytes.h"
#include "platform/data/Result.h"

class BitmapData;
class DisplayObject;
class MovieClip;
class Object;

namespace Movie {
struct Document;
struct Placement;
}  // namespace Movie

class MovieFile : public RefCounted {
 public:
  // `source`, as a rule the asset path, becomes the image name of all that the file shows.
  static Result<Ref<MovieFile>> decode(ByteView bytes, const std::string& source = {},
                                       const std::vector<std::string>& shownFirst = {});
  // The same off the frame's thread; `done` gets an empty Ref for a file that is refused. Given the names of the
  // symbols shown first, only their pictures are decoded there, and each other one on the frame's thread when it is
  // first shown; one that is damaged then is left out, where it would have refused the file.
  static Handle decodeAsync(Object& owner, Bytes bytes, std::string source, std::function<void(Ref<MovieFile>)> done,
                            std::vector<std::string> shownFirst = {});

  // The embedded font file exported as `name`, where it lies in the bytes of a plain movie file: used in place, it
  // need not be decoded with the file and copied out. Nothing for a compressed file or one without it.
  static std::optional<ByteView> findFont(ByteView bytes, const std::string& name);

  MovieFile(Movie::Document document, std::string source);
  ~MovieFile() override;

  const std::string& source() const { return source_; }
  Rect stageRect() const;
  double frameRate() const;  // As authored; clips play at the loop's rate.

  // A new clip of the main timeline, playing.
  Ref<MovieClip> createClip();

  std::vector<std::string> symbolNames() const;
  // These are empty when the file has no such symbol, or one of another kind.
  Ref<MovieClip> createSymbol(const std::string& name);
  Ref<BitmapData> symbolPixels(const std::string& name);
  Bytes takeFont(const std::string& name);  // An embedded OpenType or TrueType file, for Fonts::add.

  // For a file whose clips stay and are shown again and again, such as a cover: each of its pictures that the picture
  // cache would keep gives its pixels up to its texture, and is decoded again from the bytes that `read` gives
  // whenever something reads them (`BitmapData::setReloadable`). Before the first clip.
  void letPicturesGo(std::function<Bytes()> read);

 private:
  friend class MovieClip;

  Ref<DisplayObject> createChild(const Movie::Placement& placement);
  Ref<BitmapData> pixels(int imageId, int imagesDefined);

  std::unique_ptr<Movie::Document> document_;
  std::string source_;
  std::map<int, Ref<BitmapData>> pixels_;  // By position in the document's images.
  std::function<Bytes()> read_;            // Where pictures may go, the file's bytes again.
};
