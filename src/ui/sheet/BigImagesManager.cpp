/*
 * Loads queued sheets strictly one at a time: each sheet's completion or failure starts the next,
 * and an empty queue raises the completion event. Lookups go through the sheets in the order of
 * their keys, not of loading.
 */
#include "ui/sheet/BigImagesManager.h"

Ref<BigImagesManager> BigImagesManager::open(Object& owner, const std::vector<std::string>& stems, Action build) {
  std::vector<Sheet> sheets;
  for (const std::string& stem : stems) sheets.push_back({stem + ".swf", stem + ".xml", stem});
  return openSheets(owner, std::move(sheets), std::move(build));
}

Ref<BigImagesManager> BigImagesManager::openSheets(Object& owner, std::vector<Sheet> sheets, Ready build) {
  auto manager = owner.keep(make<BigImagesManager>());
  for (Sheet& sheet : sheets) {
    manager->addSWF(std::move(sheet.image), std::move(sheet.description), std::move(sheet.key), sheet.isFrameData);
  }
  // Listens before `start`, which with no sheets queued raises the event at once.
  owner.listen(manager, Events::kComplete, [loaded = manager.get(), build = std::move(build)] { build(*loaded); },
               {.once = true});
  manager->start();
  return manager;
}

void BigImagesManager::dispose() {
  Object::dispose();
  queue_.clear();
  loading_ = false;
  for (const auto& [key, sheet] : std::exchange(sheets_, {})) sheet->dispose();
}

void BigImagesManager::addSWF(std::string imagePath, std::string descriptionPath, std::string key, bool isFrameData) {
  queue_.push_back({std::move(imagePath), std::move(descriptionPath), std::move(key), isFrameData});
}

void BigImagesManager::start() {
  // During a load there is nothing to do: `loadNext` goes on until the queue is empty, and so also
  // takes sheets added meanwhile.
  if (!loading_) loadNext();
}

void BigImagesManager::loadNext() {
  loading_ = !queue_.empty();
  if (!loading_) {
    emit(Events::kComplete);
    return;
  }
  const Queued next = std::move(queue_.front());
  queue_.pop_front();
  // Entered before its load begins, so that `getBigImages` finds it from then on.
  const auto sheet = sheets_[next.key] = make<CBigImages>(SheetOptions{.isFrameData = next.isFrameData});
  // A failure moves the queue on just as a success does; otherwise one missing image would hold up
  // the rest.
  for (const auto outcome : {Events::kComplete, CBigImages::kFailed}) {
    listen(sheet, outcome, [this] { loadNext(); }, {.once = true});
  }
  sheet->load(next.imagePath, next.descriptionPath);
}

Ref<CBigImages> BigImagesManager::getBigImages(const std::string& key) const {
  const auto found = sheets_.find(key);
  return found == sheets_.end() ? nullptr : found->second;
}

Ref<BitmapData> BigImagesManager::getBitmapData(const std::string& name) const {
  for (const auto& [key, sheet] : sheets_) {
    if (sheet->hasImg(name)) return sheet->getBitmapData(name);
  }
  // No sheet has the region, so the last one is asked, for its placeholder.
  return sheets_.empty() ? nullptr : sheets_.rbegin()->second->getBitmapData(name);
}

Ref<Bitmap> BigImagesManager::getBitmap(const std::string& name, double x, double y) const {
  auto bitmap = make<Bitmap>(getBitmapData(name));
  bitmap->setPosition(x, y);
  return bitmap;
}
