/*
 * Runs two mirrored shelves through one set of Side routines, so the public left and right methods
 * differ mainly in the Side they pass. SSStart wires the sides, and the panes are built once the
 * background and then the atlas have loaded. A side then shows either its scroller of stacks or
 * its wheel, with showsWheel telling which: openDirect switches at once, openStack and backStep
 * through chained animations under the mouse lock. The wheel reports its selection to
 * SkillSealedScene, and carry takes a book across. Both sides share atlas_, selectIndex, the lock
 * and one flying book.
 */
#include "view/scene/skillSealed/SkillSealedScene3D.h"

#include <algorithm>
#include <cmath>

#include "core/GameManager.h"
#include "gpu/GpuStageStart.h"
#include "gpu/button/CButton3D.h"
#include "gpu/image/CImage3D.h"
#include "gpu/image/CImageTextture3D.h"
#include "gpu/list/Records.h"
#include "gpu/list/scroll/CRVScrollBar3D.h"
#include "gpu/texture/CTextureAtlas.h"
#include "gpu/texture/TextureCacheManager.h"
#include "model/tb/skill/SkillTb.h"
#include "platform/tween/Tween.h"
#include "view/scene/library/books/Book.h"
#include "view/scene/library/books/Library_Book_Panel.h"
#include "view/scene/library/books/Library_CMoveVerticalBaceItem.h"
#include "view/scene/library/books/SkillSealed_CMoveVertical3D.h"
#include "view/scene/library/books/TextureManage.h"
#include "view/scene/skillSealed/SkillSealedInfoPanel.h"
#include "view/scene/skillSealed/SkillSealedScene.h"

namespace {

constexpr char kBackground[] = "assets/images/ui/skillSealed/bg";
constexpr char kAtlas[] = "assets/images/ui/skillSealed/2";
constexpr double kPaneWidth = 214;
constexpr double kLeftPaneX = 5;
constexpr double kShelfTop = 100;
constexpr double kScrollerX = 26;
constexpr double kScrollerTop = 160;
constexpr double kScrollerWidth = 170;
constexpr double kScrollerShort = 70;
constexpr double kWheelX = 7;
constexpr Size kItem{161, 184};
constexpr int kNeighbours = 5;
constexpr int kTapTolerance = 20;
constexpr double kEmptyX = 20;
constexpr double kEmptyDrop = 30;
constexpr double kRise = 150;
constexpr auto kPause = 0.2s;
constexpr double kRightLanding = 250;
constexpr double kLeftLanding = 150;

double windowWidth() { return GameManager::windowsWidth; }
double windowHeight() { return GameManager::windowsHeight; }

// Qualities count from 1, one above the shelf's group number, because stackOf compares them with
// the color of a stack: group 0 gives 1, group 3 gives 4.
int qualityOf(const InfoSkillEntry& entry) { return Library_Book_Panel::groupOf(entry.colors) + 1; }

// Null when nothing is selected or the record is not an entry, as with the atlas record that
// makePane first gives the wheel.
Ref<InfoSkillEntry> selectedEntry(SkillSealed_CMoveVertical3D& wheel) {
  const auto item = wheel.selectItem();
  return item ? item->dataAs<InfoSkillEntry>() : nullptr;
}

Ref<Book> selectedBook(SkillSealed_CMoveVertical3D& wheel) {
  const auto item = wheel.selectItem().as<Library_CMoveVerticalBaceItem>();
  return item ? item->book() : nullptr;
}

// The pointer leads into the shelf's own array, so it must not be kept across a refill; the
// animations below hold the stack's sprite by Ref instead. Null when the shelf has no stack of
// that quality.
const Library_Book_Panel::Spr* stackOf(const Library_Book_Panel& shelf, int quality) {
  for (const auto& stack : shelf.book_Spr_Arr()) {
    if (stack.color == quality) return &stack;
  }
  return nullptr;
}

int indexOf(const SkillEntries& group, int skillId) {
  for (int i = 0; i < std::ssize(group); ++i) {
    if (group[i]->system_skill_id == skillId) return i;
  }
  return -1;
}

}  // namespace

void SkillSealedScene3D::SSStart() {
  // The sides point at the public Ref members, so both ways reach the same wheel, shelf and label.
  // The Refs are filled later, by makePane.
  left_ = {.sealed = false, .number = 1, .empty = &txt_1_Bg, .wheel = &cMoveVertical3D, .shelf = &library_Book_Panel};
  right_ = {
      .sealed = true, .number = 2, .empty = &txt_2_Bg, .wheel = &cMoveVertical3D_1, .shelf = &library_Book_Panel_1};
  left_.list = SkillSealedScene::getInstance().leftList();
  right_.list = SkillSealedScene::getInstance().rightList();
  TextureCacheManager::getInstance().creation(1024, 1024);
  add<CImage3D>(kBackground, 0, 0, [this](CImage3D& image) {
    // The larger ratio covers the window and lets the other dimension overflow: a 1000 by 600
    // picture in a 1280 by 720 window takes 1.28, not 1.2, and is drawn 768 high.
    image.setScale(std::max(windowWidth() / image.width(), windowHeight() / image.height()));
    atlas_ = CTextureAtlas::open(*this, kAtlas, [this] { build(); });
  })->setMouseEnabled(false);
}

void SkillSealedScene3D::build() {
  skillSealedInfoPanel = add<SkillSealedInfoPanel>();
  skillSealedInfoPanel->initPanel(atlas_);
  skillSealedInfoPanel->setPosition(std::floor((windowWidth() - SkillSealedInfoPanel::kSize.width) / 2),
                                    std::floor((windowHeight() - SkillSealedInfoPanel::kSize.height) / 2));
  makePane(left_);
  // The group is looked up through the shelf, so the pane has to be made first.
  if (!left_.list.empty()) moveScro(left_.list.front()->system_skill_id, true);
  makePane(right_);
  if (!right_.list.empty()) moveScro_1(right_.list.front()->system_skill_id, true);
}

void SkillSealedScene3D::makePane(Side& side) {
  const double paneX = side.number == 1 ? kLeftPaneX : windowWidth() - kPaneWidth;
  side.pane = addAt<CSprite3D>({paneX, 0});
  const auto shelfBg = side.pane->add<CImageTextture3D>(atlas_->texture("bg"));
  shelfBg->setY(kShelfTop);
  *side.empty = side.pane->add<CImageTextture3D>(atlas_->texture(side.number == 1 ? "txt_1" : "txt_2"));
  (*side.empty)->setPosition(kEmptyX, std::floor(windowHeight() / 2) + kEmptyDrop);
  (*side.empty)->setVisible(false);

  // The cast lets entries through and drops other records, such as the atlas record set just
  // below.
  const auto onChange = [number = side.number](AnyRecord record) {
    if (const auto entry = record.as<InfoSkillEntry>()) SkillSealedScene::getInstance().updateSkillBox(entry, number);
  };
  *side.wheel = side.pane->addAt<SkillSealed_CMoveVertical3D>(
      {kWheelX, std::floor((windowHeight() - kWheelHeight) / 2)}, classOf<Library_CMoveVerticalBaceItem>(),
      kWheelHeight, static_cast<int>(kItem.width), static_cast<int>(kItem.height), kNeighbours, 0, onChange);
  (*side.wheel)->setData(RecordList{AnyRecord(atlas_)}, 0);
  (*side.wheel)->playAnimation(CMoveVertical3D::Animation::StackAtOnce);
  (*side.wheel)->setVisible(false);
  (*side.wheel)->setMouseEvent(false);

  *side.shelf = make<Library_Book_Panel>(
      [this, &side](const SkillEntries& group, bool) { openStack(side, group, true); }, atlas_);
  (*side.shelf)->moveClickNum = kTapTolerance;
  (*side.shelf)->initPanle(side.list, side.sealed, true);
  // In a window 720 high the scroller is 490 high, from 160 to 650. The clip is measured from the
  // scroller's corner: it starts at -60 and is 550 high, so it runs from 100, the shelf's top, to
  // the same 650.
  const double scrollHeight = windowHeight() - kScrollerTop - kScrollerShort;
  // The stacks show from the shelf's top down to the bottom picture.
  const Rect clip{-kScrollerX + 5, kShelfTop - kScrollerTop, kPaneWidth - 10, scrollHeight + kScrollerTop - kShelfTop};
  side.scroller = side.pane->addChild(
      make<CRVScrollBar3D>(kScrollerX, kScrollerTop, kScrollerWidth, scrollHeight, *side.shelf, clip));
  side.scroller->update();
  followEmpty(side);

  // The button goes 8 below the wheel unless that would push it off the window. At height 720 the
  // wheel starts at 110 and the button at 618; at 600 a button 40 high would come at 558 but is
  // held at 556.
  const double belowWheel = (*side.wheel)->y() + kWheelHeight + 8;
  // The defaults stand for kind 0 and quality -1: the selected skill is cleared and no stack is
  // sought afterwards. The side is captured by reference, which relies on it being left_ or
  // right_, members of this object.
  side.back = side.pane->add<CButton3D>(atlas_->texture("moreBtn_1"), atlas_->texture("moreBtn_2"),
                                        atlas_->texture("moreBtn_2"),
                                        [this, &side] { side.number == 1 ? clickFun() : clickFun_1(); });
  side.back->setPosition(std::floor((kPaneWidth - side.back->width()) / 2),
                         std::min(belowWheel, windowHeight() - side.back->height() - 4));
  side.back->setVisible(false);
  side.bottom = side.pane->add<CImageTextture3D>(atlas_->texture(side.number == 1 ? "bg_2" : "bg_3"));
  side.bottom->setPosition(std::floor((kPaneWidth - side.bottom->width()) / 2), windowHeight() - side.bottom->height());
}

// Has to follow a change of the shelf's stacks, since the label takes its state from them here.
void SkillSealedScene3D::followEmpty(Side& side) {
  if (*side.empty && *side.shelf) (*side.empty)->setVisible((*side.shelf)->book_Spr_Arr().empty());
}

// The left list opens with the slide, the right one at once. Opening the left also sends a
// backStep to the right side, which folds its wheel if that is out.
void SkillSealedScene3D::setBookArr_1(const SkillEntries& list) { receive(left_, list, false); }

void SkillSealedScene3D::setBookArr_2(const SkillEntries& list) { receive(right_, list, true); }

void SkillSealedScene3D::receive(Side& side, const SkillEntries& list, bool direct) {
  // Stored before the shelf is checked: a list that arrives while the pictures still load is
  // picked up by makePane.
  side.list = list;
  if (!*side.shelf) return;
  (*side.shelf)->initPanle(list, side.sealed, true);
  side.scroller->update();
  if (!list.empty()) open(side, list.front()->system_skill_id, direct);
  followEmpty(side);
}

void SkillSealedScene3D::moveScro(int skillId, bool iddefault) { open(left_, skillId, iddefault); }
void SkillSealedScene3D::moveScro(const SkillEntries& group, bool) { openDirect(left_, group); }
void SkillSealedScene3D::moveScro_1(int skillId, bool iddefault) { open(right_, skillId, iddefault); }
void SkillSealedScene3D::moveScro_1(const SkillEntries& group, bool) { openDirect(right_, group); }

void SkillSealedScene3D::open(Side& side, int skillId, bool direct) {
  // A skill that is not on this shelf leaves the side as it is. The index is stored for openStack;
  // openDirect starts from the middle of the group.
  const auto found = (*side.shelf)->getBook(skillId);
  if (!found) return;
  if (direct) return openDirect(side, *found->group);
  selectIndex = found->index;
  openStack(side, *found->group, false);
}

// Writes to the entries themselves, which are shared by Ref. Both openers call it before setData,
// so the wheel receives entries already marked for its side.
void SkillSealedScene3D::mark(const Side& side, const SkillEntries& group) const {
  for (const auto& entry : group) {
    entry->isSealed = side.sealed;
    entry->textureAtls = atlas_;
  }
}

void SkillSealedScene3D::openDirect(Side& side, const SkillEntries& group) {
  // Nothing is left to spread, as when carry has taken the last book of a group. Kind 1 folds the
  // side without clearing the selected skill.
  if (group.empty()) {
    (*side.wheel)->setVisible(false);
    return backStep(side, 1, -1);
  }
  // A copy, since the group can be the shelf's own. The wheel starts on the middle entry: index 2
  // of 5, 2 of 4, 0 of 1.
  const SkillEntries list = group;
  mark(side, list);
  (*side.wheel)->setData(toRecordList(list), static_cast<int>(list.size()) / 2);
  (*side.wheel)->playAnimation(CMoveVertical3D::Animation::SpreadAtOnce);
  (*side.wheel)->setVisible(true);
  (*side.wheel)->setMouseEvent(true);
  side.showsWheel = true;
  parkScroller(side, false);
  side.back->setVisible(true);
  side.bottom->setVisible(false);
}

void SkillSealedScene3D::openStack(Side& side, const SkillEntries& group, bool tapped) {
  if (group.empty()) return;
  lock(true);
  const SkillEntries list = group;
  mark(side, list);
  SkillSealed_CMoveVertical3D& wheel = **side.wheel;
  // The index is shared by both sides and may still be -1 or come from a longer group: -1 gives 0,
  // and 7 in a group of 3 gives 2.
  wheel.setData(toRecordList(list), std::clamp(selectIndex, 0, static_cast<int>(list.size()) - 1));
  wheel.playAnimation(CMoveVertical3D::Animation::StackAtOnce);
  // The other side folds its wheel or, if its stacks are showing already, scrolls to the stack of
  // the same quality.
  backStep(other(side), 1, qualityOf(*list.front()));

  const auto entry = selectedEntry(wheel);
  const Library_Book_Panel::Spr* stack = entry ? stackOf(**side.shelf, qualityOf(*entry)) : nullptr;
  // After a tap the wheel opens on the book at the front of the stack, so that the swap from stack
  // to wheel keeps the same book in view. If that book is not in the group, index 0 serves.
  if (tapped && stack && stack->front && stack->front->data()) {
    selectIndex = std::max(0, indexOf(list, stack->front->data()->system_skill_id));
    wheel.setData(toRecordList(list), selectIndex);
    wheel.playAnimation(CMoveVertical3D::Animation::StackAtOnce);
  }
  if (!stack || !stack->front) return lock(false);
  wheel.setVisible(true);
  // Lines the stack up with the wheel's selected book. With the stack at 400 and the book at 250
  // the distance is 150, and the scroller's content goes up by 150 before the stack gives way to
  // the wheel.
  const double distance = stack->front->localToDesign({}).y - wheel.selectItem()->localToDesign({}).y;
  const Ref<CSprite3D> stackSprite = stack->sprite;
  side.scroller->setDisplayObjectY(side.scroller->getDisplayObjectY() - distance, true, [this, &side, stackSprite] {
    stackSprite->setVisible(false);
    // The wheel, still stacked, stands where the stack was while the scroller slides out. The
    // stack is made visible again once the scroller itself is hidden, ready for the way back.
    parkScroller(side, true, [this, &side, stackSprite] {
      stackSprite->setVisible(true);
      SkillSealed_CMoveVertical3D& shown = **side.wheel;
      shown.setMouseEvent(true);
      shown.playAnimation(CMoveVertical3D::Animation::Spread);
      side.showsWheel = true;
      lock(false);
      side.back->setVisible(true);
      side.bottom->setVisible(false);
      followEmpty(side);
    });
  });
}

void SkillSealedScene3D::clickFun(int kind, int quality) { backStep(left_, kind, quality); }

void SkillSealedScene3D::clickFun_1(int kind, int quality) { backStep(right_, kind, quality); }

void SkillSealedScene3D::backStep(Side& side, int kind, int quality) {
  if (!*side.wheel) return;
  SkillSealed_CMoveVertical3D& wheel = **side.wheel;
  // With the wheel already folded, a side whose wheel holds entries just scrolls to the stack of
  // the asked quality; kind plays no part.
  if (!side.showsWheel) {
    if (selectedEntry(wheel)) moveColorSameHandler(side, quality);
    return;
  }
  lock(true);
  if (kind == 0) SkillSealedScene::getInstance()._skillYD = nullptr;
  side.showsWheel = false;
  side.scroller->setVisible(true);
  side.back->setVisible(false);
  side.bottom->setVisible(true);
  wheel.setMouseEvent(false);

  const auto entry = selectedEntry(wheel);
  if (!entry) {
    wheel.setVisible(false);
    homeScroller(side, false);
    return lock(false);
  }
  const Library_Book_Panel::Spr* stack = stackOf(**side.shelf, qualityOf(*entry));
  if (!stack || !stack->front) {
    homeScroller(side, false);
    moveColorSameHandler(side, quality);
    return lock(false);
  }
  // The front book takes the wheel's selected entry, so the stack that replaces the folded wheel
  // shows the same book.
  stack->front->initPanle(entry, false, side.sealed);
  stack->front->addicon();
  const double distance = stack->front->localToDesign({}).y - wheel.selectItem()->localToDesign({}).y;
  const Ref<CSprite3D> stackSprite = stack->sprite;
  stackSprite->setVisible(false);
  // Moved without animation, for the scroller is still parked outside the window. It then slides
  // home with the hidden stack level with the wheel, and the two can be swapped in place.
  side.scroller->setDisplayObjectY(side.scroller->getDisplayObjectY() - distance);
  wheel.playAnimation(CMoveVertical3D::Animation::Stack);
  after(kSlideTime, [this, &side, stackSprite, quality] {
    homeScroller(side, true, [this, &side, stackSprite, quality] {
      stackSprite->setVisible(true);
      (*side.wheel)->setVisible(false);
      lock(false);
      followEmpty(side);
      if (moveColorSameHandler(side, quality) < 0) side.scroller->onMouseUp();
    });
  });
}

// Scrolls the side until its stack of this quality stands level with its wheel's selected book,
// which serves as the measure even while the wheel is hidden. A book at 250 and a stack at 400
// give -150, so the content goes up by 150. Without a stack or a book it moves nothing and returns
// -1.
double SkillSealedScene3D::moveColorSameHandler(Side& side, int quality) {
  const Library_Book_Panel::Spr* stack = quality >= 0 ? stackOf(**side.shelf, quality) : nullptr;
  const auto book = selectedBook(**side.wheel);
  if (!stack || !stack->front || !book) return -1;
  const double distance = book->localToDesign({}).y - stack->front->localToDesign({}).y;
  lock(true);
  side.scroller->setDisplayObjectY(side.scroller->getDisplayObjectY() + distance, true, [this] { lock(false); });
  return distance;
}

void SkillSealedScene3D::parkScroller(Side& side, bool slide, std::function<void()> done) {
  // In the pane's coordinates, hence the pane's x taken off. On the left, -170 - 10 - 5 = -185
  // leaves the scroller's right edge 10 outside the window; on the right the window's width
  // cancels out and gives 424.
  const double parked = side.number == 1 ? -kScrollerWidth - 10 - side.pane->x() : windowWidth() + 210 - side.pane->x();
  const auto finish = [&side, done = std::move(done)] {
    side.scroller->setVisible(false);
    if (done) done();
  };
  if (!slide) {
    side.scroller->setX(parked);
    return finish();
  }
  tween(side.scroller, kSlideTime, {.x = parked}, {.onComplete = finish});
}

void SkillSealedScene3D::homeScroller(Side& side, bool slide, std::function<void()> done) {
  // Parking ends by hiding the scroller, so it has to show again before it slides.
  side.scroller->setVisible(true);
  if (!slide) {
    side.scroller->setX(kScrollerX);
    if (done) done();
    return;
  }
  tween(side.scroller, kSlideTime, {.x = kScrollerX}, {.onComplete = [done = std::move(done)] {
          if (done) done();
        }});
}

void SkillSealedScene3D::showInInfoPanel(const Ref<InfoSkillEntry>& entry, int side) {
  if (skillSealedInfoPanel && entry) skillSealedInfoPanel->updateSkillBox(entry, side);
}

void SkillSealedScene3D::carry(const Ref<SkillTb>& record, bool seal) {
  Side& from = seal ? left_ : right_;
  Side& to = seal ? right_ : left_;
  // Read before openDirect refills the wheel. The flight starts where the book stood, or from the
  // middle of the window if the wheel has no book selected.
  const auto book = selectedBook(**from.wheel);
  const Point start = book ? book->localToDesign({}) : Point(windowWidth() / 2, windowHeight() / 2);
  const auto [taken, group] = (*from.shelf)->addItem(record, false);
  if (!taken || !group) return;
  // Copied, as the shelf is refilled before the last use of this list below.
  const SkillEntries remaining = *group;
  openDirect(from, remaining);
  (*from.shelf)->initPanle({}, from.sealed, false);
  from.scroller->update();
  followEmpty(from);
  move(taken, seal ? "right" : "left", start, seal,
       [this, &to, &from, record, entry = taken, emptied = remaining.empty()] {
         // The other shelf gets the book at the end of the flight, so it does not show in two
         // places. If the group it left is now empty, no skill stays selected.
         const auto [landed, landedGroup] = (*to.shelf)->addItem(record, true, entry);
         (*to.shelf)->initPanle(landedGroup ? *landedGroup : SkillEntries{}, to.sealed, false);
         to.scroller->update();
         if (emptied) SkillSealedScene::getInstance()._skillYD = nullptr;
         followEmpty(to);
         followEmpty(from);
       });
}

void SkillSealedScene3D::move(const Ref<InfoSkillEntry>& data, const std::string& endType, Point point, bool isSealed,
                              std::function<void()> backFun) {
  // Held until the landing, since one flying_ serves both directions and a second flight would
  // take it over midway.
  lock(true);
  if (!flying_) {
    flying_ = add<Book>(atlas_);
    flying_->setMouseEnabled(false);
    flying_->isNew = false;
  }
  addChild(flying_);  // On top.
  flying_->setVisible(true);
  flying_->initPanle(data, false, isSealed);
  flying_->addicon();
  flying_->setPosition(point);
  // The landing fades the book to 0, and the same Book is used for the next flight.
  flying_->setAlpha(1);
  // In a window 1280 wide the book lands at 1030 or 150. It rises 150 on its way to the middle,
  // waits 0.2s, then sinks to its starting height while it fades, 1.2s in total.
  const double landingX = endType == "right" ? windowWidth() - kRightLanding : kLeftLanding;
  tween(flying_, kSlideTime, {.x = std::floor((windowWidth() - Book::kWidth) / 2), .y = point.y - kRise},
        {.ease = Ease::CircOut, .onComplete = [this, landingX, point, backFun = std::move(backFun)] {
           tween(flying_, kSlideTime, {.x = landingX, .y = point.y, .alpha = 0},
                 {.delay = kPause, .ease = Ease::CircOut, .onComplete = [this, backFun] {
                    flying_->setVisible(false);
                    lock(false);
                    if (backFun) backFun();
                  }});
         }});
}

void SkillSealedScene3D::dispose() {
  setMouseChildren(true);
  TextureManage::dispose();
  CSprite3D::dispose();
  atlas_.reset();
  cMoveVertical3D.reset();
  cMoveVertical3D_1.reset();
  library_Book_Panel.reset();
  library_Book_Panel_1.reset();
  txt_1_Bg.reset();
  txt_2_Bg.reset();
  skillSealedInfoPanel.reset();
  flying_.reset();
  // Drops the panes, the lists and the pointers to the members above; SSStart has to wire the
  // sides again before they are used.
  left_ = {};
  right_ = {};
  selectIndex = -1;
}
