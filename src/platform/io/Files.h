// Files and folders by path. Writing creates the folders that it needs.
#pragma once

#include <functional>
#include <optional>

#include "platform/base/Job.h"
#include "platform/data/Bytes.h"

class Object;

namespace Files {

// The path of `relative` inside `folder`; nothing when it is absolute, climbs with "..", or names the folder itself.
// Every name that comes from outside goes through here.
std::optional<std::string> joinInside(std::string_view folder, std::string_view relative);
std::string fileName(std::string_view path);
std::string parentFolder(std::string_view path);

bool exists(const std::string& path);
bool isFile(const std::string& path);
bool isFolder(const std::string& path);
std::optional<std::int64_t> size(const std::string& path);
std::vector<std::string> list(const std::string& folder);  // The names of its entries, sorted.

std::optional<Bytes> read(const std::string& path);
// Nothing unless the whole range lies in the file.
std::optional<Bytes> readRange(const std::string& path, std::int64_t offset, std::int64_t length);
std::optional<std::string> readText(const std::string& path);  // Without a byte-order mark.

enum class Access { Normal, OwnerOnly };

// These replace the file in one step: after a failure or a crash the old content is still whole.
bool write(const std::string& path, ByteView content, Access access = Access::Normal);
bool writeText(const std::string& path, std::string_view text);
bool copy(const std::string& from, const std::string& to);
bool concatenate(const std::vector<std::string>& parts, const std::string& to);

// Adds to the end of the file, which a failure may leave cut short.
bool append(const std::string& path, ByteView content);

bool makeFolder(const std::string& path);
// Both are true when the path is gone afterwards.
bool remove(const std::string& path);
bool removeFolder(const std::string& path);  // With all that it holds.

// Asks backup tools to leave the file out. Does nothing where the file system keeps no such mark.
void excludeFromBackup(const std::string& path);
bool isExcludedFromBackup(const std::string& path);

// The same off the frame's thread. `done` runs as a later turn, unless the owner has been disposed.
using ReadHandler = std::function<void(std::optional<Bytes>)>;
Handle readAsync(Object& owner, const std::string& path, ReadHandler done);
Handle readRangeAsync(Object& owner, const std::string& path, std::int64_t offset, std::int64_t length,
                      ReadHandler done);
Handle writeAsync(Object& owner, const std::string& path, Bytes content, std::function<void(bool ok)> done);
Handle copyAsync(Object& owner, const std::string& from, const std::string& to, std::function<void(bool ok)> done);

}  // namespace Files
