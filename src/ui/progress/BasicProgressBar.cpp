/*
 * Reveals the bar by sliding a mask as large as the bar picture over it. The mask can only be
 * drawn once the bar's size is known, so update parks its numbers in waiting_ until measureBar has
 * run, and show then sets the text, the effect and the mask's target.
 */
#include "ui/progress/BasicProgressBar.h"

#include <cmath>

#include "platform/data/Strings.h"
#include "platform/display/Shape.h"
#include "ui/base/FillFigure.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/movie/PMovieTeXiao.h"

BasicProgressBar::BasicProgressBar(const std::string& backgroundUrl, Point backgroundAt, const std::string& barUrl,
                                   Point start, double endX)
    : start_(start), endX_(endX) {
  background_ = addImage(backgroundAt, backgroundUrl);
  bar_ = addAt<PSwfBitmap>(start, barUrl, 0, 0, [this] { measureBar(); });
  // Empty until measureBar draws it, so no part of the bar shows before that.
  reveal_ = addAt<Shape>(start);
  bar_->setMask(reveal_);
  effectHolder_ = addAt<RSprite>(start);
  // The bar's text keeps to the bar.
  text_ = addLabel({start.x, 0}, "",
                   {.width = endX - start.x, .align = TextAlign::Center, .outline = RFilter::BORDER_BLACK});
}

BasicProgressBar::BasicProgressBar(Ref<BitmapData> background, Point backgroundAt, Ref<BitmapData> bar, Point start,
                                   double endX)
    : BasicProgressBar(std::string(), backgroundAt, std::string(), start, endX) {
  setBitmapData(std::move(background), std::move(bar));
}

void BasicProgressBar::update(double current, double total, std::string text) {
  // A bar whose children are gone has nothing left to update.
  if (current < 0 || total < 0 || numChildren() == 0) return;
  // Only the latest numbers are kept while the bar is not yet measured.
  waiting_ = {current, total, std::move(text)};
  if (measured_) show(*std::exchange(waiting_, std::nullopt));
}

void BasicProgressBar::setTexiaoName(std::string name, Point offset) {
  texiaoName_ = std::move(name);
  texiaoOffset_ = offset;
  // Naming an effect also switches it on; it appears with the next progress shown, if that is
  // full.
  openTexiao_ = true;
}

void BasicProgressBar::setOpenTexiao(bool open) {
  openTexiao_ = open;
  // Switching off removes a running effect at once, while switching on waits for the next progress
  // shown.
  if (!open) effectHolder_->disposeChildren();
}

void BasicProgressBar::setBitmapData(Ref<BitmapData> background, Ref<BitmapData> bar) {
  updateBitmapData(std::move(background), std::move(bar));
  measureBar();
}

// Swaps the pictures only; the mask keeps the size last measured, unlike with setBitmapData.
void BasicProgressBar::updateBitmapData(Ref<BitmapData> background, Ref<BitmapData> bar) {
  background_->updateBitmapData(std::move(background));
  bar_->updateBitmapData(std::move(bar));
}

void BasicProgressBar::updateBarURL(std::string url) {
  if (!url.empty()) bar_->update(std::move(url));
}

void BasicProgressBar::measureBar() {
  // Drawn to the left of its origin: for a bar 200 wide it spans -200 to 0, so at the start
  // position it uncovers nothing.
  reveal_->graphics().clear().fillRect({-bar_->width(), 0, bar_->width(), bar_->height()}, 0);
  measured_ = true;
  if (waiting_) show(*std::exchange(waiting_, std::nullopt));
}

void BasicProgressBar::show(const Progress& progress) {
  text_->setHtml(progress.text.empty() ? concat(progress.current, "/", progress.total) : progress.text);
  // Needs the new text's height, so it follows setHtml. Both halves are cut to whole numbers:
  // start 6, mask height 20 and text height 17 give 16 - 8 = 8.
  text_->setY(std::trunc(start_.y + reveal_->height() / 2) - std::trunc(text_->height() / 2));

  // A total of 0 always counts as full here, which also keeps it out of the division below.
  const bool isFull = progress.current >= progress.total;
  // The effect is built anew for each progress shown, so on a full bar it starts over.
  effectHolder_->disposeChildren();
  if (isFull && openTexiao_)
    effectHolder_->add<PMovieTeXiao>(texiaoName_, texiaoOffset_.x, texiaoOffset_.y, 0, nullptr, true);

  const double share = isFull ? 1 : progress.current / progress.total;
  const double range = std::abs(endX_ - start_.x);
  // Half full from 14 to 324, the mask's right edge goes to 0.5 * 310 + 14 = 169.
  tween(reveal_, 0.3s, {.x = std::trunc(share * range + start_.x)});
  // Declares the final share at once, while the mask is still sliding.
  FillFigure::declare(*bar_, {.track = {start_.x, start_.y, range, reveal_->height()}, .share = share});
}
