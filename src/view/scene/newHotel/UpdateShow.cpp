/*
 * Draws a level notice: a row of stars, a title with the level's figure, and a bulleted line for
 * each text in the level's table row. The constructor counts those lines and open() sizes the
 * dialog by them, so the notice must be built before its dialog. The kind picks the header and
 * title pictures.
 */
#include "view/scene/newHotel/UpdateShow.h"

#include <algorithm>
#include <cmath>

#include "core/ConfigManager.h"
#include "model/rtools/Markup.h"
#include "model/tb/TbResourceManager.h"
#include "model/tb/inn/HotelLevelTb.h"
#include "platform/display/Bitmap.h"
#include "ui/alert/PAlertPanel.h"
#include "view/scene/newHotel/NewHotelScene.h"

namespace newHotel {

namespace {

constexpr double kWidth = 762;
constexpr double kStarGap = 42;
constexpr double kStarsY = 60;
constexpr double kTitleY = 110;
constexpr double kLinesY = 190;
constexpr double kLineGap = 50;
constexpr double kBulletX = 90;
constexpr double kFigureGap = 10;
constexpr double kKoreanFigureShift = 287;
constexpr int kBaseHeight = 230;
constexpr uint32_t kInk =
    0x530E06;  // Dark, on the notice's paper: the pale ink of dark plates could not be read there.
// As many stars as the notice's width holds; a higher level from a server draws no more.
constexpr int kMostStars = static_cast<int>(kWidth / kStarGap);

}  // namespace

void UpdateShow::open(int level, int kind) {
  const auto notice = make<UpdateShow>(level, kind);
  // The height grows with the text: three lines give 230 + 50 * 3 = 380.
  const auto dialog = PAlertPanel::showUIPanel(notice, static_cast<int>(kWidth),
                                               kBaseHeight + static_cast<int>(kLineGap) * notice->lines(),
                                               {.background = "img_guid9_2", .open = false});
  dialog->setTitle(NewHotelScene::getInstance().getB(kind == kLevelUp ? "img_levelUp_head" : "img_info_head"));
  NewHotelScene::getInstance().restBelowGuests(dialog);
  dialog->autoShow();
}

UpdateShow::UpdateShow(int level, int kind) {
  const NewHotelScene& scene = NewHotelScene::getInstance();
  // 762 / 42 cuts down to 18, so level 25 draws 18 stars while the figure still says 25.
  const int stars = std::min(level, kMostStars);
  const double starsWidth = stars > 0 ? (stars - 1) * kStarGap : 0;
  for (int i = 0; i < stars; ++i) {
    const auto star = addChild(scene.getB("big_star"));
    // The row is centred on the middle, 381: three stars span 84, so their centres fall at 339,
    // 381 and 423.
    star->setPosition(std::floor(kWidth / 2 - starsWidth / 2 + i * kStarGap - star->width() / 2), kStarsY);
  }
  const auto title = addChild(scene.getB(kind == kLevelUp ? "img_levelUp_title" : "img_info_title"));
  const auto figure = addChild(scene.getB(std::to_string(level)));
  const double pair = title->width() + kFigureGap + figure->width();
  title->setPosition(std::floor((kWidth - pair) / 2), kTitleY);
  double figureX = title->x() + title->width() + kFigureGap;
  // Moves the figure alone; the title keeps the place worked out for the pair.
  if (kind == kLevelUp && ConfigManager::areaLan == kAreaKorea) figureX -= kKoreanFigureShift;
  figure->setPosition(figureX, kTitleY + (title->height() - figure->height()) / 2);
  const auto row = getTb<HotelLevelTb>(level);
  // A level without a table row keeps its stars and title, and lines_ stays 0.
  if (!row) return;
  for (const std::string& line : row->stringList()) {
    // lines_ still holds the number of lines before this one, so the first stands at 190 and the
    // second at 240.
    const double y = kLinesY + lines_ * kLineGap;
    addChild(scene.getB("img_bullet", kBulletX, y));
    addLabel({kBulletX + 36, y - 2}, RTools::changeToHtmlTxt(line), {.color = kInk, .size = 24});
    ++lines_;
  }
}

}  // namespace newHotel
