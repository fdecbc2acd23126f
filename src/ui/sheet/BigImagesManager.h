// The several image sheets of one screen, loaded one after another and searched together.
//
//   sheets_ = BigImagesManager::open(*this, {"assets/images/ui/pet/pet", "assets/images/ui/pet/hill"}, [this] {
//   build(); });
#pragma once

#include <deque>

#include "core/AdaptiveHandler.h"
#include "ui/sheet/CBigImages.h"

class BigImagesManager : public Object {
 public:
  struct Sheet {
    std::string image;
    std::string description;
    std::string key;
    bool isFrameData = false;
  };
  // () or (sheets).
  using Ready = AdaptiveHandler<void(BigImagesManager& sheets), Takes<>, Takes<0>>;

  // Loads each stem's ".swf" and ".xml" under the stem as its key, then calls `build`. Disposed with its owner.
  static Ref<BigImagesManager> open(Object& owner, const std::vector<std::string>& stems, Action build);
  // The same for sheets with keys, picture endings or frame data of their own; `build` may take the sheets:
  //
  //   BigImagesManager::openSheets(*this, {{kHeroPicture, kHeroRegions, "hero"}}, [this](BigImagesManager& sheets) {
  //     heroes_ = sheets.getBigImages("hero");
  //   });
  static Ref<BigImagesManager> openSheets(Object& owner, std::vector<Sheet> sheets, Ready build);

  void dispose() override;

  void addSWF(std::string imagePath, std::string descriptionPath, std::string key, bool isFrameData = false);
  // Raises Events::kComplete after the last queued sheet. One whose image is missing is passed over and stays empty.
  void start();

  // There from the start of its load; else empty.
  Ref<CBigImages> getBigImages(const std::string& key) const;
  // From the first sheet that has the region; the placeholder when none has, and empty when there are no sheets.
  Ref<BitmapData> getBitmapData(const std::string& name) const;
  Ref<Bitmap> getBitmap(const std::string& name, double x = 0, double y = 0) const;

 private:
  struct Queued {
    std::string imagePath;
    std::string descriptionPath;
    std::string key;
    bool isFrameData;
  };

  void loadNext();

  std::deque<Queued> queue_;
  std::map<std::string, Ref<CBigImages>> sheets_;
  bool loading_ = false;
};
