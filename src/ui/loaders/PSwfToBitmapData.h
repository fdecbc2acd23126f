// Turns an asset path or bytes into pixels: a PNG, a JPEG, or a movie file that wraps one picture. Handlers run as a
// later turn, and never once the owner is disposed or the handle cancelled.
#pragma once

#include <functional>
#include <string>

#include "core/assets/AssetReader.h"
#include "platform/base/Ref.h"

class BitmapData;

namespace PSwfToBitmapData {

using Handler = std::function<void(Ref<BitmapData>)>;

// From the store, or else from the language area's folder under any image ending. `done` always gets pixels; a failure
// calls `onError`, and without one it is reported as a missing asset. An empty path starts nothing.
Handle load(Object& owner, const std::string& path, Handler done, Action onError = {});

// With these three, `done` gets an empty Ref on a failure. `name` becomes the source name of the pixels.
Handle loadBy(Object& owner, const std::string& path, AssetRoute route, Handler done);
// `asTexture` for a picture shown whole, as `BitmapData::decodeAsync` tells.
Handle decode(Object& owner, Bytes bytes, std::string name, Handler done, bool asTexture = false);
// The same as `loadBy` with the image route, at once: for pixels that must come back within the turn. Empty on a
// failure.
Ref<BitmapData> loadNow(const std::string& path);
// Lets a renderer free the pixels once it holds them in a texture: they are then read again from their source name, an
// asset path, whenever something reads them (`BitmapData::setReloadable`). For large pictures that stay but do not
// change.
void reloadFromSource(const Ref<BitmapData>& pixels);
// Decodes the bytes if there are any, else looks for the path as `load` does.
Handle loadOrDecode(Object& owner, const std::string& path, Bytes bytes, Handler done);

}  // namespace PSwfToBitmapData
