// Loads pictures by key, one after another, and raises Events::kComplete when none is left. A failure is skipped.
#pragma once

#include <deque>
#include <string>

#include "core/HashMap.h"
#include "platform/base/Object.h"
#include "platform/data/Bytes.h"

class BitmapData;

class PSWFQueueListLoader : public Object {
 public:
  void dispose() override;

  // The key defaults to the path. An empty path, or empty bytes, are ignored.
  void addURL(const std::string& path, const std::string& key = {});
  void addByte(Bytes bytes, const std::string& key);
  // With an empty queue it completes inside the call.
  void load();

  // Empty for a picture that has not arrived.
  Ref<BitmapData> getBitmapData(const std::string& key) const { return pictures_.getValue(key); }

 private:
  struct Entry {
    std::string key;
    std::string path;
    Bytes bytes;
  };

  std::deque<Entry> queue_;
  HashMap<std::string, Ref<BitmapData>> pictures_;
  UniqueHandle load_;
};
