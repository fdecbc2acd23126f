/*
 * Reads and decodes a movie file through AssetReader, then gives the caller a clip created from
 * it.
 */
#include "ui/movie/PSwfLoader.h"

#include "platform/movie/MovieClip.h"
#include "platform/movie/MovieFile.h"

Handle PSwfLoader::load(Object& owner, const std::string& path, std::function<void(Ref<MovieClip>)> done,
                        Action onError, AssetRoute route) {
  if (path.empty()) return {};
  // Overrides what the route says: a caller with an error handler deals with a missing file
  // itself.
  route.optional = onError != nullptr;
  return AssetReader::readAndDecode<MovieFile>(
      owner, path, route,
      [path](Object& steps, Bytes bytes, auto decoded) {
        MovieFile::decodeAsync(steps, std::move(bytes), path, decoded);
      },
      [done = std::move(done), onError = std::move(onError)](Ref<MovieFile> file) {
        // An empty file means the load failed; without onError the caller hears nothing here.
        if (file) {
          done(file->createClip());
        } else if (onError) {
          onError();
        }
      });
}
