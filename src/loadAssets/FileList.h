// The version file list: the asset files that a client version must have, and the blocks that each arrives in.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct XmlElement;

struct ListedFile {
  std::int64_t downloadSize() const { return isCompressed() ? compressSize : size; }
  bool isCompressed() const { return compressSize > 0; }

  std::string url;  // Relative to the asset folder.
  std::string md;   // Its digest, which the client only compares.
  std::int64_t size = 0;
  std::int64_t compressSize = 0;
  std::vector<std::string> blocks;  // Addresses relative to the content server.
};

using FileList = std::vector<ListedFile>;

// Nothing when a name in it could lead out of the folder that it is meant for.
std::optional<FileList> readFileList(const XmlElement& root);

// The last element of a block's address, without the query.
std::string blockName(const std::string& address);
