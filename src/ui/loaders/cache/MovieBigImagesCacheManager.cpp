/*
 * Keeps sheets by name and sweeps once a second, so an unused sheet goes at the first sweep after
 * its deadline.
 */
#include "ui/loaders/cache/MovieBigImagesCacheManager.h"

#include "ui/sheet/CBigImages.h"

namespace {

constexpr Duration kSweepPeriod = 1s;

}  // namespace

MovieBigImagesCacheManager::MovieBigImagesCacheManager() {
  every(kSweepPeriod, [this] { sweep(); });
}

void MovieBigImagesCacheManager::AddBigImages(const std::string& imagePath, const std::string& descriptionPath,
                                              const std::string& name) {
  // `store` would keep the old entry anyway, but only after a second sheet had begun to load.
  if (isKey(name)) return;
  const auto sheet = make<CBigImages>(SheetOptions{.isFrameData = true});
  sheet->CacheBool = true;
  sheet->load(imagePath, descriptionPath);
  store(name, sheet);
}

void MovieBigImagesCacheManager::release(CBigImages& sheet) {
  // The flag is set while the cache holds the sheet and is cleared before the dispose.
  sheet.CacheBool = false;
  sheet.dispose();
}
