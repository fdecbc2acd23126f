/*
 * Reads, writes and lists files by path, and reports failure through an empty optional or false.
 * Whole-file writes, copies and joins share replaceFile, which fills a temporary file and puts it
 * in place at the end, so a failed one leaves the former content; append works on the file itself.
 * Reads of a whole file go through readRange. The asynchronous calls hand the same functions to
 * Loop::compute, with their arguments captured by value so that the work does not depend on the
 * caller's variables.
 */
#include "platform/io/Files.h"

#include <sys/xattr.h>

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include "platform/base/Loop.h"
#include "platform/data/QtBridge.h"
#include "platform/data/Strings.h"

namespace {

constexpr const char* kBackupAttribute = "user.xdg.robots.backup";
constexpr std::string_view kNoBackup = "false";
constexpr qint64 kCopyChunk = 1 << 20;

template <class Fill>
bool replaceFile(const std::string& path, Fill fill) {
  QSaveFile file(toQString(path));
  // The steps stop at the first failure. Without the commit, QSaveFile drops what was written and
  // the old file stays; the folder has to exist before the temporary file can be opened beside it.
  return Files::makeFolder(Files::parentFolder(path)) && file.open(QIODevice::WriteOnly) && fill(file) && file.commit();
}

bool appendFile(const std::string& path, QIODevice& target) {
  QFile source(toQString(path));
  if (!source.open(QIODevice::ReadOnly)) return false;
  while (!source.atEnd()) {
    const QByteArray chunk = source.read(kCopyChunk);
    // An empty chunk before the end means a failed read; without this check the loop would not
    // end.
    if (chunk.isEmpty() || target.write(chunk) != chunk.size()) return false;
  }
  return true;
}

}  // namespace

namespace Files {

// Works on the text alone. Folder "/data" with "a\./b//c.png" gives "/data/a/b/c.png". An absolute
// path, a zero byte, a ".." element or nothing left after the clean-up gives no path.
std::optional<std::string> joinInside(std::string_view folder, std::string_view relative) {
  const std::string path = replaceAll(relative, "\\", "/");
  if (folder.empty() || path.starts_with('/') || path.find('\0') != std::string::npos) return std::nullopt;
  std::vector<std::string> elements = split(path, "/");
  std::erase_if(elements, [](const std::string& element) { return element.empty() || element == "."; });
  if (elements.empty() || std::erase(elements, "..") > 0) return std::nullopt;
  return concat(folder, folder.ends_with('/') ? "" : "/", join(elements, "/"));
}

// Without a slash, rfind gives npos, and adding 1 wraps to 0, so the whole text is the name. A
// path that ends in a slash gives an empty name.
std::string fileName(std::string_view path) { return std::string(path.substr(path.rfind('/') + 1)); }
std::string parentFolder(std::string_view path) { return QFileInfo(toQString(path)).path().toStdString(); }

bool exists(const std::string& path) { return QFileInfo::exists(toQString(path)); }
bool isFile(const std::string& path) { return QFileInfo(toQString(path)).isFile(); }
bool isFolder(const std::string& path) { return QFileInfo(toQString(path)).isDir(); }

// A folder or a missing file gives nothing, which keeps it apart from an empty file of size 0.
std::optional<std::int64_t> size(const std::string& path) {
  const QFileInfo file(toQString(path));
  return file.isFile() ? std::optional<std::int64_t>(file.size()) : std::nullopt;
}

std::vector<std::string> list(const std::string& folder) {
  std::vector<std::string> names;
  if (!isFolder(folder)) return names;
  const auto everything = QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot;
  for (const QString& name : QDir(toQString(folder)).entryList(everything, QDir::Name)) {
    names.push_back(name.toStdString());
  }
  return names;
}

// The -1 for a missing file or a folder is turned away by readRange as a negative length.
std::optional<Bytes> read(const std::string& path) { return readRange(path, 0, size(path).value_or(-1)); }

std::optional<Bytes> readRange(const std::string& path, std::int64_t offset, std::int64_t length) {
  QFile file(toQString(path));
  if (path.empty() || offset < 0 || length < 0 || !file.open(QIODevice::ReadOnly)) return std::nullopt;
  // Subtracting avoids the overflow that offset + length could have. In a file of 100 bytes,
  // offset 90 leaves 10, so a length of 20 gives nothing rather than a short result.
  if (length > file.size() - offset || !file.seek(offset)) return std::nullopt;
  Bytes content(static_cast<std::size_t>(length));
  if (length > 0 && file.read(reinterpret_cast<char*>(content.data()), length) != length) return std::nullopt;
  return content;
}

std::optional<std::string> readText(const std::string& path) {
  constexpr std::string_view kByteOrderMark = "\uFEFF";
  const auto content = read(path);
  if (!content) return std::nullopt;
  const std::string_view text = asText(*content);
  // A leading byte order mark is cut off by its length in bytes, not as one character.
  return std::string(text.substr(text.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0));
}

bool write(const std::string& path, ByteView content, Access access) {
  return replaceFile(path, [&](QSaveFile& file) {
    // Set before the first byte goes in, so the content does not lie in a file with wider
    // permissions meanwhile; a failure gives up the whole write.
    if (access == Access::OwnerOnly && !file.setPermissions(QFile::ReadOwner | QFile::WriteOwner)) return false;
    const auto length = static_cast<qint64>(content.size());
    return length == 0 || file.write(asText(content).data(), length) == length;
  });
}

bool writeText(const std::string& path, std::string_view text) { return write(path, asBytes(text)); }
bool copy(const std::string& from, const std::string& to) { return concatenate({from}, to); }

// The target may be among the parts, since it keeps its old content until the commit: joining a
// and b into a works. An empty list gives an empty file.
bool concatenate(const std::vector<std::string>& parts, const std::string& to) {
  return replaceFile(to, [&](QSaveFile& file) {
    return std::all_of(parts.begin(), parts.end(), [&](const std::string& part) { return appendFile(part, file); });
  });
}

// Creates a missing file but not its folder. A failure can leave part of the content at the end.
bool append(const std::string& path, ByteView content) {
  QFile file(toQString(path));
  const auto length = static_cast<qint64>(content.size());
  return file.open(QIODevice::Append) && file.write(asText(content).data(), length) == length && file.flush();
}

bool makeFolder(const std::string& path) { return !path.empty() && QDir().mkpath(toQString(path)); }
// A file that is already gone counts as removed.
bool remove(const std::string& path) { return !exists(path) || QFile::remove(toQString(path)); }

// The check comes first because to QDir an empty path means the working folder.
bool removeFolder(const std::string& path) {
  return !exists(path) || (isFolder(path) && QDir(toQString(path)).removeRecursively());
}

void excludeFromBackup(const std::string& path) {
  setxattr(path.c_str(), kBackupAttribute, kNoBackup.data(), kNoBackup.size(), 0);
}

bool isExcludedFromBackup(const std::string& path) {
  std::string mark(kNoBackup.size(), '\0');
  // The buffer has just the length of the expected mark. A longer value makes getxattr fail, and a
  // shorter one leaves zero bytes that do not match.
  return getxattr(path.c_str(), kBackupAttribute, mark.data(), mark.size()) > 0 && mark == kNoBackup;
}

Handle readAsync(Object& owner, const std::string& path, ReadHandler done) {
  return Loop::compute(owner, [path] { return read(path); }, std::move(done));
}

Handle readRangeAsync(Object& owner, const std::string& path, std::int64_t offset, std::int64_t length,
                      ReadHandler done) {
  return Loop::compute(owner, [=] { return readRange(path, offset, length); }, std::move(done));
}

Handle writeAsync(Object& owner, const std::string& path, Bytes content, std::function<void(bool)> done) {
  return Loop::compute(owner, [path, content = std::move(content)] { return write(path, content); }, std::move(done));
}

Handle copyAsync(Object& owner, const std::string& from, const std::string& to, std::function<void(bool)> done) {
  return Loop::compute(owner, [from, to] { return copy(from, to); }, std::move(done));
}

}  // namespace Files
