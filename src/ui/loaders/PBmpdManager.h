// One container's pictures by key. Each exists at once, blank, and is filled in place when its file arrives.
#pragma once

#include <map>
#include <string>

#include "platform/base/Object.h"

class Bitmap;
class BitmapData;

class PBmpdManager : public Object {
 public:
  void dispose() override;

  // Nothing happens for a key that is there. What lies beyond the size is cut off.
  void addURL(const std::string& url, const std::string& key, int width, int height);

  // The key's one bitmap; a new empty one for a key that is not there.
  Ref<Bitmap> getBitmap(const std::string& key);
  // Another bitmap on the same pixels.
  Ref<Bitmap> getNewBitmap(const std::string& key) const;
  Ref<BitmapData> getBitmapData(const std::string& key) const;

  void delKey(const std::string& key) { images_.erase(key); }
  void clearAll() { images_.clear(); }

 private:
  struct Image {
    Ref<BitmapData> pixels;
    Ref<Bitmap> bitmap;
    UniqueHandle load;
  };

  std::map<std::string, Image> images_;
};
