/*
 * Shows a chapter's title as text or as two pictures, a choice made once in the constructor. Text
 * counts as shown at once, pictures when both have arrived.
 */
#include "view/scene/story/title/ZhangjieNameImg.h"

#include "core/ColorManager.h"
#include "core/ConfigManager.h"
#include "core/Lan.h"
#include "model/story/ZhangjieTools.h"
#include "ui/loaders/CSpriteImageCache.h"

namespace {

constexpr uint32_t kTextPrologue = 1214;
constexpr uint32_t kTextChapter = 1215;
constexpr Point kPartAt{212, 6};

}  // namespace

ZhangjieNameImg::ZhangjieNameImg(Action onShown) : onShown_(std::move(onShown)) {
  if (ConfigManager::game_filed_change) {
    text_ = addLabel(
        {}, {},
        {.color = ColorManager::TXT_COLOR_YELLOW, .size = 34, .width = kSize.width, .align = TextAlign::Center});
    return;
  }
  const auto arrived = [this] {
    // update() sets the count to 2, so the first picture to arrive stays silent and the second
    // reports the title.
    if (--awaited_ == 0) shown();
  };
  book_ = add<CSpriteImageCache>("", arrived);
  part_ = addAt<CSpriteImageCache>(kPartAt, "", arrived);
}

// In picture mode a chapter without a title row keeps the old pictures, and onShown does not run.
void ZhangjieNameImg::update(int chapterID) {
  if (text_) {
    text_->setHtml(chapterID == ZhangjieTools::kPrologue ? Lan::t(kTextPrologue) : Lan::t(kTextChapter, chapterID));
    shown();
  } else if (const auto title = ZhangjieTools::getZhangjieIndexByChapterID(chapterID)) {
    // Set before either picture is asked for, in case one arrives while update() is still running.
    awaited_ = 2;
    book_->update(title->bookPicture());
    part_->update(title->partPicture());
  }
}

void ZhangjieNameImg::shown() const {
  if (onShown_) onShown_();
}
