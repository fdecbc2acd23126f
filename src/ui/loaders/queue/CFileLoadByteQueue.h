// Reads whole files by key, one after another, and raises Events::kComplete when none is left.
#pragma once

#include <deque>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "platform/base/Object.h"
#include "platform/data/Bytes.h"

class CFileLoadByteQueue : public Object {
 public:
  void dispose() override;

  // A key that was added before is ignored.
  void add(std::string path, const std::string& key);
  void setData(const std::string& key, std::optional<Bytes> bytes);
  // From the language area's folder of the package.
  void load();
  // From the store, with a pause after each file so that large archives do not stall the frames.
  void loadFile();

  // Null for a file that is missing or not yet read.
  const Bytes* getBytes(const std::string& key) const;

 private:
  struct Entry {
    std::string path;
    std::string key;
  };

  std::optional<Entry> takeNextOrComplete();

  std::deque<Entry> queue_;
  std::set<std::string> knownKeys_;
  std::map<std::string, Bytes> files_;
  UniqueHandle step_;
};
