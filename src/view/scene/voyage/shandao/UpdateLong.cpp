/*
 * Draws the level gauge: a movie clip whose fill part is moved to match the experience, a plate
 * with the level, and a mark shown when the next level can be taken. setValue stores the numbers,
 * decides whether the gauge is full and redraws; the clip's complete event redraws from the same
 * stored numbers, so either may come first. A tap goes on to ShanDaoUI only while the gauge is
 * full.
 */
#include "view/scene/voyage/shandao/UpdateLong.h"

#include "core/Lan.h"
#include "model/UserDataManager.h"
#include "platform/data/Strings.h"
#include "platform/display/Bitmap.h"
#include "platform/display/HandCursor.h"
#include "platform/movie/MovieClip.h"
#include "server/PHPServer.h"
#include "ui/movie/PMovieTeXiao.h"
#include "ui/sheet/CBigImages.h"
#include "ui/tips/CTips.h"
#include "view/scene/voyage/shandao/ShanDaoRules.h"
#include "view/scene/voyage/shandao/ShanDaoUI.h"

namespace {

constexpr uint32_t kLevelWord = 37052, kExperience = 37051;
constexpr Point kClipAt{0, 0};
constexpr Point kLevelPlateAt{40, 196};
constexpr Point kLevelAt{40, 204};
constexpr double kLevelWidth = 170;
constexpr Point kLevelUpAt{30, 70};

}  // namespace

UpdateLong::UpdateLong() : RSprite(true) {
  const auto& sheet = ShanDaoUI::getInstance().bigImages();
  addPicture({}, sheet, "challs");
  clip_ = addAt<PMovieTeXiao>(kClipAt, kClip, 0, 0, 0, nullptr, true);
  listen(clip_, Events::kComplete, [this] { drawFill(); });
  addPicture(kLevelPlateAt, sheet, "商道等级BG");
  level_ = addLabel(kLevelAt, {}, {.color = 0xFFEA00, .size = 24, .width = kLevelWidth, .align = TextAlign::Center});
  levelUp_ = addPicture(kLevelUpAt, sheet, "点击升级");
  levelUp_->setVisible(false);
  on(Mouse::kClick, [this] { tapped(); });
}

void UpdateLong::setLv(int level) { level_->setHtml(concat(Lan::t(kLevelWord), level)); }

// The full state switches the mark, the hand cursor and the tip together. A full gauge loses its
// experience tip, so that a tap then means levelling up and nothing else.
void UpdateLong::setValue(int exp, int max) {
  exp_ = exp;
  max_ = max;
  const int filled = ShanDaoRules::percent(exp, max);
  full_ = filled >= 100;
  levelUp_->setVisible(full_);
  HandCursor::set(this, full_);
  if (full_) {
    CTips::delBinding(this);
  } else {
    CTips::bindingTxt(this, concat(Lan::t(kExperience), exp, "/", max));
  }
  drawFill();
}

void UpdateLong::drawFill() {
  const auto& movie = clip_ ? clip_->getMC() : nullptr;
  if (!movie) return;  // The clip takes the values once it has loaded.
  if (const auto fill = movie->childByName(kFillPart))
    fill->setY(ShanDaoRules::fillY(ShanDaoRules::percent(exp_, max_)));
}

void UpdateLong::tapped() {
  // full_ starts false, so a tap before the first setValue does nothing.
  if (!full_) return;
  ShanDaoUI::getInstance().levelUp();
}
