// Keeps the pixels of large decoded pictures on disk, so that a picture decoded once is read back several times faster
// than it decodes. An entry is found by the bytes it was decoded from, so new assets need no invalidation: their bytes
// differ. A cache file is outside input; one that is damaged, cut short or from elsewhere is removed and the picture
// decoded again.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/data/Bytes.h"

class QImage;

class PictureCache {
 public:
  // What an entry is kept under: the picture's encoded bytes and which decoder made the pixels from them.
  struct Key {
    char decoder = 0;
    uint32_t crc = 0;
    uint32_t adler = 0;
    uint64_t length = 0;

    std::string fileName() const;
    bool operator==(const Key&) const = default;
  };

  static constexpr int64_t kCapacity = int64_t{512} << 20;
  // Below this, a picture decodes in about the time that it takes to read back, and would only add a file.
  static constexpr int64_t kLeastPixels = 64 * 1024;

  // `more` is further input that the pixels depend on, such as a separate alpha plane.
  static Key keyOf(char decoder, ByteView coded, ByteView more = {});
  static bool isWorthKeeping(const QImage& image);
  // False for a file whose header already shows it too small to keep, so that it costs no look-up.
  static bool mayHold(ByteView coded);

  // An entry as it is stored, and back; a null image when the entry is damaged or is not for `key`.
  static Bytes pack(const Key& key, const QImage& image);
  static QImage unpack(const Key& key, ByteView entry);

  PictureCache(std::string folder, int64_t capacity = kCapacity);

  // A null image when there is no sound entry. A damaged one is removed. A hit counts as a use for the size cap.
  QImage read(const Key& key) const;
  // Writes to a file of its own and renames it into place, so that a kill at any moment leaves no entry or a whole
  // one; then removes the least recently used entries until the rest fit the capacity. The folder is looked through
  // for that only at a process's first write to it and once what it has written since could pass the capacity.
  bool write(const Key& key, const QImage& image) const;
  bool has(const Key& key) const;
  const std::string& folder() const { return folder_; }

  // The process's cache, in the cache folder, for the decoders: the picture that `decode` makes of `coded`, read from
  // its entry where there is one; else decoded, and, when it is worth keeping, queued to be written at the next moment
  // of rest. `more` is as for `keyOf`. `found` sees a picture read from an entry, and may refuse it by throwing, as a
  // decoder refuses a file that would make too many pixels.
  static QImage findOrDecode(char decoder, ByteView coded, ByteView more, const std::function<QImage()>& decode,
                             const std::function<void(const QImage&)>& found = {});
  // Has the queued entries written once nothing has been decoded, no screen shown and no pointer moved for 3 s of the
  // loop's clock, and when the application goes to the background or quits, for the rest of the process. Once is
  // enough; later calls do nothing. Without it, as in tools and tests, entries wait for `finishWriting`.
  static void watchForRest();
  // Blocks until the entries queued or being prepared so far are written, for tools and tests.
  static void finishWriting();
  // Blocks until the entries that a rest or the application's leaving has released are written; those still held wait
  // on. A tool that runs on the stepped clock calls it where the time it steps over would have let the writer finish.
  static void awaitWriting();
  // On unless turned off, as by tools that decode made-up pictures by the million and must leave no files.
  static void setEnabled(bool enabled);

  // A picture, or a file that holds pictures, as it lies in a file of the installed assets.
  struct Stored {
    std::string file;
    int64_t offset = 0;
    int64_t length = 0;
    std::string name;  // The asset's path, for the log.
  };
  // Gives the pictures in the bytes of `where` their entries where they have none, in `cache`.
  using Prepare = void (*)(const PictureCache& cache, const Stored& where, ByteView stored);
  // Has the pictures among `pictures` given their entries ahead of their first showing, as after an update: on the
  // writer's thread, one file at a time, only while nothing else is being decoded or waits to be written. `version`
  // names the assets; once all are done it is noted beside the entries, and a later call with the same version does
  // nothing. A kill before that leaves the rest for the next start. Nothing happens unless preparing has been turned
  // on, as the client does and tests and tools need not.
  static void prepareLater(Prepare prepare, std::vector<Stored> pictures, const std::string& version);
  static bool isPrepared(const std::string& version);
  static void setPreparing(bool preparing);
  // For a `Prepare` that decodes several pictures of one file: waits while the client decodes, as the writer does
  // between files. False once preparing has been stopped or replaced, when the rest of the file should be left.
  static bool giveWay();

 private:
  // After an entry of `written` bytes.
  void trim(int64_t written) const;

  std::string folder_;
  int64_t capacity_;
};
