#include "loadAssets/AssetsCopy.h"

#include <algorithm>

#include "core/ConfigManager.h"
#include "core/storage/UserFile.h"
#include "platform/base/Loop.h"
#include "platform/data/Strings.h"
#include "platform/data/Xml.h"
#include "platform/io/Files.h"

namespace {

constexpr auto kStartDelay = 3s;
constexpr auto kPause = 20ms;

std::string ofThisVersion(const std::string& ending) {
  return concat(ConfigManager::version, "_", ConfigManager::deviceType, "_", ending);
}

std::string sourceOf(const ListedFile& file) { return Files::joinInside(ConfigManager::assetsFile, file.url).value(); }

}  // namespace

void ChunkSize::adapt(Duration stepTime) {
  constexpr std::int64_t kChange = 5120;
  if (!adapting_) return;
  if (stepTime > 20ms && bytes_ > kLeast) {
    adapting_ = stepTime <= 35ms;
    bytes_ = adapting_ ? bytes_ - kChange : kLeast;
  } else if (stepTime < 15ms) {
    bytes_ += kChange;
  }
}

void AssetsCopy::start() {
  if (UserFile::hasFile(ofThisVersion("copy.txt"))) return emit(Events::kComplete);
  const auto xml =
      Xml::parse(Files::readText(ConfigManager::assetsFile + "/" + ofThisVersion("files.xml")).value_or(""));
  if (!xml) return emit(Events::kComplete);
  const auto list = readFileList(*xml);
  if (!list) return emit(kRefused);

  needed_ = *list;
  std::erase_if(needed_, [this](const ListedFile& file) { return digests_.isCurrent(file); });
  if (needed_.empty()) return emit(Events::kComplete);
  emit(kStart, static_cast<int>(needed_.size()));
  after(kStartDelay, [this] { copyNextFile(); });
}

void AssetsCopy::copyNextFile() {
  while (!needed_.empty()) {
    file_ = std::move(needed_.back());
    needed_.pop_back();
    const auto length = Files::size(sourceOf(file_));
    if (!length || !digests_.delMd5(file_.url) || !Files::write(AssetsConfiger::pathOf(file_), {})) continue;
    emit(kMoveFile, static_cast<int>(needed_.size()));
    return step(0, *length);
  }
  UserFile::saveFile("1", ofThisVersion("copy.txt"));
  emit(Events::kComplete);
}

void AssetsCopy::step(std::int64_t offset, std::int64_t length) {
  const std::string target = AssetsConfiger::pathOf(file_);
  if (offset >= length) {
    Files::excludeFromBackup(target);
    digests_.saveMd5(file_.url, file_.md);
    return copyNextFile();
  }

  const Duration began = Loop::elapsed();
  const std::int64_t end = std::min(length, offset + chunk_.bytes());
  const auto bytes = Files::readRange(sourceOf(file_), offset, end - offset);
  if (!bytes || !Files::append(target, *bytes)) return copyNextFile();
  emit(kProgress, static_cast<double>(end) / length);
  chunk_.adapt(Loop::elapsed() - began);
  after(kPause, [this, end, length] { step(end, length); });
}
