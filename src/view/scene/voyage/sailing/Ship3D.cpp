/*
 * Assembles a ship in two stages. The constructor finds the picture number for the level, starts
 * loading the hull and, given an animation sheet, adds the wake and flags that the look table
 * lists for that picture. When the hull has loaded, hullLoaded uses its measured size to place
 * hull and label and to start the bobbing. Flags sit in hullBox_ and move with the hull, while the
 * wake and the label are outside it and stay still.
 */
#include "view/scene/voyage/sailing/Ship3D.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/rtools/Format.h"
#include "gpu/image/CImage3D.h"
#include "gpu/movie/Movie3D.h"
#include "gpu/texture/IMovie3D.h"
#include "model/tb/TbResourceManager.h"
#include "model/tb/voyage/VoyageBoatLevelTb.h"
#include "platform/data/Strings.h"
#include "platform/tween/Tween.h"
#include "view/scene/voyage/sailing/ShipName3D.h"

namespace {

constexpr char kSmallWake[] = "一级船的浪花", kMiddleWake[] = "二级船的浪花", kLargeWake[] = "三级船的浪花";
constexpr char kSmallMoored[] = "一级驳船浪花", kMiddleMoored[] = "二级驳船浪花", kLargeMoored[] = "三级驳船浪花";
// The wakes and flags of each ship picture: grade by grade, the wake grows and the flags multiply.
struct IconLook {
  // The pictures that share this look; a row for a single picture names it twice, as {4, 4}, so
  // that no filler 0 can match a lookup.
  std::array<int, 2> icons;
  const char* wakeUnderWay;
  Point wakeUnderWayAt;
  const char* wakeInPort;
  Point wakeInPortAt;
  std::array<Point, 3> flags;
  // How many entries of flags count; the rest are filler at {0, 0} and must not be drawn.
  size_t flagCount;
};

// Places are measured from the bottom centre of the hull, so a negative y lies above the waterline
// end of the picture.
constexpr IconLook kLooks[] = {
    {{1, 1}, kSmallWake, {-174, -27}, kSmallMoored, {-96, -22}, {}, 0},
    {{2, 3}, kSmallWake, {-171, -28}, kSmallMoored, {-96, -22}, {{{7, -145}}}, 1},
    {{4, 4}, kSmallWake, {-170, -31}, kSmallMoored, {-96, -22}, {{{-7, -191}, {-62, -170}}}, 2},
    {{5, 5}, kMiddleWake, {-240, -41}, kMiddleMoored, {-112, -31}, {{{-12, -224}, {-72, -199}}}, 2},
    {{6, 6}, kMiddleWake, {-240, -41}, kMiddleMoored, {-112, -31}, {{{-8, -224}, {-72, -199}}}, 2},
    {{7, 7}, kMiddleWake, {-240, -41}, kMiddleMoored, {-112, -31}, {{{-21, -252}, {28, -188}, {-72, -174}}}, 3},
    {{8, 9}, kLargeWake, {-350, -56}, kLargeMoored, {-195, -41}, {{{-24, -306}, {36, -231}, {-87, -212}}}, 3},
    {{10, 11}, kLargeWake, {-300, -56}, kLargeMoored, {-145, -41}, {}, 0},
};

constexpr double kLabelAboveHull = 30;
constexpr double kBobShare = 0.03;
constexpr double kBobSecondsPer320 = 3;
// Finite but long: at 3 seconds a sweep, the bobbing goes on for more than eight hours.
constexpr int kBobRepeats = 10001;

}  // namespace

// Picture 3, for instance, matches the second row: the small wakes and one flag. A number in no
// row gives empty names and no flags, which the constructor takes as nothing to add.
Ship3D::Look Ship3D::lookOf(int icon) {
  const auto found = std::ranges::find_if(
      kLooks, [icon](const IconLook& each) { return std::ranges::find(each.icons, icon) != std::end(each.icons); });
  if (found == std::end(kLooks)) return {};
  return {found->wakeUnderWay, found->wakeUnderWayAt, found->wakeInPort, found->wakeInPortAt,
          std::vector<Point>(found->flags.begin(), found->flags.begin() + found->flagCount)};
}

// The wake holder is added last, so the wake is drawn over the hull's foot and the label.
Ship3D::Ship3D(int level, std::string name, int ownerLevel, bool underWay, Ref<IMovie3D> animationSheet) {
  hullBox_ = add<CSprite3D>();
  name_ = add<ShipName3D>(name, ownerLevel);
  wakeHolder_ = add<CSprite3D>(false);
  const auto row = TbResourceManager::getTb<VoyageBoatLevelTb>(level);
  if (!row) return;  // No picture to draw: the label alone.
  hull_ = hullBox_->add<CImage3D>(concat("assets/images/ui/voyage/common/ship/", row->icon, ".png"), 0, 0,
                                  [this](CImage3D& hull) { hullLoaded(hull); });
  // Without a sheet the ship is the hull and its label, with no wake or flags.
  if (!animationSheet) return;
  const Look look = lookOf(row->icon);
  const std::string& wake = underWay ? look.wakeUnderWay : look.wakeInPort;
  if (!wake.empty()) {
    const Point at = underWay ? look.wakeUnderWayAt : look.wakeInPortAt;
    wake_ = wakeHolder_->add<Movie3D>(animationSheet, kFps, at.x, at.y);
    wake_->play(wake);
  }
  for (const Point at : look.flags) {
    const auto flag = hullBox_->add<Movie3D>(animationSheet, kFps, at.x, at.y);
    flag->play(kFlag);
    flags_.push_back(flag);
  }
}

double Ship3D::labelWidth() const { return name_->width(); }

// Empty also while the wake has no type name yet, so the optional is never read unset.
std::string Ship3D::wakePrefix() const { return wake_ && wake_->typeName() ? *wake_->typeName() : ""; }

void Ship3D::hullLoaded(CImage3D& hull) {
  // Ends an earlier bob before a new one starts; with the reset of y below, the movement begins
  // from rest and two tweens never pull at the same box.
  Tween::kill(hullBox_);
  const double height = hull.height();
  // Floored to whole pixels: a hull 301 wide and 200 high goes to -150, -200, and its label's top
  // to -230.
  hull.setPosition(-std::floor(hull.width() / 2), -height);
  name_->setPosition(-std::floor(name_->width() / 2), -height - kLabelAboveHull);
  hullBox_->setY(0);
  // Taller ships bob further and slower: 320 pixels give 9.6 pixels in 3 s, 160 give 4.8 in 1.5 s.
  // The random delay of up to a second keeps ships from moving in step.
  tween(hullBox_, Duration(kBobSecondsPer320 * height / 320 * 1000), {.y = height * kBobShare},
        {.delay = Duration(RTools::random(0, 1000)), .ease = Ease::QuadInOut, .repeat = kBobRepeats, .yoyo = true});
}

void Ship3D::dispose() {
  CSprite3D::dispose();
  hullBox_ = nullptr;
  hull_ = nullptr;
  name_ = nullptr;
  wakeHolder_ = nullptr;
  wake_ = nullptr;
  flags_.clear();
}
