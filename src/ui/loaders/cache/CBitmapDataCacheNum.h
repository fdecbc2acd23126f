// The shared pictures, by path. Most users need only `use`.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/display/BitmapData.h"
#include "ui/loaders/cache/UseCountedCache.h"

class CBitmapDataCacheNum : public UseCountedCache<BitmapData> {
 public:
  using Handler = std::function<void(Ref<BitmapData>)>;

  // Hands the picture to `show`: at once when it is cached, else after the one load that all users of the path share;
  // an empty Ref when that fails. The use counts until the owner is disposed or the handle cancelled.
  Handle use(Object& owner, const std::string& path, Handler show);
  bool isLoad(const std::string& path) const { return loads_.contains(path); }

  // Keeps the first pixels given for a key, without users.
  void add(const std::string& key, Ref<BitmapData> pixels);
  // The pixels, and one user more until `remove`.
  Ref<BitmapData> getValue(const std::string& key) { return take(key); }

 private:
  class Use;
  struct Load {
    UniqueHandle handle;
    std::vector<std::shared_ptr<Use>> waiting;
  };

  void finishLoad(const std::string& path, Ref<BitmapData> pixels);
  void dropEndedWaiters(const std::string& path);

  std::map<std::string, Load> loads_;
  UniqueHandle frameCounting_;
  int framesSinceSweep_ = 0;
};
