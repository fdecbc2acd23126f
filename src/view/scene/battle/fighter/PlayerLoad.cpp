/*
 * Reads figure archives one set at a time: readNext answers the callers whose sets are ready, then
 * picks a missing set, and loadPage works through its pages until the set is finished or put aside
 * and control returns to readNext. While loading_ is set no other set begins, so the archive, the
 * page list and the count of standing pages belong to that one set. The names have to be given to
 * clearUpIconID before load, which reads only sets that exist.
 */
#include "view/scene/battle/fighter/PlayerLoad.h"

#include <algorithm>

#include "core/assets/AssetReader.h"
#include "gpu/figure/LoadPlayer3D.h"
#include "platform/data/Strings.h"
#include "platform/display/BitmapData.h"
#include "platform/render/RenderAhead.h"

namespace {

constexpr auto kPagePause = 200ms;
constexpr char kStanding[] = "idle";

bool holdsStanding(const AnimationArchive& archive, const std::string& page) {
  return std::ranges::any_of(archive.document(page + ".xml").children,
                             [](const XmlElement& region) { return region.attribute("name").starts_with(kStanding); });
}

// The pages that hold the standing first, and how many they are. An archive that shows no standing has all its pages
// read as if they did.
std::pair<std::vector<std::string>, int> pagesOf(const AnimationArchive& archive) {
  std::vector<std::string> pages;
  // Pages have to be numbered from 1 without gaps, as the first missing number ends the list.
  for (int number = 1; archive.hasPage(concat(number)); ++number) pages.push_back(concat(number));
  // Stable, because a sequence is taken from the first page that has it: with the standing on page
  // 3 of 4, the order becomes 3, 1, 2, 4 and the count 1.
  const auto others =
      std::ranges::stable_partition(pages, [&](const std::string& page) { return holdsStanding(archive, page); });
  const int standing = static_cast<int>(others.begin() - pages.begin());
  return {pages, standing > 0 ? standing : static_cast<int>(pages.size())};
}

}  // namespace

void PlayerLoad::clearUpIconID(const std::vector<std::string>& names) {
  // A set dropped while it is being read stays alive through loading_, and another is taken up
  // only after that.
  std::erase_if(sets_, [&](const auto& set) { return std::ranges::count(names, set.first) == 0; });
  std::erase_if(unread_, [&](const auto& set) { return std::ranges::count(names, set.first) == 0; });
  for (const std::string& name : names) sets_.try_emplace(name, make<PlayerLoadValue>(name));
  order_ = names;
}

Ref<PlayerLoadValue> PlayerLoad::getTextureAtlas(const std::string& name) const {
  return sets_.contains(name) ? sets_.at(name) : nullptr;
}

void PlayerLoad::load(bool hidden, std::vector<std::string> first) {
  hidden_ = hidden;
  readsAll_ = first.empty();
  standingWillDo_ = !first.empty();
  first_ = first.empty() ? order_ : std::move(first);
  awaited_ = true;
  restAwaited_.clear();
  readNext();
}

void PlayerLoad::readTheRest(Action ready) {
  readsAll_ = true;
  if (ready) restAwaited_.push_back(std::move(ready));
  readNext();
}

bool PlayerLoad::isReady(const std::vector<std::string>& names, bool standingWillDo) const {
  return std::ranges::all_of(names, [&](const std::string& name) {
    const auto set = sets_.find(name);
    // A name without a set counts as ready, as nothing would ever be read for it.
    return set == sets_.end() || set->second->isOK || (standingWillDo && set->second->standing);
  });
}

void PlayerLoad::readNext() {
  if (awaited_ && isReady(first_, standingWillDo_)) {
    // Cleared before the call, which may ask for another load and so come back here.
    awaited_ = false;
    hidden_ = false;  // The stage shows once its fighters are there.
    onLoaded_();
  }
  if (!restAwaited_.empty() && isReady(first_, false)) {
    // The list is emptied first, so that actions that call readTheRest add to a new one.
    for (const Action& ready : std::exchange(restAwaited_, {})) ready();
  }
  if (loading_) return;
  const auto isMissing = [&](const std::string& name) {
    return sets_.contains(name) && !sets_.at(name)->isOK && (readsAll_ || !sets_.at(name)->standing);
  };
  const std::string* missing = nullptr;
  for (const std::vector<std::string>* names : {&first_, &order_}) {
    if (names == &order_ && !readsAll_) break;
    const auto found = std::ranges::find_if(*names, isMissing);
    if (found != names->end() && !missing) missing = &*found;
  }
  if (!missing) return;
  loading_ = sets_.at(*missing);
  if (const auto unread = unread_.find(*missing); unread != unread_.end()) {
    archive_ = std::move(unread->second.archive);
    pagesLeft_ = std::move(unread->second.pages);
    // A set is put aside only once its standing is read, so none of the pages left counts towards
    // it.
    standingLeft_ = 0;
    unread_.erase(unread);
    return loadPage();
  }
  AssetRoute ifThere = AssetReader::kLocalized;
  ifThere.optional = true;
  AnimationArchive::open(*this, concat("assets/images/battle/pkNpc/", loading_->id, ".z"), ifThere,
                         [this](std::optional<AnimationArchive> archive) {
                           if (archive) return readPages(std::move(*archive));
                           const std::string fallback = LoadPlayer3D::archivePath(LoadPlayer3D::kFallbackFigure);
                           AnimationArchive::open(
                               *this, fallback, AssetReader::kLocalized,
                               [this, fallback](std::optional<AnimationArchive> archive) {
                                 // If even the fallback does not open, an archive made from its
                                 // path alone is passed on, so that the set still goes through the
                                 // same steps.
                                 readPages(archive ? std::move(*archive) : AnimationArchive(fallback));
                               });
                         });
}

void PlayerLoad::readPages(AnimationArchive archive) {
  archive_ = std::make_shared<const AnimationArchive>(std::move(archive));
  std::tie(pagesLeft_, standingLeft_) = pagesOf(*archive_);
  loadPage();
}

void PlayerLoad::loadPage() {
  // In the order 3, 1, 2, 4 with one standing page, the set can stand as soon as page 3 is in, and
  // the other three may be put aside.
  if (standingLeft_ == 0) loading_->standing = true;
  if (pagesLeft_.empty()) return finishSet();
  // A set of the bout's own leaves the pages that its standing does without for the fighting.
  if (loading_->standing && !readsAll_) {
    unread_[loading_->id] = {std::move(archive_), std::move(pagesLeft_)};
    loading_.reset();
    archive_.reset();
    return readNext();
  }
  const std::string number = pagesLeft_.front();
  pagesLeft_.erase(pagesLeft_.begin());
  archive_->decodePage(*this, number, 1, [this, number](Ref<TextureAtlas> page) {
    // A page that cannot be decoded ends the set with the pages read so far.
    if (!page) return finishSet();
    page->sheet()->bitmapData()->setReloadable(archive_->pageAgain(number));
    RenderAhead::add(page->sheet()->bitmapData());
    loading_->pages.push_back(std::move(page));
    if (standingLeft_ > 0) --standingLeft_;
    // The fighting waits for the pages of the bout's own fighters.
    const bool awaited = !restAwaited_.empty() && std::ranges::count(first_, loading_->id) > 0;
    after(hidden_ || awaited ? 0ms : kPagePause, [this] { loadPage(); });
  });
}

void PlayerLoad::finishSet() {
  const XmlElement hitFrames = archive_->document("a.xml");
  for (const XmlElement& sequence : hitFrames.children) loading_->attack_p[sequence.name] = toInt(sequence.text);
  // Marked whole even when pages failed, since readNext would otherwise pick the same set again
  // and again.
  loading_->standing = loading_->isOK = true;
  loading_.reset();
  archive_.reset();
  readNext();
}
