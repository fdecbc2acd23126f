/*
 * Builds the exchange screen once its picture sheet is ready, and ties its parts to
 * ExchangeDiziModel: the model's events refresh the traits and buttons, open the preview of the
 * next offers and start the success movie. While building, each sliding part is handed to the
 * movie with the distance it travels. The tutorial is registered only when both the view is built
 * and showComplete has been called.
 */
#include "view/scene/exchangeDizi/ExchangeDiziScene.h"

#include "core/GameManager.h"
#include "core/Lan.h"
#include "core/scene/Screens.h"
#include "ui/button/PBmpButton.h"
#include "ui/button/PSwfLoaderButton.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/sheet/CBigImages.h"
#include "view/guide/GuideManager.h"
#include "view/guide/GuideMaskTxtData.h"
#include "view/scene/exchangeDizi/model/ExchangeDiziModel.h"
#include "view/scene/exchangeDizi/view/ExchangeDiziPanel.h"
#include "view/scene/exchangeDizi/view/ExchangeSuccessMovie.h"
#include "view/scene/exchangeDizi/view/NextQixiaView.h"
#include "view/scene/exchangeDizi/view/QixiaGroupListView.h"
#include "view/scene/exchangeDizi/view/QixiaHeadListView.h"

namespace {

using Model = ExchangeDiziModel;

constexpr uint32_t kTextTip = 2001028;
constexpr int kGuide = 2091;
constexpr int kExchangePoint = 209104;
// The tutorial's arrow ends within the exchange button's right edge, its bubble beside it: above it, the bubble hid
// the hero's time left on a short screen.
constexpr Point kExchangeArrow{160, 32};

constexpr double kClearance = 10;  // Parts slide this much further than their size.
constexpr double kBandHeight = 105;
constexpr double kTitleMiddleY = 42;
// In a window 1000 wide the button stands at x 916 and ends at 992, 8 short of the edge.
constexpr Rect kCloseButton{-84, 6, 76, 76};  // From the top right corner.
// In a window of 1000 by 600 the panel stands at 310, 72.
constexpr Point kOfferAt{-190, -228};         // From the middle.
constexpr Point kTraitsAt{-304, -180};        // From the middle of the right edge.

// Within the bottom bar.
constexpr Rect kTipPaper{0, 18, 335, 72};
constexpr Point kTipIconAt{14, 38};
constexpr Point kTipAt{54, 26};
constexpr double kButtonY = 22;
constexpr double kNextButtonMargin = 40;

// Read anew on each call, so no size is kept from an earlier layout.
Size window() { return Size(GameManager::windowsWidth, GameManager::windowsHeight); }

// The size is set in the callback, once there is a picture to stretch; the width is the window's
// at that moment, the height the one passed in.
Ref<PSwfBitmap> addStretched(RSprite& view, const char* path, double y, double height) {
  return view.add<PSwfBitmap>(path, 0, y, [height](PSwfBitmap& picture) { picture.setSize(window().width, height); });
}

void openExchangePanel() {
  // The tutorial step is marked done before the panel opens.
  GuideManager::getInstance().done({kExchangePoint});
  Screens::open(GameManager::UI_EXCHANGE_DIZI);
}

}  // namespace

ExchangeDiziScene::ExchangeDiziScene() = default;

ExchangeDiziScene::~ExchangeDiziScene() = default;

void ExchangeDiziScene::onShow(const Value&) {
  sheet_ = CBigImages::open(*this, "assets/images/ui/exchangeDizi/dizi", [this] { build(); });
}

void ExchangeDiziScene::dispose() {
  // The preview is held by this member and not added to the scene's view, so it is disposed of
  // here. The member is emptied first, so nothing called during the disposal finds it still set.
  if (const auto preview = std::exchange(preview_, nullptr)) preview->dispose();
  BasicScene::dispose();
  Model::getInstance().clear();
  sheet_ = nullptr;
  // registerGuide tests the button and revealed_, so both are reset; otherwise the next showing
  // would pass the test before its view is built.
  exchangeButton_ = nullptr;
  revealed_ = false;
}

void ExchangeDiziScene::build() {
  // Shifted back by the game's offset, so that positions inside count from the window's corner.
  RSprite& view = *addAt<RSprite>(Point(-GameManager::offsetX, -GameManager::offsetY), true);
  // Made first because the parts below register with it, but added to the view last, so that it is
  // drawn above them.
  const auto movie = make<ExchangeSuccessMovie>(sheet_);
  addBackdrop(view, *movie);
  addOfferViews(view, *movie);
  addBottomBar(view, *movie);

  const auto closeButton =
      view.add<PSwfLoaderButton>("assets/images/button/btn_close1_up.png", "assets/images/button/btn_close2_up.png", "",
                                 window().width + kCloseButton.x, kCloseButton.y, Screens::goHome);
  // The button moves up by 76 + 10 = 86, from y 6 to -80, which puts its lower edge at -4, just
  // out of sight.
  movie->addLeaver(closeButton, {0, -kCloseButton.height - kClearance});
  view.addPicture({}, sheet_, "titleImg")->centerOn({window().width / 2, kTitleMiddleY});
  view.addChild(movie);

  Model& model = Model::getInstance();
  // Both listeners are in place before fetchOffers, so that no answer can come ahead of them.
  listen(model, Model::kNextOffersArrived, [this] { showNextQixiaView(); });
  listen(model, Model::kExchanged, [movie](const Ref<QiXiaInfo>& offer) {
    // The exchange panel is closed first, so that it does not cover the movie.
    Screens::closePanel();
    movie->play(*offer);
  });
  model.fetchOffers();
  registerGuide();
}

void ExchangeDiziScene::addBackdrop(RSprite& view, ExchangeSuccessMovie& movie) {
  view.graphics().fillRect({0, 0, window().width, window().height}, 0x000000, 0.8);
  addStretched(view, "assets/images/ui/exchangeDizi/bg.jpg", 0, window().height);
  addStretched(view, "assets/images/img/scene_mask_bottom.png", window().height - kBandHeight, kBandHeight);
  const double travel = kBandHeight + kClearance;
  // The top band starts out of sight at -115 and arrives at y 0 after travelling 115.
  movie.addArriver(addStretched(view, "assets/images/img/scene_mask_top.png", -travel, kBandHeight), {0, travel});
}

void ExchangeDiziScene::addOfferViews(RSprite& view, ExchangeSuccessMovie& movie) {
  const auto [width, height] = window();
  // An empty distance: the offer panel is the one leaver that does not slide.
  movie.addLeaver(view.addAt<ExchangeDiziPanel>(kOfferAt + Point(width / 2, height / 2), sheet_), {});

  const Size column = QixiaHeadListView::kSize;
  // Centred in height at the left edge, so it leaves to the left by its own width and the
  // clearance.
  movie.addLeaver(view.addAt<QixiaHeadListView>({0, (height - column.height) / 2}, sheet_),
                  {-column.width - kClearance, 0});

  const auto traits = view.addAt<QixiaGroupListView>(kTraitsAt + Point(width, height / 2), sheet_);
  // Stands at the right edge and so leaves to the right; the width is the one the view has now,
  // while building.
  movie.addLeaver(traits, {traits->width() + kClearance, 0});
  // The event may carry no offer, and the traits are then cleared instead of left from the one
  // before.
  listen(Model::getInstance(), Model::EVENT_CHANGE_QIXIA,
         [traits](const Ref<QiXiaInfo>& offer) { offer ? traits->show(*offer) : traits->clear(); });
}

void ExchangeDiziScene::addBottomBar(RSprite& view, ExchangeSuccessMovie& movie) {
  const auto bar = view.addAt<RSprite>({0, window().height - kBandHeight}, true);
  // The bar's origin is 105 above the window's bottom, so 115 takes it wholly below.
  movie.addLeaver(bar, {0, kBandHeight + kClearance});
  bar->graphics().fillRect(kTipPaper, 0xF4E7C6, 0.9);  // The tip is black, and the band beneath it dark.
  bar->addPicture(kTipIconAt, sheet_, "tip_img");
  // Two lines at most: a third ran below the bar and off the screen.
  bar->addLabel(kTipAt, Lan::t(kTextTip), {.color = 0, .size = 22, .width = 275, .twoLinesBelow = 22});

  exchangeButton_ = bar->add<PBmpButton>(sheet_, "please_bnt", openExchangePanel);
  exchangeButton_->setPosition((window().width - exchangeButton_->width()) / 2, kButtonY);
  const auto next = bar->add<PBmpButton>(sheet_, "next_dizi_", [] { Model::getInstance().fetchNextOffers(); });
  next->setPosition(window().width - next->width() - kNextButtonMargin, kButtonY);

  // Without a selected offer, or with one that is not open, the exchange button stays in view but
  // disabled, while the button for the next offers disappears.
  const auto followSelection = [this, next] {
    const Ref<QiXiaInfo>& offer = Model::getInstance().selectQixia();
    exchangeButton_->setEnabled(offer && offer->is_open);
    next->setVisible(offer && offer->is_open);
  };
  // Called once by hand, since the event reports only later changes and the buttons need a state
  // from the start.
  followSelection();
  listen(Model::getInstance(), Model::EVENT_CHANGE_QIXIA, followSelection);
}

void ExchangeDiziScene::showNextQixiaView() {
  const Model::Offers& offers = Model::getInstance().nextQixiaList();
  // An empty list opens nothing and leaves a preview already open as it is.
  if (offers.empty()) return;
  // A second answer replaces the preview, so the old one is disposed of before its reference is
  // overwritten.
  if (preview_) preview_->dispose();
  preview_ = make<NextQixiaView>(sheet_, offers);
}

void ExchangeDiziScene::showComplete() {
  revealed_ = true;
  registerGuide();
}

// Needs both the view and the end of the loading cover, in either order.
void ExchangeDiziScene::registerGuide() {
  // Called from both build and showComplete: the earlier call returns here, the later one
  // registers.
  if (!revealed_ || !exchangeButton_) return;
  using enum GuideDirection;
  GuideMaskTxtData::getInstance().regist(exchangeButton_, "209103_1");
  GuideManager::getInstance().registerTargets(*this, {{exchangeButton_, kGuide, kExchangePoint, kExchangeArrow, Left},
                                                      {nullptr, kGuide, 209102, {}, Up},
                                                      {nullptr, kGuide, 209103, {}, Up}});
}
