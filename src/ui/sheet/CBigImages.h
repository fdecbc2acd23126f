// An image sheet: one image that holds a screen's pictures, and the description that names them.
//
//   sheet_ = CBigImages::open(*this, "assets/images/ui/packUI/packUI", [this] { build(); });
//   addPicture({40, 20}, sheet_, "title");
//
// Pictures share their pixels with the sheet, and stay good after it is disposed.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Object.h"
#include "platform/data/Bytes.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "ui/sheet/FrameDate.h"
#include "ui/sheet/SheetDescription.h"

struct AssetRoute;

struct SheetOptions {
  bool saveBigBitmapData = false;  // Keep the whole image and cut on demand, not everything at once.
  bool isFrameData = false;        // The regions are the frames of animations.
  // Cut only the names with one of these prefixes. A sheet from a file or from bytes that has none is not built.
  std::vector<std::string> loadList;
};

class CBigImages : public Object {
 public:
  static constexpr EventType<> kFailed{"sheet_failed"};

  explicit CBigImages(SheetOptions options = {}) : options_(std::move(options)) {}

  // Loads `stem` + ".swf" and ".xml", then calls `build` as a later turn. The sheet is disposed with its owner.
  static Ref<CBigImages> open(Object& owner, const std::string& stem, Action build = {}, SheetOptions options = {});

  // Does nothing while `CacheBool` is set. A disposed sheet can be loaded again.
  void dispose() override;

  // Each raises Events::kComplete once the sheet is built, or kFailed when the image cannot be read.
  // From the store when that is on and wanted, else from the language area's folder.
  void load(const std::string& imagePath, const std::string& descriptionPath, bool fromStore = true);
  // By address, or by unchanged paths.
  void loadPNG(const std::string& imageUrl, const std::string& descriptionUrl);
  void loadByte(Bytes image, ByteView description);

  bool isOK() const { return isOK_; }
  bool isFrameData() const { return options_.isFrameData; }
  // Calls `action` now if the sheet is built, else when it is.
  Handle whenReady(Object& owner, Action action);

  bool hasImg(const std::string& name) const { return description_.regions.contains(name); }
  // Upright and untrimmed. A name that the sheet lacks gives a small placeholder, and is reported.
  Ref<BitmapData> getBitmapData(const std::string& name);
  Ref<Bitmap> getBitmap(const std::string& name, double x = 0, double y = 0);
  // The same on pixels of their own, which may be changed.
  Ref<BitmapData> getNewBitmapData(const std::string& name) { return getBitmapData(name)->clone(); }
  Ref<Bitmap> getNewBitmap(const std::string& name, double x = 0, double y = 0);
  std::vector<Ref<BitmapData>> getBitmapDataList(const std::string& prefix = {});

  std::optional<FrameDate> getFrameDate(const std::string& name);
  // In name order, from the first chained sheet that has any, else from this one.
  std::vector<FrameDate> getFrameDateList(const std::string& prefix = {});
  // Chains a sheet with more frames of the same figure; it is disposed with this one.
  void concatCBigImages(Ref<CBigImages> sheet) { chain_.push_back(std::move(sheet)); }

  const SheetDescription& description() const { return description_; }
  void removeRegion(const std::string& name) { description_.regions.erase(name); }
  // Forgets all that has been cut.
  void disposeList();

  bool CacheBool = false;  // The shared cache owns the sheet.

 private:
  void loadImage(const std::string& path, AssetRoute route, const SheetDescription& description);
  // Reads the description on a worker thread, then hands it to `then` here.
  void describe(Bytes xml, std::function<void(SheetDescription)> then);
  bool isWanted(const std::string& name) const;
  bool hasWantedRegion(const SheetDescription& description) const;
  void build(Ref<BitmapData> image, SheetDescription description);

  SheetOptions options_;
  SheetDescription description_;
  Ref<BitmapData> image_;  // Only while there is something left to cut from it.
  std::map<std::string, Ref<BitmapData>> pictures_;
  std::map<std::string, FrameDate> frames_;
  std::vector<Ref<CBigImages>> chain_;
  UniqueHandle load_;
  bool isOK_ = false;
};
