/*
 * Shows the standing of the alliances and the time left along the top of the battle. The
 * constructor places the headings, labels and glows, and update() fills them from the info panel,
 * at first and on each EVENT_UPDATE_ALLIANCE_LIST. Each place remembers the alliance it last
 * showed, so that its glow plays when another takes it. Between updates a single countdown drives
 * the clock through showTime().
 */
#include "view/scene/allianceBattle/bottom/ABTop.h"

#include "core/GameManager.h"
#include "core/rtools/Format.h"
#include "model/rtools/PlayerText.h"
#include "platform/text/TextField.h"
#include "ui/base/PCountdown.h"
#include "ui/digits/CBmpNumLoad.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/movie/MovieBigImages.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/allianceBattle/InfoABManager.h"

namespace {

constexpr char kBackground[] = "assets/images/img/scene_mask_top.png";
constexpr int kTimeStyle = 1;

// Left to right: the alliance's points, the three places and the time to the end, all on one line.
struct Heading {
  const char* region;
  double x;
};
constexpr Heading kHeadings[] = {
    {"我的同盟积分", 5}, {"第一名", 208}, {"第二名", 411}, {"第三名", 615}, {"距离结束", 820}};
constexpr double kHeadingY = 5;
constexpr double kNameX[] = {255, 460, 660}, kNameY = 5, kNameWidth = 140;
constexpr double kPlacePointsX[] = {300, 505, 710}, kPlacePointsY = 33;
constexpr Point kGlowAt[] = {{213, 15}, {415, 15}, {620, 15}};
constexpr Point kTimeAt{835, 35};
constexpr double kMyPointsCentre = 100, kMyPointsY = 33, kMyPointsWidth = 170;

const LabelStyle kMyPoints{.color = 0xFFEA00,
                           .size = 24,
                           .bold = true,
                           .width = kMyPointsWidth,
                           .align = TextAlign::Center,
                           .outline = GlowFilter{0x000000}};
const LabelStyle kName{.color = 0xFFF1D4, .size = 18, .width = kNameWidth, .outline = GlowFilter{0x000000}};
const LabelStyle kPlacePoints{.color = 0xFFEA00, .size = 20, .outline = GlowFilter{0x000000}};

}  // namespace

ABTop::ABTop(InfoABManager& manager, Ref<CBigImages> sheet, Ref<CBigImages> glow) : manager_(manager) {
  const double wide = GameManager::windowsWidth;
  add<PSwfBitmap>(kBackground, 0, 0, [wide](PSwfBitmap& shade) {
    if (shade.width() < wide) shade.setWidth(wide);
  });
  for (const Heading& heading : kHeadings) addPicture({heading.x, kHeadingY}, sheet, heading.region);
  myPoints_ = addLabel({kMyPointsCentre - kMyPointsWidth / 2, kMyPointsY}, "0", kMyPoints);
  for (int i = 0; i < kPlaces; ++i) {
    Place& place = places_[i];
    place.name = addLabel({kNameX[i], kNameY}, {}, kName);
    place.points = addLabel({kPlacePointsX[i], kPlacePointsY}, "0", kPlacePoints);
    // The callback of each glow hides all three, not just its own.
    place.glow = keep(
        make<MovieBigImages>(glow, "", kGlowAt[i].x, kGlowAt[i].y, 1, guard([this] { hideGlows(); }), false, false));
    addChild(place.glow->getRender());
  }
  hideGlows();
  time_ = addAt<CBmpNumLoad>(kTimeAt, "00:00", kTimeStyle);
  listen(manager_, InfoABManager::EVENT_UPDATE_ALLIANCE_LIST, [this] { update(); });
  update();
}

void ABTop::hideGlows() {
  for (Place& place : places_) place.glow->getRender()->setVisible(false);
}

// At zero or below the clock is blank instead of showing 00:00.
void ABTop::showTime(int seconds) { time_->update(seconds > 0 ? RTools::getSecToMin(seconds) : std::string()); }

void ABTop::update() {
  if (!manager_.infoPanel) return;
  const InfoABPanel& info = *manager_.infoPanel;
  const std::vector<const InfoABTopAlliance*> list = info.getAllianceList();
  // The player's alliance is looked up by its id and not among the three places, so its points
  // show whatever its position; without an entry they read 0.
  const InfoABTopAlliance* mine = info.alliance(info.my_info.alliance_id);
  myPoints_->setText(std::to_string(mine ? mine->battle_rank : 0));
  for (int i = 0; i < kPlaces; ++i) {
    Place& place = places_[i];
    // With two alliances in the list, the third place gets an empty name and 0 points.
    const InfoABTopAlliance* alliance = i < static_cast<int>(list.size()) ? list[i] : nullptr;
    place.name->setText(alliance ? alliance->alliance_name : std::string());
    place.points->setText(std::to_string(alliance ? alliance->battle_rank : 0));
    // An emptied place keeps its remembered id, so the same alliance coming back to it sets off no
    // glow.
    if (!alliance) continue;
    // If alliances 7 and 9 swap the first two places, both places glow. The first filling is left
    // out, because there the ids are new to the places without anyone having been overtaken.
    if (alliance->alliance_id != place.allianceId && !first_) {
      place.glow->getRender()->setVisible(true);
      place.glow->play();
    }
    place.allianceId = alliance->alliance_id;
  }
  // Later updates set the running countdown to the new time; a second one would write to the same
  // clock.
  if (countdown_) {
    countdown_->setTime(info.sec);
  } else {
    countdown_ = PCountdown::run(*this, info.sec, nullptr, Action(), [this](int left) { showTime(left); });
  }
  // Reached only after a filling from a real panel, so an update without one does not use up the
  // quiet first time.
  first_ = false;
}

void ABTop::dispose() {
  // The countdown is disposed of before time_ is released, because its tick writes to that clock.
  if (countdown_) countdown_->dispose();
  countdown_ = nullptr;
  myPoints_ = nullptr;
  time_ = nullptr;
  places_ = {};
  RSprite::dispose();
}
