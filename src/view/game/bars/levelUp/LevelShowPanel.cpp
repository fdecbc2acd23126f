/*
 * Builds the level-up dialog once its pictures are loaded: a banner, a box of rewards if there are
 * some, and a box of new features or hints. Both boxes share addBox(), which puts a row into a
 * sideways scroller. As the row of hints can be both swiped and tapped, presses and moves on it
 * are counted, and follow() uses that count before it closes the dialog and jumps.
 */
#include "view/game/bars/levelUp/LevelShowPanel.h"

#include <algorithm>
#include <cmath>

#include "core/ColorManager.h"
#include "core/rtools/Colors.h"
#include "core/rtools/Format.h"
#include "model/tb/TbResourceManager.h"
#include "platform/display/Bitmap.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/award/AwardDropPanel.h"
#include "ui/button/PBmpButton.h"
#include "ui/digits/CBmpNumLoad.h"
#include "ui/grid9/PGrid9BasicPanel.h"
#include "ui/icon/ItemDropDataBox.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/movie/MovieBigImagesTexiao.h"
#include "ui/scroll/PScroll.h"
#include "ui/sheet/DialogSheet.h"
#include "view/game/bars/levelUp/LevelHints.h"
#include "view/game/systemJump/SystemJumpManager.h"

namespace {

constexpr int kDialogWidth = 930;
constexpr int kDialogHeight = 520;
constexpr double kBannerY = -35;
constexpr double kBoxX = 15;
constexpr double kBoxWidth = 900;
constexpr double kFirstBoxY = 90;
constexpr double kSecondBoxY = 245;
constexpr double kRewardBoxHeight = 140;
constexpr double kFeatureBoxHeight = 250;
constexpr Point kWellAt{112, 3};
constexpr double kRowX = 120;
constexpr Size kRowWindow{765, 216};
constexpr double kGap = 5;
constexpr int kRewardBoxKind = 5;
constexpr double kRewardTextX = 90;
constexpr double kCountInWanFrom = 100000;
// A finger seldom keeps quite still, so three moves still pass as a tap; the fourth makes it a
// swipe.
constexpr int kMostMovesInATap = 3;

// One cell of the features box.
class Icon : public RSprite {
 public:
  // A new feature gets a plain picture and a hint gets a button. The light is added last, and only
  // to cells with a caption, so hints chosen by level range, which have none, go without it.
  Icon(const LevelHint& hint, const Ref<CBigImages>& sheet) : RSprite(true) {
    if (hint.isNewFeature) {
      addPicture({}, sheet, "newBg");
    } else {
      add<PBmpButton>(sheet, "strongBg_");
    }
    addLabel({15, 140}, hint.caption,
             {.size = 22, .bold = true, .width = 130, .align = TextAlign::Center, .wrap = true});
    addImage({35, 30}, "assets/images/icon/module/" + hint.iconId + ".png");
    if (hint.caption.empty()) return;
    addChild(make<MovieBigImagesTexiao>("achievnmentLight", 10, 5, 0)->getRender())->setBlendMode(BlendMode::Screen);
  }
};

// Sets the rewards side by side, each cell starting where the measured width of the one before
// ends.
Ref<RSprite> makeRewardRow(const DropList& drops) {
  const auto row = make<RSprite>(true);
  double x = 0;
  for (const DropRecord& drop : drops) {
    const auto cell = row->addAt<RSprite>({x, 0}, true);
    const Ref<DropItem> reward = cell->add<ItemDropDataBox>(drop, 0, 0, kRewardBoxKind)->itemData();
    // A drop without item data still gets its cell and count, with an empty name in colour 1.
    const auto name = cell->addLabel({kRewardTextX, 5}, reward ? reward->name : "",
                                     {.color = RTools::getTFColor(reward ? reward->colors : 1), .bold = true});
    const std::string count = RTools::numToWan(drop.num, kCountInWanFrom);
    const auto digits = cell->addAt<CBmpNumLoad>({kRewardTextX, 50}, count);
    // The digits' own cells, where they are wider than 20 pixels a character: five of them ran into the next frame.
    const double countWidth = std::max(20.0 * utf16Length(count), digits->width());
    // The wider of name and count decides the step: a count 110 wide over a name 60 wide moves the
    // next cell on by 90 + 110 + 10 = 210.
    x += kRewardTextX + std::max(countWidth, name->textWidth()) + 2 * kGap;
  }
  return row;
}

}  // namespace

void LevelShowPanel::initPanel(int lev, const DropList& award) {
  // The award is captured by copy, because the pictures may finish loading after the caller's list
  // is gone.
  sheet_ = DialogSheet::open(*this, "assets/images/ui/levelShow/1", [this, lev, award] {
    addBanner(lev);
    if (!award.empty()) addBox(kFirstBoxY, kRewardBoxHeight, "awardImg", 30, makeRewardRow(award));
    // The level-up credits these without floating lines: the reward box is where the player is told of them.
    AwardDropPanel::announced(award);
    // Without rewards the features move up into the first box's place, from 245 to 90.
    addFeatureBox(award.empty() ? kFirstBoxY : kSecondBoxY, lev);
    dialog_ = PAlertPanel::showMyPanel("LevelShowPanel", this, kDialogWidth, kDialogHeight);
  });
}

// Centres the words on the ribbon and the banner on the dialog. The number's width varies with the
// level, so the second picture is placed after measuring it. Truncation keeps whole pixels: a
// banner 601 wide stands at 164, not 164.5.
void LevelShowPanel::addBanner(int level) {
  const auto banner = add<RSprite>();
  const auto ribbon = banner->addPicture({}, sheet_, "bg");
  const auto words = banner->add<RSprite>();
  const auto before = words->addPicture({}, sheet_, "txt_1");
  const auto number = words->addLabel({before->width() + kGap, 0}, concat(level),
                                      {.color = ColorManager::TXT_COLOR_RED_LIGHT, .size = 54, .bold = true});
  words->addPicture({number->x() + number->textWidth() + kGap, 0}, sheet_, "txt_2");
  words->setPosition(std::trunc((ribbon->width() - words->width()) / 2),
                     std::trunc((ribbon->height() - words->height()) / 2));
  banner->setPosition(std::trunc((kDialogWidth - banner->width()) / 2), kBannerY);
}

void LevelShowPanel::addBox(double y, double height, const std::string& label, double rowY, Ref<RSprite> row) {
  const auto box = addAt<RSprite>({kBoxX, y}, true);
  const auto addLayer = [&box](Point at, Size size, const std::string& name) {
    box->addAt<PGrid9BasicPanel>(at, size.width, size.height, Padding(10), "assets/images/img/" + name + ".png", name);
  };
  addLayer({}, {kBoxWidth, height}, "9air_1");
  // The inner layer starts right of the label and leaves 3 pixels at the other edges: 900 - 112 -
  // 3 = 785 wide, and 134 high in a box of 140.
  addLayer(kWellAt, {kBoxWidth - kWellAt.x - kWellAt.y, height - 2 * kWellAt.y}, "9air_2");
  box->addPicture({}, sheet_, label);
  box->add<PScroll>(kRowX, rowY, kRowWindow.width, kRowWindow.height, std::move(row), nullptr, PScroll::AUTO_LEFT,
                    PScroll::MOVE_LEFT_RIGHT);
}

void LevelShowPanel::addFeatureBox(double y, int level) {
  const auto hints = getOpenClock(TbResourceManager::getDictionary(TbResourceManager::TB_LEVEL_UP_STATUS), level);
  // With nothing to show the box is left out, and the dialog opens without it.
  if (hints.empty()) return;

  const auto row = make<RSprite>(true);
  // Each press starts a new count, so an earlier swipe does not spoil the next tap.
  listen(row, Mouse::kDown, [this] { movesSincePress_ = 0; });
  listen(row, Mouse::kMove, [this] { ++movesSincePress_; });
  double x = 0;
  for (const LevelHint& hint : hints) {
    const auto cell = row->addAt<Icon>({x, 0}, hint, sheet_);
    x += cell->width() + kGap;
    // New features carry an empty key and so take no tap. The key is copied, as the hints are gone
    // when this function returns.
    if (!hint.key.empty()) listen(cell, Mouse::kClick, [this, key = hint.key] { follow(key); });
  }
  // The first entry speaks for the whole row, since the two kinds are never mixed.
  addBox(y, kFeatureBoxHeight, hints.front().isNewFeature ? "newImg" : "strongImg", 20, row);
}

void LevelShowPanel::follow(const std::string& jumpWord) {
  if (movesSincePress_ > kMostMovesInATap) return;
  // Built before the dialog closes, because closing can take away the panel and the listener that
  // holds the jump word.
  const auto jump = make<InfoSystemJump>(jumpWord);
  // Emptying the member first means that a second tap finds no dialog and does not jump again. The
  // local reference keeps the dialog alive while it closes.
  if (const auto dialog = std::exchange(dialog_, nullptr).lock()) {
    dialog->forceClose();
    SystemJumpManager::jump(jump);
  }
}
