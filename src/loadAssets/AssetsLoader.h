// Fetches the blocks of one file into its block folder, one at a time. Blocks that an earlier run left there are
// reused.
#pragma once

#include "loadAssets/FileList.h"
#include "platform/base/Object.h"
#include "platform/data/Bytes.h"

enum class UpdateFailure {
  Network,  // A block did not come, even after the retries.
  Damaged,  // What came, or the storage, is of no use.
};

class AssetsLoader : public Object {
 public:
  static constexpr DataEventType<std::int64_t> kProgress{"progress"};  // The file's bytes so far.
  static constexpr EventType<> EVENT_ASSETS_COMPLETE_ALL{"event_assets_complete_all"};
  static constexpr DataEventType<UpdateFailure> kFailed{"update_failed"};

  explicit AssetsLoader(std::string baseUrl) : baseUrl_(std::move(baseUrl)) {}

  void loadList(ListedFile file);
  // The block files that are there, in order and decompressed.
  const std::vector<std::string>& fileList() const { return stored_; }
  // The block folder.
  std::string saveUrl() const;

 private:
  const std::string& currentBlock() const { return file_.blocks.at(stored_.size()); }
  std::string currentPath() const { return saveUrl() + "/" + blockName(currentBlock()); }
  void takeNextBlock();
  void fetch(int retries);
  void store(const Bytes& received);

  const std::string baseUrl_;
  ListedFile file_;
  std::vector<std::string> stored_;
  std::int64_t byteCount_ = 0;
};
