#include "view/scene/battle/fighter/PlayerLoad.h"

#include <algorithm>

#include "core/assets/AssetReader.h"
#include "gpu/figure/LoadPlayer3D.h"
#include "platform/data/Strings.h"
#include "platform/display/BitmapData.h"
#include "platform/render/RenderAhead.h"

namespace {

constexpr auto kPagePause = 200ms;

}  // namespace

void PlayerLoad::clearUpIconID(const std::vector<std::string>& names) {
  std::erase_if(sets_, [&](const auto& set) { return std::ranges::count(names, set.first) == 0; });
  for (const std::string& name : names) sets_.try_emplace(name, make<PlayerLoadValue>(name));
  order_ = names;
}

Ref<PlayerLoadValue> PlayerLoad::getTextureAtlas(const std::string& name) const {
  return sets_.contains(name) ? sets_.at(name) : nullptr;
}

void PlayerLoad::load(bool hidden, std::vector<std::string> first) {
  hidden_ = hidden;
  readsAll_ = first.empty();
  first_ = first.empty() ? order_ : std::move(first);
  awaited_ = true;
  readNext();
}

void PlayerLoad::readTheRest() {
  readsAll_ = true;
  readNext();
}

bool PlayerLoad::isReady(const std::vector<std::string>& names) const {
  return std::ranges::all_of(names, [&](const std::string& name) {
    const auto set = sets_.find(name);
    return set == sets_.end() || set->second->isOK;
  });
}

void PlayerLoad::readNext() {
  if (awaited_ && isReady(first_)) {
    awaited_ = false;
    hidden_ = false;  // The stage shows once its fighters are there.
    onLoaded_();
  }
  if (loading_) return;
  const auto isMissing = [&](const std::string& name) { return sets_.contains(name) && !sets_.at(name)->isOK; };
  const std::string* missing = nullptr;
  for (const std::vector<std::string>* names : {&first_, &order_}) {
    if (names == &order_ && !readsAll_) break;
    const auto found = std::ranges::find_if(*names, isMissing);
    if (found != names->end() && !missing) missing = &*found;
  }
  if (!missing) return;
  loading_ = sets_.at(*missing);
  AssetRoute ifThere = AssetReader::kLocalized;
  ifThere.optional = true;
  AnimationArchive::open(*this, concat("assets/images/battle/pkNpc/", loading_->id, ".z"), ifThere,
                         [this](std::optional<AnimationArchive> archive) {
                           if (archive) return readPages(std::move(*archive));
                           const std::string fallback = LoadPlayer3D::archivePath(LoadPlayer3D::kFallbackFigure);
                           AnimationArchive::open(
                               *this, fallback, AssetReader::kLocalized,
                               [this, fallback](std::optional<AnimationArchive> archive) {
                                 readPages(archive ? std::move(*archive) : AnimationArchive(fallback));
                               });
                         });
}

void PlayerLoad::readPages(AnimationArchive archive) {
  archive_ = std::move(archive);
  loadPage();
}

void PlayerLoad::loadPage() {
  const std::string number = concat(loading_->pages.size() + 1);
  if (!archive_->hasPage(number)) return finishSet();
  archive_->decodePage(*this, number, 1, [this, number](Ref<TextureAtlas> page) {
    if (!page) return finishSet();
    page->sheet()->bitmapData()->setReloadable(archive_->pageAgain(number));
    RenderAhead::add(page->sheet()->bitmapData());
    loading_->pages.push_back(std::move(page));
    after(hidden_ ? 0ms : kPagePause, [this] { loadPage(); });
  });
}

void PlayerLoad::finishSet() {
  const XmlElement hitFrames = archive_->document("a.xml");
  for (const XmlElement& sequence : hitFrames.children) loading_->attack_p[sequence.name] = toInt(sequence.text);
  loading_->isOK = true;
  loading_.reset();
  archive_.reset();
  readNext();
}
