// The one thread that writes the process's picture-cache entries, at the lowest priority. Entries wait until they are
// released, at a moment of rest, so that neither the opening that decoded a picture nor the next pays for packing it;
// even then, none is written while a picture is being decoded. Meanwhile it prepares the pictures that it has been
// given, giving way to decoding in the same way. See PictureCache::findOrDecode and PictureCache::prepareLater.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/display/PictureCache.h"

namespace PictureCacheWriter {

// Decoded pixels wait to be written. Beyond this the oldest are dropped, to be kept at another opening.
inline constexpr std::size_t kMostQueuedBytes = std::size_t{64} << 20;
// Of those, the pixels that only the queue still holds, their picture freed or its pixels gone to a texture: memory
// that a screen pays for on top of its own. Beyond this the oldest of them are dropped when an entry comes or a
// picture lets its pixels go; and none are kept while `keepLone` is off.
inline constexpr std::size_t kMostLoneBytes = std::size_t{8} << 20;

// Queues the entry until the next release, dropping the oldest when too many pixels would wait. Holds the entries
// back, as a picture has just been decoded.
void add(std::string folder, const PictureCache::Key& key, const QImage& image);
// The pixels of an entry that waits, shared, or a null image: a picture decoded again before its entry is written.
QImage find(const std::string& folder, const PictureCache::Key& key);
// Drops the oldest entries that only the queue holds, beyond their bound; for a picture that has just let its pixels
// go.
void dropLone();
// Off while a scene is built behind a loading screen: its pictures give their pixels to their textures as they come,
// and what the queue kept of them, or of the screen before, would wait beside the rest of the scene. Turning it off
// drops those that wait alone.
void keepLone(bool keep);
// The client is busy: entries wait, after the one under way.
void hold();
// The client is at rest, or leaving: the entries waiting are written, until the next `add` or `hold`.
void release();
// The bytes of pixels that wait.
std::size_t queuedBytes();
// Replaces the pictures being prepared, unless the same version is already under way for that folder. `marker` is
// the file that gets `version` once every one of them has been gone through.
void prepare(std::string folder, std::string marker, PictureCache::Prepare prepare,
             std::vector<PictureCache::Stored> pictures, std::string version);
// Leaves the rest of the pictures being prepared for another time, and waits for the one under way.
void stopPreparing();
// Blocks until everything queued or being prepared so far is done, held entries written.
void finish();
// Blocks until the entries released so far are written; those held stay queued.
void awaitWriting();
// True on the writer's thread, as while it prepares: what is decoded there is no sign of a busy client, and is
// written at once.
bool isOwnThread();
// See PictureCache::giveWay.
bool giveWay();

}  // namespace PictureCacheWriter
