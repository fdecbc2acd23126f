// The portrait of one beauty on the beauty panels, which knows her number.
#pragma once

#include "ui/loaders/CSpriteImageCache.h"

namespace rescuegirls {

class ItemGirl : public CSpriteImageCache {
 public:
  ItemGirl(int id, std::string url, LoadedHandler onLoaded, bool isAsynchronous = true)
      : CSpriteImageCache(std::move(url), std::move(onLoaded), isAsynchronous), id_(id) {}
  int id() const { return id_; }

  // Her picture: "_1" freed, "_2" still captive.
  static std::string url(int id, bool freed);

 private:
  int id_;
};

}  // namespace rescuegirls
