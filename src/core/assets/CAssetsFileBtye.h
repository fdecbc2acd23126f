// The packed asset store: serves any asset by its path, straight out of the pack files that the update brought.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/base/Object.h"
#include "platform/data/Bytes.h"

class CAssetsNewFile;

class CAssetsFileBtye : public Object {
 public:
  using BytesHandler = std::function<void(std::optional<Bytes>)>;
  using TextHandler = std::function<void(std::optional<std::string>)>;

  // Reads the patch list and the index from the folders that ConfigManager names.
  CAssetsFileBtye();
  ~CAssetsFileBtye() override;

  // The store when assets are read from it, else null.
  static CAssetsFileBtye* active();

  // The index key of a path: without its ending when that is ".png", ".jpg" or ".swf".
  static std::string removeExc(std::string_view url);

  // The path of a file of the store, such as "data.sqlite". Empty for a name that would leave the store's folder.
  std::string getFile(const std::string& name) const;

  bool isFileExist(std::string_view url) const;
  std::optional<Bytes> getByte(std::string_view url);
  std::optional<std::string> getTxt(std::string_view url);
  // The whole pack file that holds the asset.
  std::optional<Bytes> getFileByte(std::string_view url) const;

  // Queued reads, served in slices so that a screen full of pictures does not stall a frame. When the queue is idle
  // the answer comes inside the call. Disposing the owner or cancelling the handle withdraws the request.
  Handle getByteAsync(Object& owner, std::string url, BytesHandler answer);
  Handle getTxtAsync(Object& owner, std::string url, TextHandler answer);
  Handle getFileByteAsync(Object& owner, std::string url, BytesHandler answer);

  // Decodes the large pictures of the packs in the background and keeps them, unless that has been done for these
  // packs, so that the first opening after an update finds them as later ones do.
  void preparePictures() const;

  bool hasQueuedReads() const { return !queue_.empty(); }
  int openPackCount() const;

 private:
  struct Entry {
    std::string pack;
    int64_t offset = 0;
    int64_t length = 0;
  };
  class Request;

  void readIndex();
  const Entry* find(std::string_view url) const;
  std::optional<Bytes> charged(std::optional<Bytes> bytes);
  Handle enqueue(Object& owner, Action serve);
  void startAsync();
  void closeIdlePacks();

  std::set<std::string> patchedPacks_;
  std::string version_;  // Names the installed packs: it changes with the index and with what is patched.
  std::unordered_map<std::string, Entry> index_;
  std::map<std::string, std::unique_ptr<CAssetsNewFile>> packs_;
  std::deque<std::shared_ptr<Request>> queue_;
  UniqueHandle nextSlice_;
  size_t bytesInSlice_ = 0;
  int framesSinceSweep_ = 0;
};
