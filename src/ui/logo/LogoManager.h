// The edition's logos, from the application package. The caller places them.
#pragma once

#include "platform/base/Job.h"
#include "ui/loaders/PBitmapLoader.h"

class LogoManager {
 public:
  static LogoManager& getInstance() { return singleton<LogoManager>(); }

  // For the loading cover: always the same picture. The others are new each time.
  Ref<PBitmapLoader> getLoading();
  // `callBack` runs when the picture has loaded.
  Ref<PBitmapLoader> getServerList(Action callBack = nullptr);
  Ref<PBitmapLoader> getAssetsLoading();
  Ref<PBitmapLoader> getForum();

 private:
  Ref<PBitmapLoader> loading_;
};
