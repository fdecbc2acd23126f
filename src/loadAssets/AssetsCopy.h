// The first-run copy of the package's assets into the writable folder, in small chunks so that frames are drawn
// between.
#pragma once

#include "loadAssets/AssetsConfiger.h"
#include "platform/base/Object.h"

// The size of the next chunk, which follows the time that the steps take.
class ChunkSize {
 public:
  std::int64_t bytes() const { return bytes_; }
  void adapt(Duration stepTime);

 private:
  static constexpr std::int64_t kLeast = 20480;

  std::int64_t bytes_ = kLeast;
  bool adapting_ = true;
};

// Ends in Events::kComplete, also when there is nothing to copy. What it cannot copy is left to the download.
class AssetsCopy : public Object {
 public:
  static constexpr DataEventType<int> kStart{"start"};           // The number of files.
  static constexpr DataEventType<int> kMoveFile{"moveFile"};     // How many wait after the one that begins.
  static constexpr DataEventType<double> kProgress{"progress"};  // The share of the current file.
  static constexpr EventType<> kRefused{"list_refused"};         // The packaged list names files outside the folder.

  void start();

 private:
  void copyNextFile();
  void step(std::int64_t offset, std::int64_t length);

  FileList needed_;
  ListedFile file_;
  AssetsConfiger digests_;
  ChunkSize chunk_;
};
