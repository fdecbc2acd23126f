// Remembers the digest that each asset file had when it was last completed.
#pragma once

#include "loadAssets/FileList.h"
#include "platform/data/Value.h"

class AssetsConfiger {
 public:
  // Where the file lies in the writable asset folder.
  static std::string pathOf(const ListedFile& file);

  // A record that cannot be read is deleted, and every file then counts as never downloaded.
  AssetsConfiger();

  std::string getMd5(const std::string& url) const { return digests_[url].toString(); }
  // Both are false when the record cannot be written.
  bool saveMd5(const std::string& url, const std::string& digest);
  bool delMd5(const std::string& url);

  // Whether the asset folder holds this very version of the file.
  bool isCurrent(const ListedFile& file) const;

 private:
  bool write() const;

  Value digests_;
};
