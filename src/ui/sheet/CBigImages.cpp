/*
 * Loads a sheet image with its description and serves the named regions as pictures or frames.
 * Each load route ends in `build`, which either cuts the wanted regions at once and lets the big
 * image go, or keeps the image for cutting on demand. A frame is the trimmed and perhaps turned
 * cut with its offset; `wholePicture` makes the upright, padded picture from it. Both kinds are
 * cached by name until the next successful build or the disposal.
 */
#include "ui/sheet/CBigImages.h"

#include <algorithm>

#include "core/ConfigManager.h"
#include "core/assets/CAssetsFileBtye.h"
#include "platform/base/Log.h"
#include "platform/base/Loop.h"
#include "platform/data/Numbers.h"
#include "ui/loaders/PSwfToBitmapData.h"

namespace {

SheetDescription describedBy(ByteView xml) { return SheetDescription::parse(AssetReader::textOf(xml)); }

Ref<BitmapData> placeholder() {
  // Under `gameStartTest` a missing region shows as a red square; otherwise it is a tiny picture.
  return ConfigManager::gameStartTest ? make<BitmapData>(200, 200, false, 0xFFFF0000) : make<BitmapData>(2, 2);
}

FrameDate cutFrame(const BitmapData& image, const std::string& name, const SheetRegion& region) {
  const Rect& area = region.area;
  const auto pixels = image.copy({toInt(area.x), toInt(area.y), toInt(area.width), toInt(area.height)});
  pixels->setSource(name);
  // Without a frame the cut is the whole picture, with offset 0.
  const Rect whole = region.frame.value_or(pixels->rect());
  // The words lie in the whole upright picture; the trimmed pixels start at the frame's offset in it, and a turned
  // region holds them a quarter turned clockwise, the upright picture's left side along its top.
  if (!region.words.empty()) {
    DrawnWords words;
    for (const DrawnWord& word : region.words) {
      const Rect box = word.box.translated({-whole.x, -whole.y});
      // In a turned region 30 wide, an upright box at (10, 5) of 20 by 8 ends at 13 and so lands
      // at (17, 10) as 8 by 20.
      words.push_back({region.rotated ? Rect(area.width - box.bottom(), box.x, box.height, box.width) : box,
                       word.letters, word.text});
    }
    pixels->setWords(std::move(words));
  }
  FrameDate frame{pixels, toInt(whole.x), toInt(whole.y), toInt(whole.width), toInt(whole.height),
                  name,   region.rotated};
  // The size so far is that of the turned layout: a cut of 30 by 50 stands 50 by 30 when upright.
  if (frame.rotated) std::swap(frame.width, frame.height);
  return frame;
}

Ref<BitmapData> wholePicture(const FrameDate& frame) {
  Ref<BitmapData> upright = frame.bitmapdata;
  if (frame.rotated) {
    upright = make<BitmapData>(frame.bitmapdata->height(), frame.bitmapdata->width());
    // A quarter turn back: x becomes the old y, and y the height less the old x. With a height of
    // 30, (17, 10) goes to (10, 13).
    upright->draw(*frame.bitmapdata, {.a = 0, .b = -1, .c = 1, .d = 0, .ty = upright->rect().height});
    DrawnWords words;
    const double across = frame.bitmapdata->width();
    for (const DrawnWord& word : frame.bitmapdata->words()) {
      const Rect& box = word.box;
      words.push_back({{box.y, across - box.right(), box.height, box.width}, word.letters, word.text});
    }
    upright->setWords(std::move(words));
  }
  Ref<BitmapData> whole = upright;
  const bool isWhole = upright->width() == frame.width && upright->height() == frame.height;
  // Pads only where needed: 40 by 40 pixels at (5, 5) in a frame of 50 by 50 get a margin of 5 all
  // round. Otherwise the upright pixels are used as they are, and for an unturned frame the
  // picture and the frame share one bitmap.
  if (!isWhole || (!frame.rotated && (frame.x != 0 || frame.y != 0))) {
    whole = make<BitmapData>(frame.width, frame.height);
    whole->copyPixels(*upright, upright->rect(), {frame.x, frame.y});
    DrawnWords words;
    for (const DrawnWord& word : upright->words())
      words.push_back({word.box.translated(Point(frame.x, frame.y)), word.letters, word.text});
    whole->setWords(std::move(words));
  }
  whole->setSource(frame.name);
  return whole;
}

Ref<Bitmap> bitmapAt(Ref<BitmapData> pixels, double x, double y) {
  auto bitmap = make<Bitmap>(std::move(pixels));
  bitmap->setPosition(x, y);
  return bitmap;
}

}  // namespace

Ref<CBigImages> CBigImages::open(Object& owner, const std::string& stem, Action build, SheetOptions options) {
  auto sheet = owner.keep(make<CBigImages>(std::move(options)));
  // Registered before the load starts, so that even an early completion is heard.
  if (build) sheet->whenReady(owner, std::move(build));
  sheet->load(stem + ".swf", stem + ".xml");
  return sheet;
}

void CBigImages::dispose() {
  // While the flag is set, disposal leaves the pictures, the listeners and any load untouched.
  if (CacheBool) return;
  Object::dispose();
  isOK_ = false;
  disposeList();
  description_ = {};
  image_.reset();
  for (const auto& sheet : std::exchange(chain_, {})) sheet->dispose();
}

void CBigImages::disposeList() {
  pictures_.clear();
  frames_.clear();
}

Handle CBigImages::whenReady(Object& owner, Action action) {
  // Waits for the next successful build, as a failure raises another event. On a sheet that is
  // ready the action runs before this returns, and the handle is empty.
  if (!isOK_) return owner.listen(*this, Events::kComplete, std::move(action), {.once = true});
  action();
  return {};
}

void CBigImages::load(const std::string& imagePath, const std::string& descriptionPath, bool fromStore) {
  isOK_ = false;
  // This route reads the description first, so that the image of a sheet without a wanted region
  // is not loaded. The store route below decodes the image first and reads the description only if
  // there is one. In both, a missing description counts as empty.
  if (!fromStore || !CAssetsFileBtye::active()) {
    load_ = AssetReader::read(*this, descriptionPath, {.languageFolder = true},
                              [this, imagePath](std::optional<Bytes> xml) {
                                describe(std::move(xml).value_or(Bytes()), [this, imagePath](SheetDescription regions) {
                                  if (hasWantedRegion(regions)) loadImage(imagePath, AssetReader::kImage, regions);
                                });
                              });
    return;
  }
  load_ =
      PSwfToBitmapData::loadBy(*this, imagePath, AssetReader::kImage, [this, descriptionPath](Ref<BitmapData> image) {
        if (!image) return build(nullptr, {});
        describe(AssetReader::readNow(descriptionPath, AssetReader::kLocalized).value_or(Bytes()),
                 [this, image](SheetDescription regions) { build(image, std::move(regions)); });
      });
}

// A large sheet's description takes milliseconds to read, which the frame's thread need not spend.
void CBigImages::describe(Bytes xml, std::function<void(SheetDescription)> then) {
  // Each step of a load puts its handle in `load_`, which thus stands for the step now under way.
  load_ = Loop::compute(*this, [xml = std::move(xml)] { return describedBy(xml); }, std::move(then));
}

void CBigImages::loadPNG(const std::string& imageUrl, const std::string& descriptionUrl) {
  isOK_ = false;
  load_ = AssetReader::read(*this, descriptionUrl, AssetReader::kDirect, [this, imageUrl](std::optional<Bytes> xml) {
    if (xml) loadImage(imageUrl, AssetReader::kDirect, describedBy(*xml));
  });
}

void CBigImages::loadByte(Bytes image, ByteView description) {
  isOK_ = false;
  // Cancelled here because the return below starts no new load to take the old one's place.
  load_.cancel();
  // Parsed before returning, since a view does not own its bytes; the decoding that follows
  // finishes later.
  const auto regions = describedBy(description);
  if (!hasWantedRegion(regions)) return;
  load_ = PSwfToBitmapData::decode(*this, std::move(image), "sheet",
                                   [this, regions](Ref<BitmapData> pixels) { build(pixels, regions); });
}

void CBigImages::loadImage(const std::string& path, AssetRoute route, const SheetDescription& description) {
  load_ = PSwfToBitmapData::loadBy(*this, path, route,
                                   [this, description](Ref<BitmapData> image) { build(image, description); });
}

bool CBigImages::isWanted(const std::string& name) const {
  const auto& prefixes = options_.loadList;
  // An empty list wants everything; a list holding "hero" wants "hero_1" but not "old_hero".
  return prefixes.empty() ||
         std::any_of(prefixes.begin(), prefixes.end(), [&](const auto& prefix) { return name.starts_with(prefix); });
}

bool CBigImages::hasWantedRegion(const SheetDescription& description) const {
  return options_.loadList.empty() || std::any_of(description.regions.begin(), description.regions.end(),
                                                  [this](const auto& region) { return isWanted(region.first); });
}

void CBigImages::build(Ref<BitmapData> image, SheetDescription description) {
  // A failed load leaves the sheet not ready, but the pictures of an earlier build stay available.
  if (!image) {
    emit(kFailed);
    return;
  }
  // Cuts of the previous image must go first, or the lookups would return them under the same
  // names.
  disposeList();
  image_ = std::move(image);
  description_ = std::move(description);
  if (!options_.saveBigBitmapData) {
    for (const auto& [name, region] : description_.regions) {
      if (!isWanted(name)) continue;
      const FrameDate frame = cutFrame(*image_, name, region);
      // Frames are kept as cut; a whole picture is made from one when `getBitmapData` first asks
      // for it.
      if (options_.isFrameData) {
        frames_[name] = frame;
      } else {
        pictures_[name] = wholePicture(frame);
      }
    }
    image_.reset();
  }
  // Set before the event, so that a listener calling `whenReady` is served at once.
  isOK_ = true;
  emit(Events::kComplete);
}

Ref<BitmapData> CBigImages::getBitmapData(const std::string& name) {
  if (const auto cut = pictures_.find(name); cut != pictures_.end()) return cut->second;
  // Covers a kept frame as well as a region still to be cut from the big image, and stores the
  // result for the next call.
  if (const auto frame = getFrameDate(name)) return pictures_[name] = wholePicture(*frame);
  // Before the sheet is ready a miss is expected, so it is not logged. The placeholder is not
  // cached either, and a later call can find the real picture.
  if (isOK_) Log::problem(Problem::MissingAsset, "sheet region " + name);
  return placeholder();
}

Ref<Bitmap> CBigImages::getBitmap(const std::string& name, double x, double y) {
  return bitmapAt(getBitmapData(name), x, y);
}

Ref<Bitmap> CBigImages::getNewBitmap(const std::string& name, double x, double y) {
  return bitmapAt(getNewBitmapData(name), x, y);
}

std::vector<Ref<BitmapData>> CBigImages::getBitmapDataList(const std::string& prefix) {
  std::vector<Ref<BitmapData>> pictures;
  for (const std::string& name : description_.namesWithPrefix(prefix)) pictures.push_back(getBitmapData(name));
  return pictures;
}

std::optional<FrameDate> CBigImages::getFrameDate(const std::string& name) {
  if (const auto cut = frames_.find(name); cut != frames_.end()) return cut->second;
  // With the big image kept, a region is cut on first request and remembered.
  if (image_ && hasImg(name)) return frames_[name] = cutFrame(*image_, name, description_.regions.at(name));
  const auto picture = pictures_.find(name);
  if (picture == pictures_.end()) return std::nullopt;
  // A finished picture is upright and padded already, so it passes as a frame with no offset and
  // no turn.
  return FrameDate{picture->second, 0, 0, picture->second->width(), picture->second->height(), name};
}

std::vector<FrameDate> CBigImages::getFrameDateList(const std::string& prefix) {
  // Chained sheets come first: the first with a match supplies the entire list, and results are
  // not mixed. This sheet's own regions count only when none of them has one.
  for (const auto& sheet : chain_) {
    if (auto frames = sheet->getFrameDateList(prefix); !frames.empty()) return frames;
  }
  std::vector<FrameDate> frames;
  for (const std::string& name : description_.namesWithPrefix(prefix)) {
    if (auto frame = getFrameDate(name)) frames.push_back(std::move(*frame));
  }
  return frames;
}
