// The shared effect sheets, by effect name.
#pragma once

#include "ui/loaders/cache/UseCountedCache.h"

class CBigImages;

class MovieBigImagesCacheManager : public UseCountedCache<CBigImages> {
 public:
  MovieBigImagesCacheManager();

  // Starts loading the sheet, unless the name is there. The entry is there at once.
  void AddBigImages(const std::string& imagePath, const std::string& descriptionPath, const std::string& name);
  // The sheet, and one user more until `remove`.
  Ref<CBigImages> getBigImages(const std::string& name) { return take(name); }

 private:
  void release(CBigImages& sheet) override;
};
