/*
 * Builds and tears down the frame shared by the full-screen panels. show() attaches the panel and
 * calls onShow(), where a subclass can build the frame with initUI(), load its pictures with
 * loadSheet() and lift the buttons with raiseButtons(). The close button runs through onBtnClose()
 * to Screens::closePanel(), and dispose() lets go of what the opening built, so that the same
 * instance can be shown again.
 */
#include "view/ui/BasicUI.h"

#include "core/GameManager.h"
#include "core/scene/Screens.h"
#include "core/sound/SoundManager.h"
#include "platform/base/Loop.h"
#include "platform/device/Memory.h"
#include "platform/display/BitmapData.h"
#include "ui/button/PSwfLoaderButton.h"
#include "ui/grid9/PGrid9BasicPanel.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/loaders/PSwfToBitmapData.h"
#include "ui/sheet/CBigImages.h"
#include "view/chat/RollShow.h"
#include "view/guide/GuideManager.h"
#include "view/guide/GuideSystemData.h"

namespace {

constexpr double kBackdropAlpha = 0.8;
constexpr char kBackground[] = "assets/images/img/ui_bg_img.swf";
constexpr Point kCloseButton{885, 1};
constexpr Point kHelpButton{800, 1};
constexpr Point kCloseArrowTip{8, 38};

// Nearly every panel has this picture, so its texture is kept while panels come and go, and let go once the client
// rests: 2.5 MB at 960 by 640. Its pixels are needed again only after a lost context or for a drawing into a buffer,
// and are then decoded anew.
Ref<BitmapData>& keptBackground() {
  // The reference is allocated once and never freed, so the rest handler and the load callbacks
  // can hold it by address.
  static Ref<BitmapData>& kept = []() -> Ref<BitmapData>& {
    auto& picture = *new Ref<BitmapData>();
    Memory::letGoAtRest(Loop::forever(), [&picture] { picture.reset(); });
    return picture;
  }();
  return kept;
}

Ref<PSwfBitmap> makeBackground() {
  Ref<BitmapData>& kept = keptBackground();
  // With a kept picture the bitmap starts without a source and takes the pixels below; otherwise
  // it loads them, and the callback keeps them for the next panel. The address is checked because
  // updateBG() can give the same bitmap another picture.
  const auto picture = make<PSwfBitmap>(kept ? "" : kBackground, 0, 0, [&kept](PSwfBitmap& loaded) {
    if (loaded.url() != kBackground || !loaded.bitmapData()) return;
    kept = loaded.bitmapData();
    PSwfToBitmapData::reloadFromSource(kept);
  });
  if (kept) picture->updateBitmapData(kept);
  return picture;
}

// Four edges and four corners, just outside the panel.
void drawBorder(Sprite& border, CBigImages& sheet) {
  const Ref<BitmapData> edge = sheet.getBitmapData("ui/basicUI-边");
  const Ref<BitmapData> corner = sheet.getBitmapData("ui/basicUI-角");
  const auto [width, height] = BasicUI::size;
  const double thickness = edge->height();

  // The length is set while the strip lies flat, then the strip is turned about its origin. A
  // quarter turn puts its thickness to the left of the origin: at 10 thick, the right edge starts
  // at x 970 and covers 960 to 970, and the left one starts at 0 and covers -10 to 0.
  const auto addEdge = [&](Point origin, double length, double turn) {
    const auto piece = border.addAt<Bitmap>(origin, edge);
    piece->setWidth(length);
    piece->setRotation(turn);
  };
  addEdge({0, -thickness}, width, 0);
  addEdge({width + thickness, 0}, height, 90);
  addEdge({0, height}, width, 0);
  addEdge({0, 0}, height, 90);

  // One corner picture serves all four: a scale of -1 mirrors it about its origin, so it is drawn
  // back towards the panel.
  border.addAt<Bitmap>({-thickness, -thickness}, corner);
  border.addAt<Bitmap>({width + thickness, -thickness}, corner)->setScale(-1, 1);
  border.addAt<Bitmap>({width + thickness, height + thickness}, corner)->setScale(-1, -1);
  border.addAt<Bitmap>({-thickness, height + thickness}, corner)->setScale(1, -1);
}

}  // namespace

// Centres the panel in whole pixels: a stage 1136 wide gives x 88.
BasicUI::BasicUI() : RSprite(true) {
  setPosition((GameManager::stageWidth - static_cast<int>(size.width)) >> 1,
              (GameManager::stageHeight - static_cast<int>(size.height)) >> 1);
}

void BasicUI::show(Sprite& host, const Value& data) {
  if (parent()) return;
  // Attached before onShow(), which can therefore count on parent().
  host.addChild(this);
  onShow(data);
}

void BasicUI::dispose() {
  // Only a panel still on show plays the sound and brings RollShow back, so a second dispose()
  // stays silent. The test must come before removeFromParent().
  if (parent()) {
    SoundManager::getInstance().playTexiaoSound("close_ui", 1, true, false);
    RollShow::getInstance().setIsShow(true);
  }
  RSprite::dispose();
  bmp_bg.reset();
  btn_close.reset();
  btn_help.reset();
  sheet_.reset();
  openHelpFun_ = nullptr;
  removeFromParent();
}

void BasicUI::initUI(bool loadBG) {
  // The panel's own origin is offset from the stage's, so the fill starts at minus that offset to
  // cover the whole stage.
  graphics().fillRect({-x(), -y(), GameManager::stageWidth, GameManager::stageHeight}, 0x000000, kBackdropAlpha);

  // The border may be drawn later, when its sheet is ready. A sprite of its own at index 0 keeps
  // it beneath the rest even then.
  Sprite& uiBorder = *add<RSprite>();
  setChildIndex(uiBorder, 0);
  if (const Ref<CBigImages> sheet = PGrid9BasicPanel::toolBarSheet()) {
    sheet->whenReady(uiBorder, [&uiBorder, sheet] { drawBorder(uiBorder, *sheet); });
  }

  // Without loadBG an empty bitmap is still made, so that updateBG() has something to fill.
  bmp_bg = addChild(loadBG ? makeBackground() : make<PSwfBitmap>(""));
  btn_close = addAt<PSwfLoaderButton>(kCloseButton, CommonButtons::named("btn_close"), [this] { onBtnClose(); });
  btn_close->sound = false;  // Closing has a sound of its own.
  btn_help = addAt<PSwfLoaderButton>(kHelpButton, CommonButtons::named("btn_help2"), [this] { onBtnHelp(); });
  btn_help->setVisible(openHelp_);
  // Where the tutorial's next step lies beneath the panel, its close is the way back to it.
  GuideManager::getInstance().registerTargets(
      *btn_close, {{btn_close, 0, GuideSystemData::wayBackPoint, kCloseArrowTip, GuideDirection::Right}});
}

void BasicUI::updateBG(const std::string& url) { bmp_bg->update(url); }

void BasicUI::updateBtnCloseURL(const std::string& up, const std::string& down, const std::string& disabled) {
  btn_close->updateResource({up, down, disabled}, btn_close->x(), btn_close->y());
}

void BasicUI::updateBtnHelpURL(const std::string& up, const std::string& down, const std::string& disabled) {
  btn_help->updateResource({up, down, disabled}, btn_help->x(), btn_help->y());
}

void BasicUI::raiseButtons() {
  btn_close->bringToFront();
  btn_help->bringToFront();
}

void BasicUI::loadSheet(const std::string& stem, Action build) {
  sheet_ = CBigImages::open(*this, stem, std::move(build));
}

// May be called before initUI(): the flag is remembered and applied when the button is made.
void BasicUI::setOpenHelp(bool open, Action openFun) {
  openHelp_ = open;
  openHelpFun_ = std::move(openFun);
  if (btn_help) btn_help->setVisible(open);
}

// A subclass that overrides this also replaces the call to btnCloseClickHandler(), unless it makes
// that call itself.
void BasicUI::onBtnClose() {
  btnCloseClickHandler();
  Screens::closePanel();
}

void BasicUI::onBtnHelp() {
  // A copy, because the action may close the panel.
  if (const Action help = openHelpFun_; help && openHelp_) help();
}
