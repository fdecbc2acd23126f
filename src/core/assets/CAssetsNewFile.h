// One pack file of the asset store. It opens on the first read and stays open until the store closes it.
#pragma once

#include <cstdint>
#include <fstream>
#include <optional>
#include <string>

#include "platform/data/Bytes.h"

class CAssetsNewFile {
 public:
  explicit CAssetsNewFile(std::string path) : path_(std::move(path)) {}

  // Nothing when the pack cannot be opened or the range lies outside it.
  std::optional<Bytes> getByte(int64_t offset, int64_t length);
  void closeFile() { file_.close(); }
  bool isFileOpen() const { return file_.is_open(); }

  int64_t time = 0;  // When the pack may be closed, on the loop's clock.

 private:
  std::string path_;
  std::ifstream file_;
};
