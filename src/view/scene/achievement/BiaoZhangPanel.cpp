/*
 * Puts up one board at a time for the chosen node: the all board, a category's zigzag board, or
 * the portrait panel. addPanel clears what stands, has rowsOf cut the entries into rows, and hands
 * those to a page panel whose cells make an icon for each entry. Icons and boards share the entry
 * objects, so the flags that select and isUser write are seen wherever the entry is used. A tap
 * comes back from the icon through its cell to tapAll or tapAlone, which ask the wing to wear the
 * commendation or to show its rewards.
 */
#include "view/scene/achievement/BiaoZhangPanel.h"

#include <algorithm>

#include "core/GameManager.h"
#include "core/Lan.h"
#include "model/UserDataManager.h"
#include "platform/data/Strings.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"
#include "ui/alert/RAlert.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/movie/CMovieBigImagesTexiao.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/achievement/AchievementScene_Biaozhangtang.h"
#include "view/scene/achievement/PlayerPanel.h"

namespace biaozhangtang {
namespace {

constexpr uint32_t kWearQuestion = 41260, kNotCompletedText = 41262;
constexpr char kPictures[] = "assets/images/icon/achievement_icons/";
// Five icons take 4 * 135 + 130 = 670, which fits the 680 of a row.
constexpr double kIconPitch = AchievementIcon::kWidth + 5;
// A click after three or more pointer moves counts as a swipe and chooses nothing; two moves still
// pass as a tap.
constexpr int kMovesOfASwipe = 3;
constexpr PageLayout kAllLayout{1, 3, {680, 160}, {680, 500}}, kAloneLayout{1, 1, {720, 310}, {720, 320}};
constexpr double kAllWidth = 715, kAloneWidth = 720, kBoardTop = 110, kRewardRoom = 215;
// A name that its plate's width could hold on one line only below this size takes two lines of it, which stand on the
// plate's foot, below its picture.
constexpr double kSmallestName = 15;
constexpr Point kNameAt{4, 116};
constexpr double kPlateFoot = 146;

AchievementScene_Biaozhangtang& wing() { return AchievementScene_Biaozhangtang::getInstance(); }

}  // namespace

// ---- An icon.

void AchievementIcon::initPanel(const Ref<CBigImages>& sheet, const Entry& entry) {
  data_ = entry;
  addPicture({}, sheet, "bg_1");
  picture_ = addImage({15, 10}, "");
  light_ = addAt<CMovieBigImagesTexiao>({AchievementIcon::kWidth / 2, 60}, "achievnmentLight");
  light_->setBlendMode(BlendMode::Screen);
  light_->setMouseEnabled(false);
  select_ = addPicture({}, sheet, "select");
  use_ = addPicture({}, sheet, "use");
  select_->setVisible(false);
  // Comes last, since draw works on the picture, the mark and the light made above.
  draw();
}

void AchievementIcon::update(const Entry& entry) {
  data_ = entry;
  draw();
  select_->setVisible((*data_)["selectBoo"].toBool());
}

void AchievementIcon::draw() {
  const Value& entry = *data_;
  picture_->update(concat(kPictures, entry["other_award"].toString(), ".png"));
  // Every draw makes a new label, so the last one has to go or the names would pile up.
  if (name_) name_->removeFromParent();
  name_ = addLabel(
      kNameAt, escapeHtml(entry["name"].toString()),
      {.color = 0xABFF32, .size = 20, .width = kWidth - 8, .align = TextAlign::Center, .twoLinesBelow = kSmallestName});
  // Moves a two-line name up by its own height, so that its last line ends at the plate's foot
  // however tall the text came out.
  if (name_->numLines() > 1) name_->setY(kPlateFoot + TextField::kGutter - name_->height());
  use_->setVisible(entry["is_used"].toInt() == 1);
  const bool completed = entry["is_completed"].toInt() == 1;
  setAlpha(completed ? 1 : 0.5);
  light_->update(lit());
}

// rowsOf writes the board's node into the entry, so a waiting reward is lit on its category's
// board but not on the all board.
bool AchievementIcon::lit() const {
  const Value& entry = *data_;
  return entry["is_completed"].toInt() == 1 && entry["is_received"].toInt() == 0 && entry["node"].toInt() != kAllNode;
}

void AchievementIcon::select(bool chosen) {
  select_->setVisible(chosen);
  data_->set("selectBoo", chosen);
}

void AchievementIcon::isUser(bool used) {
  use_->setVisible(used);
  data_->set("is_used", used ? 1 : 0);
}

IconImg::IconImg(const Ref<Bitmap>& image) : RSprite(true) {
  addChild(image);
  // The right end lies on the origin, so the line turns about that end, and a scale of -1 flips it
  // over to the right side.
  image->setX(-image->width());
}

// ---- The rows.

void AllItem::render() {
  disposeChildren();
  // The old icons are disposed of, so the array must not go on handing them out through icons(); a
  // cell without data stays empty.
  iconArr.clear();
  if (isNull()) return;
  double x = 0;
  for (const Entry& entry : data()) {
    const auto icon = addAt<AchievementIcon>({x, 0});
    icon->initPanel(sheet_, entry);
    icon->on(Mouse::kClick, [this, raw = icon.get()] { onTap_(*raw); });
    iconArr.push_back(icon);
    x += kIconPitch;
  }
}

void AloneItem::render() {
  disposeChildren();
  iconArr.clear();
  if (isNull()) return;
  // Added before the icons, so that the lines run behind them.
  const auto lines = addAt<RSprite>({});
  double x = 0;
  for (const Entry& entry : data()) {
    const Value& e = *entry;
    // The running number goes on from row to row: the first row has 1, 3 and 5 high, the second,
    // with 6 to 10, has 6, 8 and 10 low.
    const bool lower = e["index"].toInt() % 2 == 0;
    const auto icon = addAt<AchievementIcon>({x, lower ? kLower : 0});
    icon->initPanel(sheet_, entry);
    icon->on(Mouse::kClick, [this, raw = icon.get()] { onTap_(*raw); });
    iconArr.push_back(icon);
    // Only the high icons draw lines, one down to each neighbour, since the neighbours of a low
    // icon are high and have drawn theirs.
    if (!lower) {
      const Point middle{x + AchievementIcon::kWidth / 2, 70};
      if (e["over"].toBool()) {
        const auto line = lines->addAt<IconImg>(middle, sheet_->getBitmap("line"));
        line->setRotation(45);
        line->setScaleX(-1);
      }
      if (e["line"].toBool()) {
        const auto line = lines->addAt<IconImg>(middle, sheet_->getBitmap("line"));
        line->setRotation(-45);
      }
    }
    x += kIconPitch;
  }
}

// ---- The host.

void BiaoZhangPanel::initPanel(const Ref<CBigImages>& sheet) { sheet_ = sheet; }

// Boards are thrown away and built anew for each node, while the portrait panel is only hidden and
// used again.
void BiaoZhangPanel::clear() {
  wing().hideReward();
  if (allRPageMovePanel) allRPageMovePanel->discard();
  if (aloneRPageMovePanel) aloneRPageMovePanel->discard();
  allRPageMovePanel = aloneRPageMovePanel = nullptr;
  if (playerPanel_) playerPanel_->setVisible(false);
}

// Moves count only while the pointer is down, and the stage is listened to because a swipe may
// leave the board. The release keeps the count, so the click that follows can still read it; the
// next press resets it.
void BiaoZhangPanel::guardPointer(RSprite& board) {
  board.on(Mouse::kDown, [this] {
    moves_ = 0;
    pressed_ = true;
  });
  board.listen(Stage::get(), Stage::kPointerMoved, [this] {
    if (pressed_) ++moves_;
  });
  board.listen(Stage::get(), Stage::kPointerReleased, [this] { pressed_ = false; });
}

void BiaoZhangPanel::addPanel(int node, const std::vector<Category>& categories) {
  clear();
  if (node == kAllNode) {
    const Category* all = categories.empty() ? nullptr : &categories.front();
    // Sorting goes before rowsOf, so that pages and running numbers follow the order shown.
    const std::vector<Row> rows = rowsOf(completedFirst(all ? all->info : std::vector<Entry>{}), kAllNode);
    allRPageMovePanel = addAt<RPageMovePanel<AllItem>>(
        {}, kAllLayout, [this] { return make<AllItem>(sheet_, [this](AchievementIcon& icon) { tapAll(icon); }); });
    allRPageMovePanel->setData(rows);
    guardPointer(*allRPageMovePanel);
    wing().checkXY(kAllWidth, -GameManager::offsetY + kBoardTop);
    return;
  }
  if (node == kPortraitNode) {
    // Built on the first visit only; later changes of the portrait reach it through showPortrait.
    if (!playerPanel_) {
      const Category* portraits = categoryOf(categories, kPortraitNode);
      playerPanel_ = add<PlayerPanel>();
      playerPanel_->initPanel(sheet_, std::atoi(UserDataManager::getInstance().iconID.c_str()),
                              portraits ? portraits->info : std::vector<Entry>{});
    } else {
      playerPanel_->centre();
    }
    playerPanel_->setVisible(true);
    return;
  }
  const Category* category = categoryOf(categories, node);
  const std::vector<Row> rows = rowsOf(category ? category->info : std::vector<Entry>{}, node);
  aloneRPageMovePanel = addAt<RPageMovePanel<AllItem>>(
      {}, kAloneLayout, [this] { return make<AloneItem>(sheet_, [this](AchievementIcon& icon) { tapAlone(icon); }); });
  aloneRPageMovePanel->setData(rows);
  guardPointer(*aloneRPageMovePanel);
  // Its page dots stay clear of the reward panel under it, on a low window too.
  const double room = GameManager::windowsHeight - kRewardRoom - kAloneLayout.viewport.height;
  wing().checkXY(kAloneWidth, -GameManager::offsetY + std::min(kBoardTop + 60, room));
  // A count left from an earlier swipe would make tapAlone ignore the opening choice of the first
  // icon.
  moves_ = 0;
  const auto all = icons();
  if (!all.empty()) tapAlone(*all.front());
}

std::vector<Ref<AchievementIcon>> BiaoZhangPanel::icons() const {
  std::vector<Ref<AchievementIcon>> all;
  const auto collect = [&](const auto& board) {
    if (!board) return;
    for (const auto& cell : board->getAllItem()) {
      // Only render fills iconArr, so a cell not drawn yet would otherwise add no icons.
      cell->renderOnce();
      all.insert(all.end(), cell->iconArr.begin(), cell->iconArr.end());
    }
  };
  collect(aloneRPageMovePanel ? aloneRPageMovePanel : allRPageMovePanel);
  return all;
}

void BiaoZhangPanel::tapAll(AchievementIcon& icon) {
  if (moves_ >= kMovesOfASwipe) return;
  for (const auto& other : icons()) other->select(other.get() == &icon);
  const Value& entry = *icon.data();
  if (entry["is_used"].toInt() == 1) return;
  if (entry["is_completed"].toInt() != 1) return RAlert::floatMsg(Lan::t(kNotCompletedText));
  // Holds the entry and not the icon, so the answer does not depend on the board still standing;
  // dispose empties it, and an OK then sends nothing.
  confirming_ = icon.data();
  RAlert::show(Lan::t(kWearQuestion, entry["name"].toString()), {.onOk = guard([this] {
                                                                   if (confirming_) wing().sendUseIcon(confirming_);
                                                                 }),
                                                                 .cancel = true});
}

void BiaoZhangPanel::tapAlone(AchievementIcon& icon) {
  if (moves_ >= kMovesOfASwipe) return;
  for (const auto& other : icons()) other->select(other.get() == &icon);
  wing().addreward(icon.data());
  markChosen();
}

// Moves the frame without a tap: the swipe count is not asked and the reward panel is not filled.
void BiaoZhangPanel::autoSelect(int achieveId) {
  for (const auto& icon : icons()) icon->select((*icon->data())["achieve_id"].toInt() == achieveId);
  markChosen();
}

// On a category's board the chosen commendation shows its rewards already, and its tap would change nothing; on the
// all board a tap on it asks again whether to wear it.
void BiaoZhangPanel::markChosen() {
  if (!aloneRPageMovePanel) return;
  for (const auto& icon : icons()) icon->setMouseEnabled(!(*icon->data())["selectBoo"].toBool(), InputOff::kChosen);
}

// The page is an entry's row, counted from 1. A category's board shows one row to a page, the all
// board three, so the row is rounded up: row 3 gives (3 + 2) / 3 = 1 and row 4 gives 2. A page of
// 0 turns nothing.
void BiaoZhangPanel::turnTo(int page) {
  if (aloneRPageMovePanel && page > 0)
    aloneRPageMovePanel->setPage(page);
  else if (allRPageMovePanel && page > 0)
    allRPageMovePanel->setPage((page + 2) / 3);
}

bool BiaoZhangPanel::refresh(const Entry& entry) {
  if (!allRPageMovePanel && !aloneRPageMovePanel) return false;
  bool shown = false;
  for (const auto& icon : icons()) {
    // Compares the pointers, so it takes the very object the board was built from; a copy with
    // equal values is not found.
    if (icon->data() == entry) {
      icon->update(entry);
      shown = true;
    } else if (allRPageMovePanel) {
      // Only one commendation is worn, so on the all board every other icon loses its mark and its
      // frame, even when the entry itself is not among them.
      icon->isUser(false);
      icon->select(false);
    }
  }
  return shown;
}

void BiaoZhangPanel::showPortrait(int portraitId) {
  if (playerPanel_) playerPanel_->showCurrent(portraitId);
}

void BiaoZhangPanel::dispose() {
  // Goes first, while the boards and the portrait panel can still be reached.
  clear();
  RSprite::dispose();
  playerPanel_ = nullptr;
  sheet_ = nullptr;
  confirming_ = nullptr;
}

}  // namespace biaozhangtang
