#include "platform/display/PictureCache.h"

#include <fcntl.h>
#include <libdeflate.h>
#include <lz4.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QImage>
#include <QThreadPool>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <deque>
#include <filesystem>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#if defined(__linux__)
#include <sys/resource.h>
#include <sys/syscall.h>
#endif

#include "platform/display/PixelBuffer.h"
#include "platform/display/PngDecoder.h"
#include "platform/io/Files.h"
#include "platform/io/Folders.h"

namespace fs = std::filesystem;

namespace {

// Raised whenever the decoders could give other pixels for the same bytes, so that older entries no longer match.
constexpr uint32_t kVersion = 1;
constexpr char kMagic[4] = {'V', 'P', 'I', 'X'};
constexpr char kSuffix[] = ".pix";
constexpr char kWritingPrefix[] = ".writing-";
// A file being written that is older than this was left by a process that died.
constexpr auto kAbandoned = std::chrono::minutes(10);

// Little-endian, in this order.
struct Header {
  char magic[4];
  uint32_t version, width, height, format, keyCrc, keyAdler, payloadCrc;
  uint64_t keyLength, payloadLength;
  uint32_t decoder;
};
static_assert(sizeof(Header) == 56);  // Padded; 52 bytes on disk.
constexpr std::size_t kHeaderSize = 52;

// A number, as a file may hold any.
bool isKept(uint32_t format) { return format == QImage::Format_ARGB32_Premultiplied || format == QImage::Format_RGB32; }

template <class T>
void put(uint8_t*& at, T value) {
  for (std::size_t i = 0; i < sizeof(T); ++i) *at++ = uint8_t(uint64_t(value) >> (8 * i));
}

template <class T>
T take(const uint8_t*& at) {
  uint64_t value = 0;
  for (std::size_t i = 0; i < sizeof(T); ++i) value |= uint64_t(*at++) << (8 * i);
  return T(value);
}

Header readHeader(ByteView entry) {
  Header header{};
  const uint8_t* at = entry.data();
  std::memcpy(header.magic, at, 4);
  at += 4;
  for (uint32_t* field : {&header.version, &header.width, &header.height, &header.format, &header.keyCrc,
                          &header.keyAdler, &header.payloadCrc}) {
    *field = take<uint32_t>(at);
  }
  header.keyLength = take<uint64_t>(at);
  header.payloadLength = take<uint64_t>(at);
  header.decoder = take<uint32_t>(at);
  return header;
}

// A whole file, read at once; nothing when it cannot be opened.
std::optional<Bytes> readEntry(const std::string& path) {
  const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (file < 0) return std::nullopt;
  Bytes bytes;
  struct stat status{};
  if (::fstat(file, &status) == 0 && status.st_size > 0) {
    bytes.resize(std::size_t(status.st_size));
    std::size_t done = 0;
    while (done < bytes.size()) {
      const ssize_t got = ::read(file, bytes.data() + done, bytes.size() - done);
      if (got <= 0) break;
      done += std::size_t(got);
    }
    bytes.resize(done);
  }
  ::futimens(file, nullptr);  // Last used now: the size cap removes the entries longest unused.
  ::close(file);
  return bytes;
}

void lowerThisThreadsPriority() {
#if defined(__linux__)
  setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), 19);
#endif
}

struct Preparation {
  PictureCache::Prepare prepare = nullptr;
  std::deque<PictureCache::Stored> pictures;
  std::string version;
};

// Writes the entries that the decoders queue, one at a time and only while no decoding is under way, so that the
// opening that decoded a picture does not wait for its entry. Then prepares the pictures that it has been given, in
// the same way.
class Writer {
 public:
  // Pixels waiting beyond this are not kept this time; they will be at another opening.
  static constexpr std::size_t kMostQueuedBytes = std::size_t{64} << 20;

  Writer() { QThreadPool::globalInstance(); }  // Made first, so that it is still there when this one stops.
  ~Writer() {
    {
      const std::lock_guard lock(mutex_);
      stopping_ = true;
      jobs_.clear();
      preparation_.pictures.clear();
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
  }

  void add(std::string folder, const PictureCache::Key& key, const QImage& image) {
    const std::lock_guard lock(mutex_);
    if (stopping_ || queuedBytes_ + image.sizeInBytes() > kMostQueuedBytes) return;
    for (const Job& job : jobs_) {
      if (job.key == key && job.folder == folder) return;
    }
    queuedBytes_ += image.sizeInBytes();
    jobs_.push_back({std::move(folder), key, image});
    if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
    wake_.notify_all();
  }

  void prepare(std::string folder, std::string marker, Preparation preparation) {
    const std::lock_guard lock(mutex_);
    const bool underWay = !preparation_.pictures.empty() && folder_ == folder;
    if (stopping_ || (underWay && preparation_.version == preparation.version)) return;
    folder_ = std::move(folder);
    marker_ = std::move(marker);
    preparation_ = std::move(preparation);
    ++generation_;
    if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
    wake_.notify_all();
  }

  // Leaves the rest of the pictures being prepared for another time, and waits for the one under way.
  void stopPreparing() {
    std::unique_lock lock(mutex_);
    preparation_.pictures.clear();
    ++generation_;
    done_.wait(lock, [&] { return !writing_; });
  }

  void finish() {
    std::unique_lock lock(mutex_);
    done_.wait(lock, [&] { return jobs_.empty() && preparation_.pictures.empty() && !writing_; });
  }

 private:
  struct Job {
    std::string folder;
    PictureCache::Key key;
    QImage image;
  };

  void run() {
    lowerThisThreadsPriority();
    std::unique_lock lock(mutex_);
    while (true) {
      wake_.wait(lock, [&] { return stopping_ || !jobs_.empty() || !preparation_.pictures.empty(); });
      while (!stopping_ && QThreadPool::globalInstance()->activeThreadCount() > 0) {
        wake_.wait_for(lock, std::chrono::milliseconds(20));
      }
      if (stopping_) return;
      // While it waited, the preparation may have been stopped or replaced by one with nothing left to do.
      if (jobs_.empty() && preparation_.pictures.empty()) continue;
      if (jobs_.empty()) {
        prepareNext(lock);
        continue;
      }
      Job job = std::move(jobs_.front());
      jobs_.pop_front();
      queuedBytes_ -= job.image.sizeInBytes();
      writing_ = true;
      lock.unlock();
      const PictureCache cache(job.folder);
      if (!cache.has(job.key)) cache.write(job.key, job.image);
      job.image = QImage();
      lock.lock();
      writing_ = false;
      done_.notify_all();
    }
  }

  // Called with the lock held, and returns with it held.
  void prepareNext(std::unique_lock<std::mutex>& lock) {
    const PictureCache::Stored stored = std::move(preparation_.pictures.front());
    preparation_.pictures.pop_front();
    const PictureCache cache(folder_);
    const PictureCache::Prepare prepare = preparation_.prepare;
    const uint64_t generation = generation_;
    writing_ = true;
    lock.unlock();
    if (stored.length > 0) {
      if (const std::optional<Bytes> bytes = Files::readRange(stored.file, stored.offset, stored.length)) {
        prepare(cache, *bytes);
      }
    }
    lock.lock();
    writing_ = false;
    // Noted only when this preparation, not one that replaced it meanwhile, has gone through all its pictures.
    if (generation == generation_ && preparation_.pictures.empty()) {
      const std::string temporary = marker_ + ".new";
      if (std::FILE* file = std::fopen(temporary.c_str(), "wb")) {
        const bool written = std::fputs(preparation_.version.c_str(), file) >= 0;
        if (std::fclose(file) == 0 && written) std::rename(temporary.c_str(), marker_.c_str());
      }
    }
    done_.notify_all();
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable done_;
  std::deque<Job> jobs_;
  std::size_t queuedBytes_ = 0;
  std::string folder_;  // Where the pictures being prepared get their entries.
  std::string marker_;  // Where it is noted that they all have been.
  Preparation preparation_;
  uint64_t generation_ = 0;
  bool writing_ = false;
  bool stopping_ = false;
  std::thread thread_;
};

Writer& writer() {
  static Writer instance;
  return instance;
}

std::string processFolder() { return Folders::cache() + "/pictures"; }
// Beside the entries rather than among them, where the size cap would count it.
std::string processMarker() { return Folders::cache() + "/pictures.prepared"; }

std::atomic<bool> enabled{true};
std::atomic<bool> preparing{false};

}  // namespace

std::string PictureCache::Key::fileName() const {
  char name[64];
  std::snprintf(name, sizeof name, "%c%08x%08x%llx%s", decoder, crc, adler, static_cast<unsigned long long>(length),
                kSuffix);
  return name;
}

// Two different files of the same length whose CRC-32 and Adler-32 both agree would share an entry. By chance, among
// the few thousand pictures of a game, that is less likely than one in 10^11. Only someone who supplies the assets
// could make such a pair on purpose, and he can show any picture he likes without it.
PictureCache::Key PictureCache::keyOf(char decoder, ByteView coded, ByteView more) {
  Key key{.decoder = decoder};
  for (const ByteView part : {coded, more}) {
    if (part.empty()) continue;  // Without bytes, both checksums would start again.
    key.crc = libdeflate_crc32(key.crc, part.data(), part.size());
    key.adler = libdeflate_adler32(key.length ? key.adler : 1, part.data(), part.size());
    key.length += part.size();
  }
  return key;
}

bool PictureCache::isWorthKeeping(const QImage& image) {
  return isKept(uint32_t(image.format())) && int64_t{image.width()} * image.height() >= kLeastPixels;
}

bool PictureCache::mayHold(ByteView coded) {
  const PngDecoder png(coded);
  return !png.canDecode() || int64_t{png.width()} * png.height() >= kLeastPixels;
}

Bytes PictureCache::pack(const Key& key, const QImage& image) {
  if (!isKept(uint32_t(image.format())) || image.isNull()) return {};
  const int width = image.width();
  const int height = image.height();
  const std::size_t rowBytes = 4 * std::size_t(width);
  const std::size_t size = rowBytes * height;
  if (size > std::size_t(LZ4_MAX_INPUT_SIZE)) return {};
  // A buffer's lines are packed but for a padded one, copied here first.
  QImage packed = image.bytesPerLine() == qsizetype(rowBytes) ? image : image.copy();
  const auto* pixels = reinterpret_cast<const char*>(packed.constBits());

  Bytes entry(kHeaderSize + std::size_t(LZ4_compressBound(int(size))));
  const int payload = LZ4_compress_default(pixels, reinterpret_cast<char*>(entry.data() + kHeaderSize), int(size),
                                           int(entry.size() - kHeaderSize));
  if (payload <= 0) return {};
  entry.resize(kHeaderSize + std::size_t(payload));
  uint8_t* at = entry.data();
  std::memcpy(at, kMagic, 4);
  at += 4;
  for (const uint32_t field : {kVersion, uint32_t(width), uint32_t(height), uint32_t(image.format()), key.crc,
                               key.adler, libdeflate_crc32(0, entry.data() + kHeaderSize, std::size_t(payload))}) {
    put(at, field);
  }
  put(at, key.length);
  put(at, uint64_t(payload));
  put(at, uint32_t(uint8_t(key.decoder)));
  return entry;
}

QImage PictureCache::unpack(const Key& key, ByteView entry) {
  if (entry.size() < kHeaderSize) return {};
  const Header header = readHeader(entry);
  const ByteView payload = entry.subspan(kHeaderSize);
  if (std::memcmp(header.magic, kMagic, 4) != 0 || header.version != kVersion) return {};
  if (header.keyCrc != key.crc || header.keyAdler != key.adler || header.keyLength != key.length ||
      header.decoder != uint8_t(key.decoder))
    return {};
  if (!isKept(header.format) || !PixelBuffer::fits(header.width, header.height)) return {};
  if (header.payloadLength != payload.size() || payload.size() > std::size_t(LZ4_MAX_INPUT_SIZE)) return {};
  if (libdeflate_crc32(0, payload.data(), payload.size()) != header.payloadCrc) return {};
  const std::size_t size = 4 * std::size_t(header.width) * header.height;
  if (size > std::size_t(LZ4_MAX_INPUT_SIZE)) return {};
  try {
    QImage image = PixelBuffer::allocate(int(header.width), int(header.height),
                                         header.format == QImage::Format_ARGB32_Premultiplied);
    // Never writes beyond the buffer; the pixels are sound only when they fill it exactly.
    const int written = LZ4_decompress_safe(reinterpret_cast<const char*>(payload.data()),
                                            reinterpret_cast<char*>(image.bits()), int(payload.size()), int(size));
    if (written != int(size)) return {};
    return image;
  } catch (const std::bad_alloc&) {
    return {};
  }
}

PictureCache::PictureCache(std::string folder, int64_t capacity) : folder_(std::move(folder)), capacity_(capacity) {}

QImage PictureCache::read(const Key& key) const {
  const std::string path = folder_ + "/" + key.fileName();
  const std::optional<Bytes> entry = readEntry(path);
  if (!entry) return {};
  QImage image = unpack(key, *entry);
  if (image.isNull()) ::unlink(path.c_str());
  return image;
}

bool PictureCache::write(const Key& key, const QImage& image) const {
  const Bytes entry = pack(key, image);
  if (entry.empty()) return false;
  // Only the last folder is made: a cache folder that has been removed stays removed.
  ::mkdir(folder_.c_str(), 0700);
  std::string temporary = folder_ + "/" + kWritingPrefix + "XXXXXX";
  const int file = ::mkstemp(temporary.data());
  if (file < 0) return false;
  std::size_t done = 0;
  while (done < entry.size()) {
    const ssize_t wrote = ::write(file, entry.data() + done, entry.size() - done);
    if (wrote <= 0) break;
    done += std::size_t(wrote);
  }
  const bool whole = ::close(file) == 0 && done == entry.size();
  if (!whole || ::rename(temporary.c_str(), (folder_ + "/" + key.fileName()).c_str()) != 0) {
    ::unlink(temporary.c_str());
    return false;
  }
  trim();
  return true;
}

bool PictureCache::has(const Key& key) const {
  std::error_code error;
  return fs::exists(folder_ + "/" + key.fileName(), error);
}

void PictureCache::trim() const {
  struct Entry {
    fs::file_time_type used;
    int64_t size;
    fs::path path;
  };
  std::vector<Entry> entries;
  int64_t total = 0;
  std::error_code error;
  const auto now = fs::file_time_type::clock::now();
  for (const auto& item : fs::directory_iterator(folder_, error)) {
    const std::string name = item.path().filename().string();
    const auto used = item.last_write_time(error);
    if (error) continue;
    if (name.starts_with(kWritingPrefix)) {
      if (now - used > kAbandoned) fs::remove(item.path(), error);
      continue;
    }
    const auto size = item.file_size(error);
    if (error) continue;
    entries.push_back({used, int64_t(size), item.path()});
    total += int64_t(size);
  }
  if (total <= capacity_) return;
  std::ranges::sort(entries, {}, &Entry::used);
  for (const Entry& entry : entries) {
    if (total <= capacity_) break;
    if (fs::remove(entry.path, error)) total -= entry.size;
  }
}

QImage PictureCache::find(const Key& key) { return enabled ? PictureCache(processFolder()).read(key) : QImage(); }

void PictureCache::keepLater(const Key& key, const QImage& image) {
  if (!enabled || !isWorthKeeping(image)) return;
  std::string folder = processFolder();
  std::error_code error;
  fs::create_directories(folder, error);  // Here rather than by the writer, which must not make a folder taken away.
  if (!error) writer().add(std::move(folder), key, image);
}

void PictureCache::finishWriting() { writer().finish(); }

void PictureCache::setEnabled(bool on) { enabled = on; }

void PictureCache::prepareLater(Prepare prepare, std::vector<Stored> pictures, const std::string& version) {
  if (!enabled || !preparing || isPrepared(version)) return;
  std::string folder = processFolder();
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) return;
  Preparation preparation{.prepare = prepare, .version = version};
  preparation.pictures.assign(std::make_move_iterator(pictures.begin()), std::make_move_iterator(pictures.end()));
  // Decoding a JPEG file needs Qt's plugins, which go with the application.
  static std::once_flag stopsWithTheApplication;
  std::call_once(stopsWithTheApplication, [] { qAddPostRoutine([] { writer().stopPreparing(); }); });
  writer().prepare(std::move(folder), processMarker(), std::move(preparation));
}

bool PictureCache::isPrepared(const std::string& version) {
  const std::optional<Bytes> noted = Files::read(processMarker());
  return noted && asText(*noted) == version;
}

void PictureCache::setPreparing(bool on) { preparing = on; }
