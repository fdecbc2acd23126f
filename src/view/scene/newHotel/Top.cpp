/*
 * Lays out the inn's top bar by the stage width and fills it from base_info. The constructor
 * builds the lasting parts and registers the guide's targets. Each update() then replaces the
 * title picture and builds the plaque anew if it has time left, with a countdown that removes it
 * at the end. The title's tap and the plaque's tooltip read the values kept from the last update.
 */
#include "view/scene/newHotel/Top.h"

#include "platform/data/Strings.h"

#include <cmath>

#include "core/FeatureKeys.h"
#include "core/Lan.h"
#include "core/StageArea.h"
#include "core/rtools/Format.h"
#include "core/scene/Screens.h"
#include "platform/display/Bitmap.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/base/PCountdown.h"
#include "ui/button/PSwfLoaderButton.h"
#include "ui/button/RButton.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/movie/PMovieTeXiao.h"
#include "ui/tips/CTips.h"
#include "view/game/systemJump/InfoSystemJump.h"
#include "view/game/systemJump/SystemJumpManager.h"
#include "view/guide/GuideManager.h"
#include "view/guide/GuideMaskTxtData.h"
#include "view/guide/GuideSystemData.h"
#include "view/scene/newHotel/HotelRules.h"
#include "view/scene/newHotel/NewHotelScene.h"
#include "view/scene/newHotel/TopNpcNum.h"
#include "view/scene/newHotel/UpdateShow.h"

namespace newHotel {

namespace {

constexpr double kCloseFromRight = 10;
// From left edge to left edge: help starts 80 to the left of where close starts.
constexpr double kHelpLeftOfClose = 80;
constexpr double kPagerY = 161;
constexpr double kTitleBand = 85;
constexpr double kPlaqueWidth = 242;
// Halved where it is used, so the overlap is 10: a title 65 high sits at y 10 in the 85-high band,
// ends at 75, and the plaque starts at 65.
constexpr double kPlaqueAboveTitleEnd = 20;
constexpr int kPlaqueRepeats = 10000;
constexpr int kTipWidth = 250;
constexpr int kHelpWidth = 900;
constexpr int kHelpHeight = 540;
constexpr Point kHelpPictureAt{20, 52};
constexpr Point kCloseArrowTip{8, 38};

constexpr uint32_t kPlaqueTitleText = 4023;
constexpr uint32_t kPlaqueLeftText = 4022;
constexpr uint32_t kPlaqueKind2Text = 4024;
constexpr uint32_t kPlaqueKind3Text = 4025;

}  // namespace

Top::Top() : RSprite(true) {
  NewHotelScene& scene = NewHotelScene::getInstance();
  const double width = StageArea::shown().width;
  const auto close = add<RButton>(0, 0, [this] { leave(); });
  close->updateBitmapData(scene.getD("else/btn_close1_up"), scene.getD("else/btn_close2_up"));
  // Placed after its pictures are set, because its width decides where a button aligned to the
  // right must start.
  close->setPosition(width - kCloseFromRight - close->width(), 0);
  addAt<PSwfLoaderButton>({close->x() - kHelpLeftOfClose, 0},
                          StatePaths{"assets/images/button/btn_help_up.swf", "assets/images/button/btn_help_down.swf"},
                          [this] { showHelp(); });
  titleBox_ = add<RSprite>(true);
  // The 2 is UpdateShow::kInformation. The level is read at the tap, so the notice shows the
  // latest one received.
  listen(titleBox_, Mouse::kClick, [this] { UpdateShow::open(level_, 2); });
  npcNum_ = add<TopNpcNum>();
  npcNum_->setPosition(std::floor((width - npcNum_->width()) / 2), kPagerY);
  GuideMaskTxtData::getInstance().regist(npcNum_, kPagerMask);
  // After the inn's steps the tutorial goes on in the city: the close is the way back.
  GuideManager::getInstance().registerTargets(
      *this, {{nullptr, NewHotelScene::kGuide, kPagerPoint, {}, GuideDirection::Up},
              {close, 0, GuideSystemData::wayBackPoint, kCloseArrowTip, GuideDirection::Right}});
  // The mask registry is shared and outlives this bar, so the entry for the pager must be cleared
  // with it.
  onDispose([] { GuideMaskTxtData::getInstance().clearKey(kPagerMask); });
}

void Top::setNUM(int count, std::pair<int, int> page) { npcNum_->update(count, page); }

// An answer without base_info leaves the title and the plaque as they are.
void Top::update(const Value& content) {
  if (!content.has("base_info")) return;
  const Value& base = content["base_info"];
  NewHotelScene& scene = NewHotelScene::getInstance();
  level_ = base["inn_level"].toInt();
  // Empties the box but keeps the box itself, which carries the tap listener. Without this each
  // update would lay another title over the last.
  titleBox_->disposeChildren();
  const auto title = titleBox_->addChild(scene.getB(concat("title_", level_)));
  const double width = StageArea::shown().width;
  titleBox_->setPosition(std::floor((width - title->width()) / 2), std::floor((kTitleBand - title->height()) / 2));

  // Done before the time is checked, so an answer with no time left also clears a plaque shown
  // earlier.
  removePlaque();
  effectName_ = base["effect_name"].toString();
  effectType_ = base["effect_type"].toInt();
  const int seconds = HotelRules::plaqueSeconds(base);
  if (seconds <= 0) return;
  // It hangs from the title's lower edge.
  const Point at{std::floor((width - kPlaqueWidth) / 2), titleBox_->y() + title->height() - kPlaqueAboveTitleEnd / 2};
  // One box takes the tap for the picture and the effect on it: a picture takes none itself.
  plaqueBox_ = addAt<RSprite>(at, true);
  plaqueBox_->setMouseChildren(false, InputOff::kShowOnly);
  plaqueImage_ = plaqueBox_->addChild(scene.getB("img_bian"));
  plaque_ = plaqueBox_->addChild(make<PMovieTeXiao>("hotelBian", 0, 0, kPlaqueRepeats, nullptr, true));
  // Bound as a function rather than a finished text, so that the tip can be built with the time
  // left at that moment.
  CTips::binding(plaqueBox_, [this] { return CTips::CreateRTipsText(plaqueTip(), kTipWidth); });
  plaqueClock_ = PCountdown::run(*this, seconds, nullptr, [this] { removePlaque(); });
}

// True while the picture exists and still has a parent.
bool Top::plaqueShown() const { return plaqueImage_ && plaqueImage_->parent(); }

// Without a clock, or with one past its end, the time reads as 0. Effect types 2 and 3 add a line
// with the effect's name; other types show the title and the time alone.
std::string Top::plaqueTip() const {
  const int left = plaqueClock_ ? std::max(0, plaqueClock_->SurplusTime()) : 0;
  std::string tip = concat(Lan::t(kPlaqueTitleText), "<br>", Lan::t(kPlaqueLeftText), RTools::secToClockStr(left));
  if (effectType_ == 2) tip += concat("<br>", Lan::t(kPlaqueKind2Text, effectName_));
  if (effectType_ == 3) tip += concat("<br>", Lan::t(kPlaqueKind3Text, effectName_));
  return tip;
}

// Called by update() and by the countdown's own end, and also when no plaque is up. Discarding the
// box takes the picture and the effect off with it, so their references are dropped too.
void Top::removePlaque() {
  plaqueClock_ = nullptr;
  if (plaqueBox_) plaqueBox_->discard();
  plaqueBox_ = nullptr;
  plaque_ = nullptr;
  plaqueImage_ = nullptr;
}

void Top::showHelp() {
  const auto page = make<RSprite>();
  page->addImage(kHelpPictureAt, "assets/images/ui/newHotel/help.swf");
  PAlertPanel::showPanel(page, kHelpWidth, kHelpHeight, {.title = "assets/images/img/img_help_title.swf"});
}

// A player who came by a system jump goes back to where it started; otherwise the main screen
// opens.
void Top::leave() {
  const auto& jump = NewHotelScene::getInstance().infoJump;
  if (jump && jump->from) return SystemJumpManager::jump(jump->from);
  Screens::open(FeatureKeys::MAIN);
}

double Top::titleRight() const { return titleBox_ ? x() + titleBox_->x() + titleBox_->width() : 0; }

}  // namespace newHotel
