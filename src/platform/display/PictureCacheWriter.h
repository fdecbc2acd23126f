// The one thread that writes the process's picture-cache entries, at the lowest priority and only while no picture is
// being decoded, so that the opening that decoded a picture does not wait for its entry. Once the queued entries are
// written, it prepares the pictures that it has been given, in the same way. See PictureCache::keepLater and
// PictureCache::prepareLater.
#pragma once

#include <string>
#include <vector>

#include "platform/display/PictureCache.h"

namespace PictureCacheWriter {

// Queues the entry; nothing when as many pixels as the writer holds at once already wait.
void add(std::string folder, const PictureCache::Key& key, const QImage& image);
// Replaces the pictures being prepared, unless the same version is already under way for that folder. `marker` is
// the file that gets `version` once every one of them has been gone through.
void prepare(std::string folder, std::string marker, PictureCache::Prepare prepare,
             std::vector<PictureCache::Stored> pictures, std::string version);
// Leaves the rest of the pictures being prepared for another time, and waits for the one under way.
void stopPreparing();
// Blocks until everything queued or being prepared so far is done.
void finish();
// See PictureCache::giveWay.
bool giveWay();

}  // namespace PictureCacheWriter
