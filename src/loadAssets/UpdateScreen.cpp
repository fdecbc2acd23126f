#include "loadAssets/UpdateScreen.h"

#include <algorithm>

#include "core/ConfigManager.h"
#include "core/Editions.h"
#include "core/GameManager.h"
#include "core/Lan.h"
#include "core/rtools/Device.h"
#include "loadAssets/LoadAlert.h"
#include "loadAssets/VersionLine.h"
#include "platform/text/TextField.h"
#include "ui/base/RFilter.h"
#include "ui/button/ButClass.h"
#include "ui/carousel/PMoveObjectList.h"
#include "ui/loaders/PBitmapLoader.h"
#include "ui/logo/LogoManager.h"
#include "ui/movie/PMovieClip.h"

namespace {

constexpr uint32_t kTextCurrentFile = 1008;
constexpr uint32_t kTextOffer = 1009;
constexpr uint32_t kTextExitQuestion = 1160;

// Heights count from the window's middle, except where they are said to count from its bottom.
constexpr Size kPicture{522, 391};
constexpr double kPictureTop = -270;
constexpr double kFrameMargin = 20;
constexpr double kKoreanArrowSpread = 100;
constexpr double kTextFromBottom = 132;
constexpr double kButtonFromBottom = 92;
constexpr double kButtonWidth = 200;
constexpr double kTextBand = 840;
constexpr Rect kFill{8, 58, 678, 18};  // In the progress group.
constexpr Point kStars{-25, -35};      // From the end of the fill.
constexpr double kKoreanLogoWidth = 200;

bool isKorean() { return ConfigManager::APP_type == kKoreanEdition; }

std::string picture(const std::string& name) { return GameManager::gameLoadAssets + name; }

int pictureCount() {
  if (ConfigManager::areaLan == kAreaVietnam) return ConfigManager::brenlo_small_type == 4 ? 5 : 3;
  return isKorean() ? 11 : 12;
}

void coverAtLeast(PBitmapLoader& backdrop, double width, double height) {
  backdrop.setSize(std::max(backdrop.width(), width), std::max(backdrop.height(), height));
}

}  // namespace

UpdateScreen::UpdateScreen(Action onUpdate, Action onStart) : RSprite(true) {
  createBackdrop();
  createCarousel();
  addVersionLine(*this);

  const double middle = GameManager::stageWidth / 2.0;
  const double textY = GameManager::stageHeight - kTextFromBottom;
  const Point buttonPlace(middle - kButtonWidth / 2, GameManager::stageHeight - kButtonFromBottom);
  createProgress({middle - kFill.center().x, textY});
  offer_ = add<RSprite>(true);
  offerText_ = offer_->addLabel({middle, textY}, "", {.align = TextAlign::Center, .outline = RFilter::BORDER_BLACK});
  addButton(*offer_, "btn_update_", buttonPlace, std::move(onUpdate));
  start_ = addButton(*this, "btn_start_", buttonPlace, std::move(onStart));
  exit_ =
      addButton(*this, "btn_exit_", {12, 12}, [] { LoadAlert::show(Lan::t(kTextExitQuestion), RTools::exit, true); });
  exit_->setVisible(!isKorean());
}

void UpdateScreen::createBackdrop() {
  const Size window(GameManager::stageWidth, GameManager::stageHeight);
  add<PBitmapLoader>(picture("bg.jpg"), 0, 0, true, [window](PBitmapLoader& backdrop) {
    coverAtLeast(backdrop, window.width, window.height);
    backdrop.centerOn({window.width / 2, window.height / 2});
  });
  if (isKorean()) {
    add<PBitmapLoader>(picture("logo1.png"));
    add<PBitmapLoader>(picture("logo2.png"), window.width - kKoreanLogoWidth);
    return;
  }
  add<PBitmapLoader>(picture("bg1.png"), 0, 0, true, [window](PBitmapLoader& strip) {
    coverAtLeast(strip, window.width, 0);
    strip.setPosition((window.width - strip.width()) / 2, window.height - strip.height());
  });
  addChild(LogoManager::getInstance().getAssetsLoading());
}

void UpdateScreen::createCarousel() {
  const Point place((GameManager::stageWidth - kPicture.width) / 2, GameManager::stageHeight / 2 + kPictureTop);
  add<PBitmapLoader>(picture("bg3.png"), place.x - kFrameMargin, place.y - kFrameMargin);

  std::vector<Ref<DisplayObject>> pages;
  for (int number = 1; number <= pictureCount(); ++number) {
    pages.push_back(make<PBitmapLoader>(picture(concat("img", number, ".jpg"))));
  }
  const auto carousel = addAt<PMoveObjectList>(
      place, pages, PMoveObjectList::Options{.pageWidth = kPicture.width, .window = kPicture, .isSound = false});
  if (isKorean()) {
    carousel->btnLeft()->moveBy(-kKoreanArrowSpread, 0);
    carousel->btnRight()->moveBy(kKoreanArrowSpread, 0);
  }
  carousel->startAutoPlay();
}

void UpdateScreen::createProgress(Point place) {
  progress_ = addAt<RSprite>(place);
  progressText_ =
      progress_->addLabel({kFill.center().x - kTextBand / 2, 12}, "",
                          {.width = kTextBand, .align = TextAlign::Center, .outline = RFilter::BORDER_BLACK});
  progress_->addLabel({-8, kFill.y - 6}, Lan::t(kTextCurrentFile),
                      {.size = 20, .align = TextAlign::Right, .outline = RFilter::BORDER_BLACK});
  progress_->add<PBitmapLoader>(picture("bar_bg.png"), 0, kFill.y - 6);
  fill_ = progress_->add<PBitmapLoader>(picture("bar_img.png"), kFill.x, kFill.y);

  const auto centre = [](PBitmapLoader& glow) { glow.centerOn({}); };
  barEnd_ = progress_->addAt<RSprite>({kFill.x, kFill.center().y});
  barEnd_->add<PBitmapLoader>(picture("bar_guang.png"), 0, 0, true, centre);
  barEnd_->add<PMovieClip>(picture("penxing.swf"), kStars.x, kStars.y, 0, nullptr, true, false, false);
  setBar(0);
}

Ref<RButton> UpdateScreen::addButton(RSprite& parent, const std::string& stem, Point place, Action onClick) {
  const auto button = parent.addAt<ButClass>(place, picture(stem), std::move(onClick));
  button->sound = false;
  return button;
}

void UpdateScreen::showOnly(const DisplayObject& phase) {
  offer_->setVisible(&phase == offer_.get());
  progress_->setVisible(&phase == progress_.get());
  start_->setVisible(&phase == start_.get());
}

void UpdateScreen::showOffer(double megabytes) {
  offerText_->setHtml(Lan::t(kTextOffer, megabytes));
  setBar(0);
  showOnly(*offer_);
}

void UpdateScreen::showProgress(const std::string& html) {
  progressText_->setHtml(html);
  showOnly(*progress_);
}

void UpdateScreen::setBar(double share) {
  fill_->setClipRect(Rect(0, 0, kFill.width * share, kFill.height));
  barEnd_->setX(kFill.x + kFill.width * share);
}

void UpdateScreen::showStart() {
  showOnly(*start_);
  exit_->setVisible(false);
}
