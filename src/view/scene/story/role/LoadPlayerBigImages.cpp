/*
 * Reads a figure's pages one after another, with a pause after each, and hands over a single
 * sheet. The main page comes first, then the extra pages from 100 upwards until a number is
 * missing; `finish` joins them and calls the handler. The archive is held only until then.
 */
#include "view/scene/story/role/LoadPlayerBigImages.h"

#include <algorithm>
#include <charconv>

#include "core/assets/AssetReader.h"
#include "gpu/figure/LoadPlayer3D.h"
#include "platform/data/Strings.h"

namespace {

constexpr int kFirstExtraPage = 100;
constexpr auto kPauseAfterMainPage = 1ms;
constexpr auto kPauseAfterExtraPage = 200ms;  // Spreads the cutting of frames over time.

// The standing and running page, 3 or 2, and the extra pages from 100 on; the battle's pages stay packed.
bool isRolePage(std::string_view name) {
  // "3.png" and "100.xml" pass, "12.png" fails on its number and "3_1.png" on its ending, which is
  // all that follows the digits.
  int number = 0;
  const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), number);
  const std::string_view ending(end, name.data() + name.size());
  return error == std::errc() && (ending == ".png" || ending == ".xml") &&
         (number == 2 || number == 3 || number >= kFirstExtraPage);
}

std::optional<SimpleZip> openArchive(int id) {
  AssetRoute ifThere = AssetReader::kLocalized;
  ifThere.optional = true;
  auto bytes = AssetReader::readNow(LoadPlayer3D::archivePath(id), ifThere);
  // The fallback figure is tried only when nothing could be read, not when the bytes turn out to
  // be no usable archive.
  if (!bytes) {
    bytes = AssetReader::readNow(LoadPlayer3D::archivePath(LoadPlayer3D::kFallbackFigure), AssetReader::kLocalized);
  }
  if (!bytes) return std::nullopt;
  auto archive = SimpleZip::open(*bytes, isRolePage);
  return archive ? std::optional(std::move(*archive)) : std::nullopt;
}

}  // namespace

LoadPlayerBigImages::LoadPlayerBigImages(int id, Handler onDone, std::vector<std::string> prefixes)
    : onDone_(std::move(onDone)), prefixes_(std::move(prefixes)), archive_(openArchive(id)) {
  // Page 2 is used only when page 3 lacks its picture or its description. With neither, the extra
  // pages are not looked at.
  const int mainPage = hasPage(3) ? 3 : 2;
  if (hasPage(mainPage)) {
    readPage(mainPage, [this] { after(kPauseAfterMainPage, [this] { readExtraPage(kFirstExtraPage); }); });
  } else {
    // Even with nothing to read, the pause keeps the handler from running inside the constructor.
    after(kPauseAfterMainPage, [this] { finish(); });
  }
}

void LoadPlayerBigImages::dispose() {
  Object::dispose();
  // A loader disposed halfway never calls its handler.
  onDone_ = nullptr;
  archive_.reset();
  main_.reset();
  extras_.clear();
}

bool LoadPlayerBigImages::hasPage(int number) const {
  return archive_ && archive_->getData(concat(number, ".png")) && archive_->getData(concat(number, ".xml"));
}

// A page without a wanted frame is passed over, and the first one that has any is the main sheet.
void LoadPlayerBigImages::readPage(int number, Action done) {
  const Bytes& xml = *archive_->getData(concat(number, ".xml"));
  const auto description = SheetDescription::parse(AssetReader::textOf(xml));
  const auto isAbsent = [&](const std::string& prefix) { return description.namesWithPrefix(prefix).empty(); };
  // Decided from the description alone, before the picture is loaded. `done` then runs within this
  // call, and an empty list of prefixes passes over every page.
  if (std::ranges::all_of(prefixes_, isAbsent)) return done();

  const auto page = keep(make<CBigImages>(SheetOptions{.isFrameData = true, .loadList = prefixes_}));
  page->loadByte(*archive_->getData(concat(number, ".png")), xml);
  if (main_) {
    extras_.push_back(page);
  } else {
    main_ = page;
  }
  listen(page, Events::kComplete, done);
  // A page that fails still leads on to the next, so one bad picture does not stall the chain.
  listen(page, CBigImages::kFailed, done);
}

void LoadPlayerBigImages::readExtraPage(int number) {
  // The first gap ends the run: with pages 100, 101 and 103, the last is never read.
  if (!hasPage(number)) return finish();
  readPage(number, [this, number] { after(kPauseAfterExtraPage, [this, number] { readExtraPage(number + 1); }); });
}

void LoadPlayerBigImages::finish() {
  // `extras_` gets a page only once `main_` is set, so `main_` is not null whenever this loop has
  // work.
  for (const auto& page : extras_) main_->concatCBigImages(page);
  archive_.reset();
  // The handler is taken out of the member before the call, so it runs at most once and stays
  // alive even if it disposes this loader.
  if (const Handler onDone = std::exchange(onDone_, nullptr)) onDone(main_);
}
