#include "loadAssets/AssetsLoader.h"

#include "platform/data/Strings.h"
#include "platform/data/Zlib.h"
#include "platform/io/Files.h"
#include "platform/io/Folders.h"
#include "platform/io/Http.h"

namespace {

constexpr int kRetryLimit = 10;
constexpr auto kRetryDelay = 1s;

}  // namespace

void AssetsLoader::loadList(ListedFile file) {
  file_ = std::move(file);
  stored_.clear();
  byteCount_ = 0;
  takeNextBlock();
}

std::string AssetsLoader::saveUrl() const { return Folders::storage() + "/assets_temp/" + file_.md; }

void AssetsLoader::takeNextBlock() {
  while (stored_.size() < file_.blocks.size()) {
    const std::int64_t size = Files::size(currentPath()).value_or(0);
    if (size == 0) return fetch(0);
    byteCount_ += size;
    stored_.push_back(currentPath());
  }
  emit(EVENT_ASSETS_COMPLETE_ALL);
}

void AssetsLoader::fetch(int retries) {
  const auto onEnd = [this, retries](const Http::Response& response) {
    if (response.ok()) return store(response.body);
    if (retries == kRetryLimit) return emit(kFailed, UpdateFailure::Network);
    after(kRetryDelay, [this, retries] { fetch(retries + 1); });
  };
  // The digest keeps caches from serving an older block of the same name.
  Http::get(*this, concat(baseUrl_, currentBlock(), contains(currentBlock(), "?") ? "&" : "?", file_.md), onEnd,
            [this](std::int64_t received, std::int64_t) { emit(kProgress, byteCount_ + received); });
}

void AssetsLoader::store(const Bytes& received) {
  const auto write = [this](const Bytes& block) { return Files::write(currentPath(), block); };
  const auto unpackAndWrite = [&] {
    const Result<Bytes> block = Zlib::uncompress(received);
    return block && write(*block);
  };
  if (!(file_.isCompressed() ? unpackAndWrite() : write(received))) return emit(kFailed, UpdateFailure::Damaged);

  stored_.push_back(currentPath());
  byteCount_ += static_cast<std::int64_t>(received.size());
  emit(kProgress, byteCount_);
  takeNextBlock();
}
