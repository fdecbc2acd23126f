/*
 * Draws the mining tab and carries its hits to the server and back. The page lives in `memory()`,
 * which outlives the panel, so a reopened tab draws the last known page while it asks for a fresh
 * one. Each hammer ends in `mine`, whose answer is booked into that page first and drawn by
 * `redraw` afterwards. A refusal goes to `onRefused`, which either waits for the automatic-use
 * offer or turns hammer A to gold. While a chest of the shown site waits, the chest button
 * replaces the hammers, so `openChest` has to bring new gift states before mining can go on there.
 */
#include "view/ui/gem/find/GemFindPanel.h"

#include "core/ColorManager.h"
#include "core/Lan.h"
#include "model/UserDataManager.h"
#include "model/drop/DropRecord.h"
#include "model/rtools/Lookups.h"
#include "platform/data/Strings.h"
#include "server/PHPServer.h"
#include "ui/alert/AutoUseAlert.h"
#include "ui/alert/OneKeyUseAlert.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/alert/RAlert.h"
#include "ui/amounts/RUserAssetsTF.h"
#include "ui/award/AwardDropPanel.h"
#include "ui/award/CAwardShow.h"
#include "ui/base/RFilter.h"
#include "ui/button/PBmpButton.h"
#include "ui/button/PSwfLoaderButton.h"
#include "ui/chooser/LfRtBotPanel.h"
#include "ui/digits/CBmpNumEasy.h"
#include "ui/icon/TequanIcon.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/movie/PMovieTeXiao.h"
#include "ui/sheet/CBigImages.h"
#include "ui/tab/RTabListPanel.h"
#include "view/guide/GuideManager.h"
#include "view/ui/gem/GemUI.h"
#include "view/ui/gem/find/GemFindRank.h"
#include "view/ui/gem/find/InfoGemFindPanel.h"

namespace {

constexpr int kPrivilege = 1001;
constexpr int kPrivilegeSystem = 1800;
constexpr int kGuide = 2031;
// The same list registers the guide's points, marks them done and clears them, so a point added
// here takes part in all three steps.
const std::vector<int> kHammerPoints = {203102, 203103, 203104, 203105, 203106};
// The one refusal that `onRefused` acts on; other codes change nothing in the panel.
constexpr int kRefusedNoHammers = 25;
constexpr int kChooserFromHammers = 5;  // More than this many, and above the level, ask how many.
constexpr int kChooserFromLevel = 25;

constexpr uint32_t kTextChestOpened = 23001;
constexpr uint32_t kTextGoldHit = 23002;
constexpr uint32_t kTextHammerB = 23003;
constexpr uint32_t kTextHammerC = 23004;
constexpr uint32_t kTextHitsNeeded = 23032;
constexpr uint32_t kTextHammerBLine = 23034;
constexpr uint32_t kTextHammerCLine = 23035;
constexpr uint32_t kTextFree = 23043;
constexpr uint32_t kRed = 0xB90000;

constexpr Point kBackground{20, 74};
constexpr Point kGold{60, 84};
constexpr Point kSiteTabs{36, 140};
constexpr double kSiteTabPitch = 110;
constexpr Point kSiteLabel{330, 132};
constexpr Point kSiteCentre{430, 300};
// The bar, 560 wide, centred under the site: so its last chest stands clear of the great hammer.
constexpr Point kBar{kSiteCentre.x - 280, 480};
constexpr Point kHammerA{752, 162}, kHammerB{752, 294}, kHammerC{752, 404};
constexpr Point kCount{790, 264};
constexpr Point kFreeLabel{760, 264};
// The free hits' label and count, side by side within the panel, which ends at 940.
constexpr double kFreeRoom = 140;
// The same spot as hammer B, which works because `redraw` shows either the hammers or the chest.
constexpr Point kChest{752, 294};
constexpr Point kRank{40, 370};

// Site 1000 has its own effect; every other node falls to the second one.
const char* effectOf(int node) { return node == 1000 ? "gem_find_b_1" : "gem_find_b_2"; }

// Null until the first page has arrived. The pointer is borrowed, and `onPage` replaces the object
// behind it, so a callback asks again instead of keeping one from before its request.
InfoGemFindPanel* info() { return GemFindPanel::memory().info.get(); }

}  // namespace

// A chest of a site: closed until it has been opened.
class GemFindOpenBox : public Bitmap {
 public:
  GemFindOpenBox() : Bitmap(gemSheet()->getBitmapData("find/open_box_a_1")) {}

  // Only the opened state, 0, shows picture 2. A chest that waits (1) and one that still needs
  // hits (-7) both look closed. Node 2000 has its own artwork; the other nodes share the first
  // set.
  void show(int node, int state) {
    const std::string stem = node == 2000 ? "find/open_box_b_" : "find/open_box_a_";
    setBitmapData(gemSheet()->getBitmapData(concat(stem, state == InfoGemFindPanelType::kOpened ? 2 : 1)));
  }
};

// The bar of 50 hits of one site, its arrow, and its two chests with the hits they still need.
class GemFindProgressBar : public RSprite {
 public:
  // Stands for all 50 steps: fill, arrow and chests are placed on this one scale. `kBar` centres
  // the bar with a plain 280, half of this, so the two have to change together.
  static constexpr double kWidth = 560;

  GemFindProgressBar() {
    const auto& sheet = gemSheet();
    addPicture({0, 0}, sheet, "find/bg_progressBar");
    fill_ = addPicture({6, 6}, sheet, "find/img_progressBar");
    addPicture({-40, -24}, sheet, "find/img_01");
    arrow_ = addPicture({-12, 26}, sheet, "find/arrow_up");
    boxA_ = addAt<GemFindOpenBox>(chestAt(10));
    boxB_ = addAt<GemFindOpenBox>(chestAt(50));
    // The pale glow lifts the dark red off the foot of the cliffs, where it could hardly be read.
    const LabelStyle hits{.color = kRed, .size = 18, .align = TextAlign::Center, .outline = RFilter::GLOW_PALE};
    textA_ = addLabel(chestAt(10) + Point(30, 116), Lan::t(kTextHitsNeeded, 10), hits);
    textB_ = addLabel(chestAt(50) + Point(30, 116), Lan::t(kTextHitsNeeded, 50), hits);
    // Empty until the first `show`, as the tab may be drawn before there is a page.
    fill_->setScaleX(0);
  }

  // The second chest's state drives the bar. With boxB at -20 the progress is 30 of 50, so the
  // fill scales to 0.6 and the arrow glides to 0.6 * 560 - 12 = 324. Once that chest waits or has
  // been opened, the bar is full.
  void show(const InfoGemFindPanelType& site) {
    // Held within 0 and 1: a state below -50 would otherwise give a negative scale and mirror the
    // fill.
    const double part = std::min(1.0, std::max(0.0, site.progress() / double(InfoGemFindPanelType::kBarSteps)));
    fill_->setScaleX(part);
    tween(arrow_, 0.3s, {.x = part * kWidth - 12});
    boxA_->show(site.node, site.boxA);
    boxB_->show(site.node, site.boxB);
    showHits(textA_, site.hitsForFirst());
    showHits(textB_, site.hitsForSecond());
  }

 private:
  // The 30 taken off shifts the chest left of its mark: 10 hits give 560 * 10 / 50 - 30 = 82, and
  // 50 hits give 530.
  static Point chestAt(int hits) { return {kWidth * hits / InfoGemFindPanelType::kBarSteps - 30, -80}; }

  // A count of 0 hides the label. `hitsForSecond` also gives 0 while the first chest is still
  // counting, so the two labels don't show together.
  static void showHits(const Ref<TextField>& text, int hits) {
    text->setVisible(hits > 0);
    if (hits > 0) text->setHtml(Lan::t(kTextHitsNeeded, hits));
  }

  Ref<Bitmap> fill_, arrow_;
  Ref<GemFindOpenBox> boxA_, boxB_;
  Ref<TextField> textA_, textB_;
};

GemFindPanel::GemFindPanel() { build(); }

void GemFindPanel::build() {
  const auto& sheet = gemSheet();
  addImage(kBackground, "assets/images/ui/gemUI/bg_find_panel");
  add<RUserAssetsTF>(UserDataManager::TYPE_GOLD, ColorManager::TXT_COLOR_BLACK, kGold.x, kGold.y);
  progress_ = addAt<GemFindProgressBar>(kBar);

  const auto sites = addAt<RTabListPanel>(kSiteTabs, [this](const std::string& site) { switchSite(site); });
  sites->addSheetTab(sheet, "find/type_gem_a_", kSiteA, 0, 0);
  sites->addSheetTab(sheet, "find/type_gem_b_", kSiteB, 0, kSiteTabPitch);
  sites->selectTabType(kSiteA);
  addPicture(kSiteLabel, sheet, "find/type_gem_txt_a")->setName("label_a");
  addPicture(kSiteLabel, sheet, "find/type_gem_txt_b")->setName("label_b");

  effects_ = add<RSprite>();
  // The layer is added after the site tabs and so lies above them; it must let the mouse through.
  effects_->setMouseEnabled(false);
  const auto clearEffects = [this] { effects_->disposeChildren(); };
  effects_->add<PMovieTeXiao>("gem_find_b_1", kSiteCentre.x - 150, kSiteCentre.y - 150, 1, clearEffects, true);
  effects_->add<PMovieTeXiao>("gem_find_b_2", kSiteCentre.x - 150, kSiteCentre.y - 150, 1, clearEffects, true);

  hammerA_ = addAt<PBmpButton>(kHammerA, sheet, "find/btn_hammer_a_", [this] { hammerA(); });
  hammerB_ = addAt<PBmpButton>(kHammerB, sheet, "find/btn_hammer_b_", [this] { hammerB(); });
  hammerC_ = addAt<PBmpButton>(kHammerC, sheet, "find/btn_hammer_c_", [this] { hammerC(); });
  count_ = addAt<CBmpNumEasy>(kCount + Point(22, 0), 0, 0);
  // The sign comes from the number but is a child of the panel, so hiding `count_` doesn't hide it
  // and `redraw` sets both.
  sign_ = addChild(count_->getMultipleSign(), kCount);
  freeLabel_ =
      addLabel(kFreeLabel, Lan::t(kTextFree), {.color = ColorManager::TXT_COLOR_BLACK, .size = 20, .width = kFreeRoom});
  // Placed by the measured width of the translated label, so a longer text pushes the count along:
  // a width of 100 puts it at 760 + 100 + 10 = 870.
  freeCount_ = addLabel(kFreeLabel + Point(freeLabel_->textWidth() + 10, 0), "x0", {.color = kRed, .size = 20});
  chest_ = addAt<PBmpButton>(kChest, sheet, "find/btn_award_", [this] { openChest(); });
  chest_->setVisible(false);
  addAt<PSwfLoaderButton>(kRank,
                          StatePaths{"assets/images/button/btn_rank1.png", "assets/images/button/btn_rank2.png",
                                     "assets/images/button/btn_rank3.png"},
                          [] { make<GemFindRank>(); });

  // Set directly, without `switchSite`, because the `redraw` below follows once every child it
  // touches exists.
  site_ = kSiteA;
  // The alert is shared with other windows. The flag lets through only an event that follows this
  // panel's own refusal; the offer then renews the hammer count, but the refused hit isn't
  // repeated.
  listen(AutoUseAlert::getInstance(), AutoUseAlert::EVENT_USE_OVER, [this] {
    if (!waitingForOffer_ || !info()) return;
    waitingForOffer_ = false;
    info()->hammer_num = AutoUseAlert::getInstance().useResultData["num"].toInt();
    redraw();
  });
  redraw();
  requestPage();
}

// The guide was given hammer A as its target, so its points are cleared before the children go.
// `memory()` is left alone for the next tab.
void GemFindPanel::dispose() {
  GuideManager::getInstance().clear(kHammerPoints);
  RUIComponent::dispose();
}

void GemFindPanel::requestPage() {
  PHPServer::getInstance().sendData(kPage, {playerId()},
                                    {.success = guard([this](const Value& content) { onPage(content); })});
}

// Replaces the remembered page whole; a null answer keeps the old one on show.
void GemFindPanel::onPage(const Value& content) {
  if (content.isNull()) return;
  memory().info = make<InfoGemFindPanel>(content);
  if (info()->hammer_num > 0) memory().payWithGold = false;
  // With the name cleared, `switchSite` can't take kSiteA for the site already shown and return
  // early, so the new page is drawn in any case.
  site_.clear();
  switchSite(kSiteA);
  if (RTools::systemModeIsOpen(kPrivilegeSystem))
    GemUI::getInstance().tequanIcon()->update(kPrivilege, info()->tequan == 0);
  using enum GuideDirection;
  std::vector<InfoGuideSingleData> points;
  // All the points share hammer A as their target.
  for (int point : kHammerPoints) points.push_back({hammerA_, kGuide, point, {75, 0}, Down});
  GuideManager::getInstance().registerTargets(*this, points);
}

// Any name but kSiteB is read as index 0 of `gemTypeVector` throughout this panel. The third entry
// is kept up to date but no tab here reaches it.
void GemFindPanel::switchSite(const std::string& site) {
  if (site == site_) return;
  site_ = site;
  redraw();
}

// Derives what is visible from the page and the site, so it can be called after any change. A
// waiting chest comes first, then free hits, then owned hammers: with 2 free hits and 7 hammers
// "x2" shows and the 7 stays hidden, and with a chest waiting neither does.
void GemFindPanel::redraw() {
  childByName("label_a")->setVisible(site_ == kSiteA);
  childByName("label_b")->setVisible(site_ == kSiteB);
  const InfoGemFindPanel* page = info();
  const bool waiting = page && page->gemTypeVector[site_ == kSiteB ? 1 : 0].chestWaiting();
  for (const auto& hammer : {hammerA_, hammerB_, hammerC_}) hammer->setVisible(!waiting);
  chest_->setVisible(waiting);
  const bool free = page && !waiting && page->tequan_free > 0;
  const bool owned = page && !waiting && !free && page->hammer_num > 0;
  freeLabel_->setVisible(free);
  freeCount_->setVisible(free);
  count_->setVisible(owned);
  sign_->setVisible(owned);
  // Without a page the hammers show and the counts are hidden; everything below needs the page's
  // numbers.
  if (!page) return;
  progress_->show(page->gemTypeVector[site_ == kSiteB ? 1 : 0]);
  if (free) freeCount_->setHtml(concat("x", page->tequan_free));
  if (owned) count_->update(page->hammer_num);
}

// Tries the ways to pay in a fixed order: free hits, the chooser for many hammers, gold after a
// refusal, and last a plain hit. Each case returns, so one tap leads to one request or one dialog.
void GemFindPanel::hammerA() {
  InfoGemFindPanel* page = info();
  if (!page) return;
  // A free hit goes out like an owned one, as kNormal. Lowering the count at once matters for
  // quick taps: with 1 left it falls to 0, and a second tap before the answer moves on to the
  // cases below.
  if (page->tequan_free > 0) {
    mine(InfoGemFindPanel::kNormal);
    --page->tequan_free;  // The answer brings the true count.
    return redraw();
  }
  // Both limits are exclusive: 6 hammers at level 26 ask, while 5 hammers or level 25 don't. Each
  // hit costs one hammer, so the maximum and the amount held are the same number.
  if (page->hammer_num > kChooserFromHammers && UserDataManager::getInstance().level > kChooserFromLevel) {
    make<OneKeyUseAlert>(
        OneKeyUseOptions{.maximum = page->hammer_num,
                         .unitPrice = 1,
                         .resource = LfRtBotPanel::kHammers,
                         .held = double(page->hammer_num),
                         .onConfirm = guard([this](int count) { mine(InfoGemFindPanel::kNormal, count); }),
                         .title = "assets/images/img/youhua/title_lmtb.png",
                         .height = 450,
                         .start = 1});
    return;
  }
  // Set by an earlier refusal, so the player is asked for gold straight away instead of being
  // refused again.
  if (memory().payWithGold) {
    restBelowSiteName(RAlert::showGold(Lan::t(kTextGoldHit), page->hammer_price,
                                       guard([this] { mine(InfoGemFindPanel::kGold); }), "gem_find_a"));
    return;
  }
  // Sent even when the page shows 0 hammers: the refusal is what leads to the automatic-use offer
  // or the gold question in `onRefused`.
  mine(InfoGemFindPanel::kNormal);
}

// The site effect starts on confirmation, not with the answer. `onMined` plays it only for the
// small hammers, so each kind of hit shows it once.
void GemFindPanel::hammerB() {
  const InfoGemFindPanel* page = info();
  if (!page) return;
  restBelowSiteName(RAlert::showGold(Lan::t(kTextHammerB), page->priceOfB(), guard([this] {
                                       playSiteEffect();
                                       mine(InfoGemFindPanel::kHammerB);
                                     }),
                                     "gem_find_b", {.frontLine = Lan::t(kTextHammerBLine)}));
}

// Runs the same course as `hammerB`, but `priceOfC` also applies the sale factor.
void GemFindPanel::hammerC() {
  const InfoGemFindPanel* page = info();
  if (!page) return;
  restBelowSiteName(RAlert::showGold(Lan::t(kTextHammerC), page->priceOfC(), guard([this] {
                                       playSiteEffect();
                                       mine(InfoGemFindPanel::kHammerC);
                                     }),
                                     "gem_find_c", {.frontLine = Lan::t(kTextHammerCLine)}));
}

// Sends a hit for the site shown at this moment; switching tabs before the answer doesn't move it.
// `count` is above 1 only when it comes from the chooser.
void GemFindPanel::mine(int hammer, int count) {
  const InfoGemFindPanel* page = info();
  if (!page) return;
  // `onMined` reads this to tell whether the effect still has to be played.
  memory().lastHammer = hammer;
  const int node = page->gemTypeVector[site_ == kSiteB ? 1 : 0].node;
  PHPServer::getInstance().sendData(kMine, {playerId(), node, hammer, count},
                                    {.success =
                                         [redraw = guard([this](const Value& content) { onMined(content); }),
                                          place = guard([this](const Ref<PAlertPanel>& dialog) {
                                            restBelowSiteName(dialog);
                                          })](const Value& content) {
                                           // A null answer books nothing: counts, gold and guide
                                           // stay as they were.
                                           if (content.isNull()) return;
                                           // Booked even when the tab has closed: the hits are spent.
                                           const auto settle = [&content, &place] {
                                             // Types 0 and 1 show their drop without a dialog to
                                             // place. The two big hammers open one, and the
                                             // guarded `place` moves it only while the tab lives.
                                             if (content["hammer_type"].toInt() <= InfoGemFindPanel::kGold) {
                                               AwardDropPanel::showAward(DropList(content["drop"]));
                                             } else {
                                               place(CAwardShow::show(DropList(content["drop"])));
                                             }
                                             // A chest opened along with the hit brings a drop of
                                             // its own, nested one level deeper than the hit's,
                                             // and it is shown in addition.
                                             if (content.has("auto_gift_drop")) {
                                               RAlert::floatMsg(Lan::t(kTextChestOpened));
                                               AwardDropPanel::showAward(DropList(content["auto_gift_drop"]["drop"]));
                                             }
                                             // Guarded by the key, so an answer without a balance
                                             // leaves the shown gold alone.
                                             if (content.has("gold_balance"))
                                               UserDataManager::getInstance().updateSingle(
                                                   UserDataManager::TYPE_GOLD, content["gold_balance"].toInt());
                                             // Asked for anew, since `onPage` may have put another
                                             // page in place while the hit was under way.
                                             if (InfoGemFindPanel* page = info()) {
                                               page->update(content);
                                               page->updateGifts(content["gifts"]);
                                               if (page->hammer_num > 0) memory().payWithGold = false;
                                             }
                                           };
                                           // Settling comes first: `redraw` here is the guarded
                                           // `onMined`, which draws from the page just updated.
                                           settle();
                                           redraw(content);
                                         },
                                     .noticeError = guard([this](const std::string&, int code) { onRefused(code); })});
}

// `lastHammer` is the last hammer sent, whereas `hammer_type` belongs to this answer. The big
// hammers played their effect on confirmation and skip it here.
void GemFindPanel::onMined(const Value& content) {
  if (memory().lastHammer <= InfoGemFindPanel::kGold) playSiteEffect();
  redraw();
  // The tutorial's strikes are steps taken once the hammer has struck: a hit refused for want of hammers, or the gold
  // for one declined, leaves the step where it stood.
  if (content["hammer_type"].toInt() <= InfoGemFindPanel::kGold) GuideManager::getInstance().done(kHammerPoints);
}

void GemFindPanel::onRefused(int code) {
  if (code != kRefusedNoHammers || !info()) return;
  // The offer reports through EVENT_USE_OVER, and the listener set in `build` clears this flag and
  // takes the new count.
  if (AutoUseAlert::getInstance().errorResultData.isAutoUse) {
    waitingForOffer_ = true;
    return;
  }
  memory().payWithGold = true;
  restBelowSiteName(RAlert::showGold(Lan::t(kTextGoldHit), info()->hammer_price,
                                     guard([this] { mine(InfoGemFindPanel::kGold); }), "gem_find_a"));
}

// Reached only through the chest button, which shows while a chest waits. That matters because
// `nextChestIndex` gives 3 whenever the first chest isn't waiting. If both wait, the first goes
// first, and the button stays for the second.
void GemFindPanel::openChest() {
  const InfoGemFindPanel* page = info();
  if (!page) return;
  const InfoGemFindPanelType& site = page->gemTypeVector[site_ == kSiteB ? 1 : 0];
  PHPServer::getInstance().sendData(
      kGift, {playerId(), site.node, site.nextChestIndex()},
      {.success = [redraw = guard([this] { this->redraw(); }), place = guard([this](const Ref<PAlertPanel>& dialog) {
                                                                 restBelowSiteName(dialog);
                                                               })](const Value& content) {
        if (content.isNull()) return;
        place(CAwardShow::show(DropList(content["drop"])));
        // Not guarded, so the chest is remembered as opened even if the tab has closed; only
        // placing the dialog and redrawing need the panel.
        if (InfoGemFindPanel* page = info()) page->updateGifts(content["gifts"]);
        redraw();
      }});
}

// The dialogs over the tab rest below the site's name plate, which their titles stood half over: "Rewards" cut into
// "The Jade Cave".
void GemFindPanel::restBelowSiteName(const Ref<PAlertPanel>& dialog) {
  // Measures against the plate of the current site, the one `redraw` has made visible. A null
  // dialog is passed over, so callers needn't check.
  if (dialog) dialog->restBelow(*childByName(site_ == kSiteB ? "label_b" : "label_a"));
}

void GemFindPanel::playSiteEffect() {
  const InfoGemFindPanel* page = info();
  const int node = page ? page->gemTypeVector[site_ == kSiteB ? 1 : 0].node : 1000;
  // Drops an effect still running, so quick hits don't pile up movies.
  effects_->disposeChildren();
  effects_->add<PMovieTeXiao>(effectOf(node), kSiteCentre.x - 150, kSiteCentre.y - 150, 1, nullptr, true, true);
}
