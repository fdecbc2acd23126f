#include "loadAssets/AssetsConfiger.h"

#include "core/ConfigManager.h"
#include "platform/data/Amf3.h"
#include "platform/io/Files.h"
#include "platform/io/Folders.h"

namespace {

std::string recordPath() { return Folders::storage() + "/assets/config.data"; }

}  // namespace

std::string AssetsConfiger::pathOf(const ListedFile& file) {
  return Files::joinInside(ConfigManager::assetsFileCopy, file.url).value();
}

AssetsConfiger::AssetsConfiger() : digests_(Amf3::decode(Files::read(recordPath()).value_or(Bytes())).valueOr()) {
  if (digests_.isObject()) return;
  Files::remove(recordPath());
  digests_ = Value::object();
}

bool AssetsConfiger::saveMd5(const std::string& url, const std::string& digest) {
  digests_.set(url, digest);
  return write();
}

bool AssetsConfiger::delMd5(const std::string& url) {
  if (!digests_.has(url)) return true;
  digests_.erase(url);
  return write();
}

bool AssetsConfiger::isCurrent(const ListedFile& file) const {
  return getMd5(file.url) == file.md && Files::size(pathOf(file)) == file.size;
}

bool AssetsConfiger::write() const {
  if (!Files::write(recordPath(), Amf3::encode(digests_))) return false;
  Files::excludeFromBackup(recordPath());
  return true;
}
