/*
 * Maps asset paths to byte ranges in pack files and reads them, at once or through a queue. The
 * constructor loads the patch list and then the index; after that each lookup strips the picture
 * ending and searches the index. Queued reads run the same lookups in slices: a slice serves
 * requests until its byte budget is spent, then a timer starts the next. Pack files open on
 * demand, and a sweep counted in frames closes those left unread for a while.
 */
#include "core/assets/CAssetsFileBtye.h"

#include <algorithm>
#include <tuple>

#include "core/ConfigManager.h"
#include "core/GameManager.h"
#include "core/assets/AssetReader.h"
#include "core/assets/CAssetsNewFile.h"
#include "core/storage/UserFile.h"
#include "platform/base/Log.h"
#include "platform/base/Loop.h"
#include "platform/data/Amf3.h"
#include "platform/data/Strings.h"
#include "platform/data/Zlib.h"
#include "platform/io/Files.h"
#include "platform/movie/PreparedPictures.h"

namespace {

constexpr char kIndexFile[] = "index.list";
constexpr char kPatchListFile[] = "patchData.data";
constexpr int64_t kKeepOpenMs = 30'000;
constexpr int kFramesPerSweep = 2401;
// A soft limit, checked before each request: the one that crosses it is still served whole.
constexpr size_t kSliceBudget = 51'200;
// A text is charged this flat sum whatever its length, so a slice of texts alone ends after 51,200
// / 1,024 = 50 of them.
constexpr size_t kCostOfText = 1024;
constexpr Duration kSlicePause = 10ms;
constexpr uint64_t kFnvOffset = 0xcbf29ce484222325;
constexpr uint64_t kFnvPrime = 0x100000001b3;

}  // namespace

// A queued read, shared by the queue and the owner that asked for it. Once it is cancelled it
// stays in the queue as an inactive entry until a slice drops it.
class CAssetsFileBtye::Request : public Job {
 public:
  explicit Request(Action serve) : serve_(std::move(serve)) {}

  void serve() {
    // Moved out first, because `cancel` leads to `onEnd`, which clears the member. The request has
    // thus ended before its answer runs.
    const Action serve = std::move(serve_);
    cancel();
    serve();
  }

 private:
  void onEnd() override { serve_ = nullptr; }

  Action serve_;
};

CAssetsFileBtye::CAssetsFileBtye() {
  // Must come before `readIndex`, which needs the patched names both to locate the index file and
  // to compute the version.
  for (const Value& name : UserFile::getFile(kPatchListFile)) patchedPacks_.insert(name.toString());
  readIndex();
  onFrame([this] {
    if (++framesSinceSweep_ == kFramesPerSweep) closeIdlePacks();
  });
}

// Defined here because the header only declares CAssetsNewFile, and destroying the map of packs
// needs the complete type.
CAssetsFileBtye::~CAssetsFileBtye() = default;

CAssetsFileBtye* CAssetsFileBtye::active() {
  return ConfigManager::assetsLoadState ? GameManager::assetsFile.get() : nullptr;
}

void CAssetsFileBtye::readIndex() {
  const Bytes packed = Files::read(getFile(kIndexFile)).value_or(Bytes());
  uint64_t hash = kFnvOffset;
  const auto mix = [&hash](std::string_view text) {
    for (const char c : text) hash = (hash ^ uint8_t(c)) * kFnvPrime;
    hash = (hash ^ 0xFF) * kFnvPrime;  // So that no two lists of texts run together alike.
  };
  mix(asText(packed));
  for (const std::string& name : patchedPacks_) mix(name);
  version_ = concat(packed.size(), "-", hash);
  // If this fails, the index stays empty and every lookup misses, though the version is already
  // set.
  const Result<Value> entries = Amf3::decode(Zlib::uncompress(packed).valueOr());
  if (!entries) {
    Log::problem(Problem::MissingAsset, kIndexFile);
    return;
  }
  for (const Value& entry : *entries) {
    // `find` searches without picture endings, so a key must be stored without one. A repeated key
    // keeps its last entry.
    index_[entry["u"].toString()] = {entry["n"].toString(), entry["s"].toInt64(), entry["e"].toInt64()};
  }
}

void CAssetsFileBtye::preparePictures() const {
  if (index_.empty() || PreparedPictures::isPrepared(version_)) return;
  std::vector<PictureCache::Stored> pictures;
  pictures.reserve(index_.size());
  for (const auto& [url, entry] : index_) pictures.push_back({getFile(entry.pack), entry.offset, entry.length, url});
  // In the order of the packs, so that the disk reads each one through.
  std::ranges::sort(pictures, {},
                    [](const PictureCache::Stored& stored) { return std::tie(stored.file, stored.offset); });
  PreparedPictures::prepareLater(std::move(pictures), version_);
}

std::string CAssetsFileBtye::removeExc(std::string_view url) {
  // Without a dot, `rfind` gives npos, which `min` turns into the length, so the ending is empty.
  // "ui/a.PNG" becomes "ui/a", while "ui/a.xml" stays whole; "ui/a.png" and "ui/a.jpg" therefore
  // share one key.
  const size_t dot = std::min(url.rfind('.'), url.size());
  const std::string ending = toLower(url.substr(dot));
  return std::string(ending == ".png" || ending == ".jpg" || ending == ".swf" ? url.substr(0, dot) : url);
}

std::string CAssetsFileBtye::getFile(const std::string& name) const {
  const bool patched = !ConfigManager::isLoadServerFile && patchedPacks_.contains(name);
  return Files::joinInside(patched ? ConfigManager::assetsFileCopy : ConfigManager::assetsFile, name).value_or("");
}

// The pointer leads into `index_`, which is filled only during construction.
const CAssetsFileBtye::Entry* CAssetsFileBtye::find(std::string_view url) const {
  const auto found = index_.find(removeExc(url));
  return found == index_.end() ? nullptr : &found->second;
}

bool CAssetsFileBtye::isFileExist(std::string_view url) const { return find(url) != nullptr; }

std::optional<Bytes> CAssetsFileBtye::getByte(std::string_view url) {
  const Entry* entry = find(url);
  if (!entry) return std::nullopt;
  auto& pack = packs_[entry->pack];
  // The folder is chosen on the first read of a pack and kept from then on, even after the file is
  // closed and reopened.
  if (!pack) pack = std::make_unique<CAssetsNewFile>(getFile(entry->pack));
  pack->time = Loop::now() + kKeepOpenMs;
  return pack->getByte(entry->offset, entry->length);
}

std::optional<std::string> CAssetsFileBtye::getTxt(std::string_view url) {
  const auto bytes = getByte(url);
  if (!bytes) return std::nullopt;
  return AssetReader::textOf(*bytes);
}

// Reads the pack afresh, without the open file in `packs_` and without extending its time.
std::optional<Bytes> CAssetsFileBtye::getFileByte(std::string_view url) const {
  const Entry* entry = find(url);
  return entry ? Files::read(getFile(entry->pack)) : std::nullopt;
}

// The lookup and the read happen when the request is served, not when it is queued.
Handle CAssetsFileBtye::getByteAsync(Object& owner, std::string url, BytesHandler answer) {
  return enqueue(owner, [this, url = std::move(url), answer = std::move(answer)] { answer(charged(getByte(url))); });
}

Handle CAssetsFileBtye::getFileByteAsync(Object& owner, std::string url, BytesHandler answer) {
  return enqueue(owner,
                 [this, url = std::move(url), answer = std::move(answer)] { answer(charged(getFileByte(url))); });
}

Handle CAssetsFileBtye::getTxtAsync(Object& owner, std::string url, TextHandler answer) {
  return enqueue(owner, [this, url = std::move(url), answer = std::move(answer)] {
    bytesInSlice_ += kCostOfText;
    answer(getTxt(url));
  });
}

// A miss costs nothing, so it does not bring the end of the slice nearer.
std::optional<Bytes> CAssetsFileBtye::charged(std::optional<Bytes> bytes) {
  if (bytes) bytesInSlice_ += bytes->size();
  return bytes;
}

Handle CAssetsFileBtye::enqueue(Object& owner, Action serve) {
  queue_.push_back(std::make_shared<Request>(std::move(serve)));
  const Handle request = owner.own(queue_.back());
  // An armed timer means that a slice is running or has just run, and the request waits its turn.
  // Otherwise it is served before this call returns.
  if (!nextSlice_.active()) startAsync();
  return request;
}

void CAssetsFileBtye::startAsync() {
  if (queue_.empty()) {
    // Leaves the timer inactive, which tells `enqueue` that the next request may be served at
    // once.
    nextSlice_.cancel();
    return;
  }
  // Armed first: it marks the queue as busy for requests made by an answer, and survives an answer that throws.
  nextSlice_ = after(kSlicePause, [this] { startAsync(); });
  // With three reads of 30,000 bytes, the first two bring the sum to 60,000 and end the slice; the
  // third waits for the timer.
  for (bytesInSlice_ = 0; bytesInSlice_ < kSliceBudget && !queue_.empty();) {
    const auto request = queue_.front();
    // Taken off before it is served, since the answer may add requests to this same queue.
    queue_.pop_front();
    if (request->active()) request->serve();
  }
}

void CAssetsFileBtye::closeIdlePacks() {
  framesSinceSweep_ = 0;
  for (const auto& [name, pack] : packs_) {
    // Only the file is closed. The entry stays in the map, and the next read opens it again.
    if (pack->time <= Loop::now()) pack->closeFile();
  }
}

int CAssetsFileBtye::openPackCount() const {
  return static_cast<int>(
      std::count_if(packs_.begin(), packs_.end(), [](const auto& entry) { return entry.second->isFileOpen(); }));
}
