// Loads a list of loose pictures of the package and raises Events::kComplete when all have arrived or failed.
#pragma once

#include <string>
#include <vector>

#include "platform/base/Object.h"

class BitmapData;

class RImgQueueListLoader : public Object {
 public:
  // With the table, the pictures load side by side into ResourceManager; without, in turn into `bmpDataList`.
  explicit RImgQueueListLoader(bool withTable = true) : withTable_(withTable) {}

  void addURL(std::string path, std::string key = {}) { entries_.push_back({std::move(path), std::move(key)}); }
  // May complete inside the call.
  void load();
  // The next completion raises no event.
  void stop() { stopped_ = true; }

  std::vector<Ref<BitmapData>> bmpDataList;  // In order, empty for a failure. It grows from run to run.

 private:
  struct Entry {
    std::string path;
    std::string key;
  };

  void start(Entry entry);
  void finishRun();

  bool withTable_;
  bool stopped_ = false;
  size_t finished_ = 0;
  std::vector<Entry> entries_;
};
