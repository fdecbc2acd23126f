#include "platform/display/PictureCache.h"

#include <fcntl.h>
#include <libdeflate.h>
#include <lz4.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QImage>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include "platform/base/Loop.h"
#include "platform/device/Memory.h"
#include "platform/display/PictureCacheWriter.h"
#include "platform/display/PixelBuffer.h"
#include "platform/display/PngDecoder.h"
#include "platform/display/Stage.h"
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

std::string processFolder() { return Folders::cache() + "/pictures"; }
// Beside the entries rather than among them, where the size cap would count it.
std::string processMarker() { return Folders::cache() + "/pictures.prepared"; }

std::atomic<bool> enabled{true};
std::atomic<bool> preparing{false};
std::atomic<bool> decodedSinceLook{false};

constexpr Duration kLookPeriod = 1s;
constexpr int kCalmLooksBeforeWriting = 3;

// Once a look a second has found the client calm three times in a row, the entries may be written.
void lookForRest() {
  static int calmLooks = 0;
  static int64_t busySeen = 0;
  const int64_t busy = Memory::timesBusy();
  const bool calm = !decodedSinceLook.exchange(false) && busy == busySeen;
  busySeen = busy;
  calmLooks = calm ? calmLooks + 1 : 0;
  if (calmLooks >= kCalmLooksBeforeWriting) PictureCacheWriter::release();
}

// Waits for the entries still held; the rest of the preparing is left for the next start.
void leave() {
  PictureCacheWriter::stopPreparing();
  PictureCacheWriter::finish();
}

// Decoding a JPEG file needs Qt's plugins, which go with the application: the writer must be done before them.
void leavesWithTheApplication() {
  static std::once_flag once;
  std::call_once(once, [] { qAddPostRoutine(leave); });
}

// What this process knows of the size of each folder that it has written to: what it found there at its last look
// through the entries, and what it has written since. That look costs a file-system call or two an entry, and after
// each write it would cost a preparation of a few thousand pictures a quadratic number of them. A rewritten or removed
// entry is counted too much, which only brings the next look nearer.
struct KnownSizes {
  std::mutex mutex;
  std::map<std::string, int64_t, std::less<>> bytes;
};

KnownSizes& knownSizes() {
  static KnownSizes sizes;
  return sizes;
}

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
  trim(int64_t(entry.size()));
  return true;
}

bool PictureCache::has(const Key& key) const {
  std::error_code error;
  return fs::exists(folder_ + "/" + key.fileName(), error);
}

void PictureCache::trim(int64_t written) const {
  {
    KnownSizes& known = knownSizes();
    const std::lock_guard lock(known.mutex);
    const auto found = known.bytes.find(folder_);
    if (found != known.bytes.end() && found->second + written <= capacity_) {
      found->second += written;
      return;
    }
  }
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
  if (total > capacity_) {
    std::ranges::sort(entries, {}, &Entry::used);
    for (const Entry& entry : entries) {
      if (total <= capacity_) break;
      if (fs::remove(entry.path, error)) total -= entry.size;
    }
  }
  KnownSizes& known = knownSizes();
  const std::lock_guard lock(known.mutex);
  known.bytes[folder_] = total;
}

QImage PictureCache::findOrDecode(char decoder, ByteView coded, ByteView more, const std::function<QImage()>& decode,
                                  const std::function<void(const QImage&)>& found) {
  if (!enabled) return decode();
  const bool preparing = PictureCacheWriter::isOwnThread();
  if (!preparing) {
    decodedSinceLook = true;
    PictureCacheWriter::hold();
  }
  if (!mayHold(coded)) return decode();
  const Key key = keyOf(decoder, coded, more);
  // A picture shown again before the next rest still waits to be written: decoded anew, its pixels would be there
  // twice.
  QImage kept = PictureCacheWriter::find(processFolder(), key);
  if (kept.isNull()) kept = PictureCache(processFolder()).read(key);
  if (!kept.isNull()) {
    if (found) found(kept);
    return kept;
  }
  QImage image = decode();
  if (isWorthKeeping(image)) {
    std::string folder = processFolder();
    std::error_code error;
    fs::create_directories(folder, error);  // Here rather than by the writer, which must not make a folder taken away.
    if (error) return image;
    if (preparing) {
      PictureCache(folder).write(key, image);
    } else {
      PictureCacheWriter::add(std::move(folder), key, image);
    }
  }
  return image;
}

void PictureCache::watchForRest() {
  static bool watching = false;
  if (std::exchange(watching, true)) return;
  leavesWithTheApplication();
  Object& owner = Loop::forever();
  owner.every(kLookPeriod, lookForRest);
  // In the background the application may be ended unasked; when it quits, it waits for the writer.
  owner.listen(Stage::get(), Stage::kDeactivate, [] { PictureCacheWriter::release(); });
  owner.listen(Stage::get(), Stage::kExiting, leave);
}

void PictureCache::finishWriting() { PictureCacheWriter::finish(); }

void PictureCache::awaitWriting() { PictureCacheWriter::awaitWriting(); }

void PictureCache::setEnabled(bool on) { enabled = on; }

void PictureCache::prepareLater(Prepare prepare, std::vector<Stored> pictures, const std::string& version) {
  if (!enabled || !preparing || isPrepared(version)) return;
  std::string folder = processFolder();
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) return;
  leavesWithTheApplication();
  PictureCacheWriter::prepare(std::move(folder), processMarker(), prepare, std::move(pictures), version);
}

bool PictureCache::isPrepared(const std::string& version) {
  const std::optional<Bytes> noted = Files::read(processMarker());
  return noted && asText(*noted) == version;
}

void PictureCache::setPreparing(bool on) { preparing = on; }

bool PictureCache::giveWay() { return PictureCacheWriter::giveWay(); }
