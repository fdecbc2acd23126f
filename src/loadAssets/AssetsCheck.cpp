#include "loadAssets/AssetsCheck.h"

#include <algorithm>
#include <cmath>

#include "platform/data/Numbers.h"
#include "platform/io/Files.h"

AssetsCheck::AssetsCheck(FileList list, std::string baseUrl)
    : needed_(std::move(list)), loader_(keep(make<AssetsLoader>(std::move(baseUrl)))) {
  listen(loader_, AssetsLoader::kProgress, [this](std::int64_t bytes) {
    // Reused blocks count with their decompressed size, and so may overshoot.
    const std::int64_t size = needed_.at(index_).downloadSize();
    bytesOfCurrent_ = std::min(bytes, size);
    emit(kProgress, safeRatio(bytesOfCurrent_, size));
  });
  listen(loader_, AssetsLoader::EVENT_ASSETS_COMPLETE_ALL, [this] { finishFile(); });
  listen(loader_, kFailed, [this](UpdateFailure failure) { emit(kFailed, failure); });
}

bool AssetsCheck::checkXml() {
  std::erase_if(needed_, [this](const ListedFile& file) { return digests_.isCurrent(file); });
  bytesToFinish_ = 0;
  for (const ListedFile& file : needed_) {
    Files::remove(AssetsConfiger::pathOf(file));
    bytesToFinish_ += file.downloadSize();
  }
  return !needed_.empty();
}

void AssetsCheck::start() { loadNextFile(); }

double AssetsCheck::lastSize() const {
  constexpr double kMegabyte = 1 << 20;
  return std::trunc((bytesToFinish_ - bytesOfCurrent_) / kMegabyte * 1000) / 1000;
}

void AssetsCheck::loadNextFile() {
  if (curNum() == totalNum()) return emit(EVENT_LOAD_BIG_ALL);
  loader_->loadList(needed_.at(++index_));
}

void AssetsCheck::finishFile() {
  emit(EVENT_LOAD_BIG_ONE);
  const ListedFile& file = needed_.at(index_);
  bytesToFinish_ -= file.downloadSize();
  bytesOfCurrent_ = 0;

  const std::string path = AssetsConfiger::pathOf(file);
  const bool isWhole = Files::concatenate(loader_->fileList(), path) && Files::size(path) == file.size;
  Files::removeFolder(loader_->saveUrl());
  if (!isWhole || !digests_.saveMd5(file.url, file.md)) return emit(kFailed, UpdateFailure::Damaged);
  Files::excludeFromBackup(path);
  loadNextFile();
}
