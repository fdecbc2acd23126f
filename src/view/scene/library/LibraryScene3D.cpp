/*
 * Draws the library on the GPU layer in two stages. SSStart puts up the background and opens the
 * atlas, and build makes the ring, wheel, shelf and buttons once the atlas is ready. Until then
 * the level, percent and store list are only recorded, and build applies them. A store list goes
 * through split the first time and merge later. The front entries go to the wheel through
 * moveScro, and the rest go to the shelf. Tapping a shelf stack loads its group into the wheel
 * while the shelf slides away.
 */
#include "view/scene/library/LibraryScene3D.h"

#include <algorithm>

#include "core/GameManager.h"
#include "gpu/GpuStageStart.h"
#include "gpu/button/CButton3D.h"
#include "gpu/image/CImage3D.h"
#include "gpu/image/CImageTextture3D.h"
#include "gpu/list/scroll/CRVScrollBar3D.h"
#include "gpu/movie/CSequenceMap.h"
#include "gpu/texture/CTextureAtlas.h"
#include "gpu/texture/TextureCacheManager.h"
#include "model/skill/InfoSkillLevelUp.h"
#include "model/tb/TbResourceManager.h"
#include "model/tb/skill/SkillTb.h"
#include "platform/data/Strings.h"
#include "platform/texture/TextureAtlas.h"
#include "platform/tween/Tween.h"
#include "view/scene/library/LibraryScene.h"
#include "view/scene/library/books/Book.h"
#include "view/scene/library/books/LibrarySkillUpgrade.h"
#include "view/scene/library/books/Library_Book_Panel.h"
#include "view/scene/library/books/Library_CMoveVerticalBaceItem.h"
#include "view/scene/library/books/SkillSealed_CMoveVertical3D.h"
#include "view/scene/library/books/TextureManage.h"

namespace {

constexpr char kBackground[] = "assets/images/ui/library/bg";
constexpr char kAtlas[] = "assets/images/ui/library/2";
constexpr Size kLeftPanel{230, 600};
constexpr double kLeftPanelX = 16;
constexpr double kPanelTop = 76;
// Height kept free under the left panel when build works out its scale.
constexpr double kButtonRoom = 66;
constexpr Point kWheelAt{15, 31};
constexpr int kWheelHeight = 538;
constexpr Size kItem{161, 184};
constexpr int kNeighbours = 5;
constexpr double kShelfGap = 12;
constexpr double kShelfWidth = 200;
constexpr double kMoreButtonDrop = 8;
constexpr double kInfoPanelWidth = 340;
constexpr auto kSlideTime = 0.5s;

// Gives -1 for an absent entry, so callers must test the result before using it as an index.
int indexIn(const SkillEntries& list, const Ref<InfoSkillEntry>& entry) {
  const auto found = std::ranges::find(list, entry);
  return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

// A skill without a table record gives 0, which merge treats as matching nothing, so two unknown
// skills are not taken for one.
int nodeOf(const InfoSkillEntry& entry) {
  const auto record = getTb<SkillTb>(entry.skillId());
  return record ? record->node : 0;
}

}  // namespace

Ref<LibraryScene3D> LibraryScene3D::current() { return GpuStageStart::getChild<LibraryScene3D>(); }

void LibraryScene3D::SSStart() {
  TextureCacheManager::getInstance().creation(1024, 1024);
  // The ring is made here but joins the stage in build. The setters test sequence_, not ring_, to
  // learn whether there is anything to draw on.
  ring_ = make<CSprite3D>(false);
  add<CImage3D>(
      kBackground, 0, 0,
      [](CImage3D& image) {
        // The larger of the two ratios makes the picture cover the window, cutting off what
        // overhangs. A 1000 by 500 picture in a 1200 by 800 window gets max(1.2, 1.6) = 1.6 and
        // becomes 1600 by 800.
        image.setScale(
            std::max(GameManager::windowsWidth / image.width(), GameManager::windowsHeight / image.height()));
      },
      BlendMode::None)
      ->setMouseEnabled(false);
  atlas_ = CTextureAtlas::open(*this, kAtlas, [this] { build(); });
}

// Runs as the atlas callback. The order matters: the ring's place depends on the left panel's
// scaled width, the shelf starts from the same edge, and firstSelection needs the wheel, shelf,
// button and footer to exist.
void LibraryScene3D::build() {
  const double stageWidth = GameManager::stageWidth, stageHeight = GameManager::stageHeight;
  // The ring, with its badge and the effects on its centre picture.
  sequence_ = ring_->add<CSequenceMap>(false);
  sequence_->addCTextureAtlas(atlas_, "yuan0");
  const auto centre = ring_->add<CImageTextture3D>(atlas_->texture("circlBit"));
  const Size ringSize = atlas_->texture(atlas_->textureAtls()->names("yuan0").front())->size();
  centre->setPosition((ringSize.width - centre->width()) / 2, (ringSize.height - centre->height()) / 2);
  // Both values may have been set before the atlas was ready. The percent is applied as a jump to
  // its frame, so an animation asked for earlier is not played.
  if (pendingLevel_ > 0) addSkillLevel(pendingLevel_);
  if (pendingPercent_ >= 0) sequence_->gotoAndStop(SkillProgress::ringFrame(pendingPercent_, true));

  // The left panel with the wheel of front books.
  // Below the title, and smaller where the screen is short, leaving room for the more-books button.
  const double panelScale = std::min(1.0, (stageHeight - kPanelTop - kButtonRoom) / kLeftPanel.height);
  // On a stage 642 high the scale is (642 - 76 - 66) / 600, about 0.83, so the panel is 500 high.
  // Centring would give 71, which is above kPanelTop, so it stands at 76 and ends at 576.
  leftPanel_ = addAt<CSprite3D>(
      {kLeftPanelX, std::max(kPanelTop, std::floor((stageHeight - kLeftPanel.height * panelScale) / 2))});
  leftPanel_->setScale(panelScale);
  leftPanel_->add<CImageTextture3D>(atlas_->texture("bg"));
  // The wheel stays hidden and deaf to the mouse until moveScro or stackTapped gives it data. Its
  // callback passes the chosen entry to the classic scene and ignores a record of another type.
  cMoveVertical3D = leftPanel_->addAt<SkillSealed_CMoveVertical3D>(
      kWheelAt, classOf<Library_CMoveVerticalBaceItem>(), kWheelHeight, static_cast<int>(kItem.width),
      static_cast<int>(kItem.height), kNeighbours, 0, [](AnyRecord record) {
        if (const auto entry = record.as<InfoSkillEntry>()) LibraryScene::getInstance().selectedItemBox_1(entry);
      });
  cMoveVertical3D->setVisible(false);
  cMoveVertical3D->setMouseEvent(false);

  // The ring stands in the middle of what the two panels leave free.
  const double freeLeft = leftPanel_->x() + kLeftPanel.width * panelScale;
  const double freeRight = stageWidth - kInfoPanelWidth;
  addChild(ring_);
  ring_->setPosition(std::floor(freeLeft + (freeRight - freeLeft - ringSize.width) / 2),
                     std::floor((stageHeight - ringSize.height) / 2) - 60);
  // The classic scene is told the ring's rectangle in stage units, so this has to follow the
  // positioning of the ring.
  LibraryScene::getInstance().changexiulianBotXY({ring_->x(), ring_->y(), ringSize.width, ringSize.height});

  // The shelf of the other books beside the left panel.
  library_Book_Panel =
      make<Library_Book_Panel>([this](const SkillEntries& group, bool) { stackTapped(group); }, atlas_);
  // Lets a finger drift up to this far between press and release and still open a stack. A longer
  // move counts as scrolling the shelf.
  library_Book_Panel->moveClickNum = kShelfTapTolerance;
  shelfHome_ = freeLeft + kShelfGap;
  shelfScroll_ =
      addChild(make<CRVScrollBar3D>(shelfHome_, leftPanel_->y(), kShelfWidth, kLeftPanel.height, library_Book_Panel));
  library_Book_Panel->initPanle(arr_);
  shelfScroll_->update();

  const double belowPanel = leftPanel_->y() + kLeftPanel.height * panelScale + kMoreButtonDrop;
  // The action reads skillArr when the button is pressed, so the chooser gets the list as it
  // stands then and not as it was at build time.
  moreButton_ =
      addChild(make<CButton3D>(atlas_->texture("moreBtn_1"), atlas_->texture("moreBtn_2"), atlas_->texture("moreBtn_2"),
                               [this] { LibraryScene::getInstance().showSelectSkillPanel(skillArr); }));
  moreButton_->setPosition(std::floor(leftPanel_->x() + (kLeftPanel.width * panelScale - moreButton_->width()) / 2),
                           std::min(belowPanel, stageHeight - moreButton_->height() - 4));
  moreButton_->setVisible(false);
  // The footer takes the button's place. The two are shown in turn: the footer while the shelf is
  // open, the button once the wheel holds books.
  footer_ = add<CImageTextture3D>(atlas_->texture("bg_2"));
  footer_->setPosition(std::floor(leftPanel_->x() + (kLeftPanel.width * panelScale - footer_->width()) / 2),
                       moreButton_->y());

  if (!hasList_) {
    // The classic scene may hold a list that arrived before this layer did. addMoveVertical3Ddata
    // already makes the first selection, because the shelf exists by now, so this path returns
    // before the call below would repeat it.
    if (const SkillEntries waiting = LibraryScene::getInstance().takeWaitingStore(); !waiting.empty()) {
      return addMoveVertical3Ddata(waiting), placeEffects(ringSize);
    }
  }
  if (hasList_) firstSelection();
  placeEffects(ringSize);
}

// Called last in build so that the effects lie above everything added before. The effects layer is
// a single shared object and is put on the ring's centre, from which its own offsets are measured.
void LibraryScene3D::placeEffects(Size ringSize) {
  LibrarySkillUpgrade& effects = LibrarySkillUpgrade::getInstance();
  effects.setPosition(ring_->x() + ringSize.width / 2, ring_->y() + ringSize.height / 2);
  addChild(effects);
}

// Dropping the references after the base class has disposed the children makes isBuilt false
// again. From then on start, addSkillLevel and addMoveVertical3Ddata only record what they are
// given, and moveScro does nothing. The pending values go back to -1, so the next build starts
// without a level or percent.
void LibraryScene3D::dispose() {
  TextureManage::dispose();
  arr_.clear();
  if (sequence_) sequence_->dispose();
  atlas_.reset();
  CSprite3D::dispose();
  cMoveVertical3D.reset();
  library_Book_Panel.reset();
  ring_.reset();
  sequence_.reset();
  badge_.reset();
  leftPanel_.reset();
  shelfScroll_.reset();
  moreButton_.reset();
  footer_.reset();
  playerArr.clear();
  showArr.clear();
  skillArr.clear();
  hasList_ = false;
  pendingLevel_ = -1;
  pendingPercent_ = -1;
}

// Both output lists are expected to be ready for filling: playerArr is appended to and skillArr is
// replaced. With A, B, C, D in order and only B and D having a user_npc_id above 0, playerArr
// becomes D, B and is then topped up from the front with A, C, leaving skillArr empty. More than
// kFrontBooks disciples' skills all stay in front, as only the topping up stops at that number.
void LibraryScene3D::split(SkillEntries list, SkillEntries& playerArr, SkillEntries& skillArr) {
  // The disciples' skills come first, walked from the end, so they stand in the reverse of the sorted order.
  for (int i = static_cast<int>(list.size()) - 1; i >= 0; --i) {
    if (list[i]->user_npc_id > 0) {
      playerArr.push_back(list[i]);
      list.erase(list.begin() + i);
    }
  }
  if (playerArr.empty() && !list.empty()) {
    playerArr.push_back(list.front());
    list.erase(list.begin());
  }
  while (std::ssize(playerArr) < kFrontBooks && !list.empty()) {
    playerArr.push_back(list.front());
    list.erase(list.begin());
  }
  skillArr = std::move(list);
}

// firstSplit is the index of the first entry that may be sent back; addShow passes the size of
// playerArr to protect the original front books. With 6 of those and 10 shown, picking one moves
// showArr[6] to the end of skillArr and puts the new one last, so the count stays 10.
void LibraryScene3D::pick(const Ref<InfoSkillEntry>& entry, SkillEntries& showArr, SkillEntries& skillArr,
                          int firstSplit) {
  if (std::ssize(showArr) >= kFrontLimit && firstSplit < std::ssize(showArr)) {
    skillArr.push_back(showArr[firstSplit]);
    showArr.erase(showArr.begin() + firstSplit);
  }
  showArr.push_back(entry);
  // The picked entry normally comes from skillArr and has to leave it, or it would be offered
  // again while standing in front.
  if (const int at = indexIn(skillArr, entry); at >= 0) skillArr.erase(skillArr.begin() + at);
}

void LibraryScene3D::merge(const SkillEntries& list, SkillEntries& showArr, SkillEntries& skillArr) {
  // A skill is the same skill at any level: match its node, and take the newer figures into the old object, which
  // the books and the chooser hold.
  const auto take = [](InfoSkillEntry& held, const InfoSkillEntry& fresh) {
    held.id = fresh.id;
    held.system_skill_id = fresh.system_skill_id;
    held.level = fresh.level;
    held.colors = fresh.colors;
    held.position = fresh.position;
    held.user_npc_id = fresh.user_npc_id;
    held.is_new = fresh.is_new;
    held.is_max_level = fresh.is_max_level;
  };
  // Marks the new entries already claimed. Each can refresh one held entry at most, and those left
  // unclaimed at the end are the new skills.
  std::vector<bool> kept(list.size());
  const auto update = [&](SkillEntries& held) {
    std::erase_if(held, [&](const Ref<InfoSkillEntry>& entry) {
      const int node = nodeOf(*entry);
      for (size_t i = 0; i < list.size(); ++i) {
        if (kept[i]) continue;
        // The node test catches a skill whose id changed with its level. A held entry with node 7
        // takes the figures of a fresh one with node 7 even though their skill ids differ.
        if (list[i]->skillId() == entry->skillId() || (node != 0 && nodeOf(*list[i]) == node)) {
          take(*entry, *list[i]);
          kept[i] = true;
          return false;
        }
      }
      return true;  // No longer owned.
    });
  };
  // The front list goes first, so it has first claim on a fresh entry that could match in both
  // lists.
  update(showArr);
  update(skillArr);
  for (size_t i = 0; i < list.size(); ++i) {
    if (!kept[i]) skillArr.push_back(list[i]);
  }
}

void LibraryScene3D::addMoveVertical3Ddata(const SkillEntries& list) {
  // A filled playerArr is the sign that a first list has been split. An empty first list leaves it
  // empty, so the next list is split as well and not merged.
  if (!playerArr.empty()) {
    merge(list, showArr, skillArr);
    arr_ = skillArr;
  } else {
    arr_ = list;
    showArr.clear();
    split(list, playerArr, skillArr);
    arr_ = skillArr;
    showArr = playerArr;
  }
  hasList_ = true;
  // Before build there is no shelf. The lists are kept, and build reads arr_ and hasList_ to catch
  // up.
  if (!library_Book_Panel) return;
  library_Book_Panel->initPanle(arr_, false, true);
  shelfScroll_->update();
  firstSelection();
}

void LibraryScene3D::firstSelection() {
  LibraryScene& scene = LibraryScene::getInstance();
  // A requested skill wins over the current selection. Taking it with exchange sets the request to
  // 0, so a later list does not jump to it again.
  if (scene.librarySceneData != 0) {
    const int skillId = std::exchange(scene.librarySceneData, 0);
    return findSkill(skillId);
  }
  if (!showArr.empty()) {
    // After a merge the wheel's selected entry is still the same object, so its new index can be
    // looked up and the selection kept. If it is gone or nothing was selected, the first book is
    // taken.
    const auto selected = cMoveVertical3D->selectItemData().as<InfoSkillEntry>();
    const int at = selected ? indexIn(showArr, selected) : -1;
    moveScro(std::max(at, 0));
  }
}

void LibraryScene3D::markEntries(const SkillEntries& list) {
  for (const auto& entry : list) {
    entry->isSealed = false;
    entry->textureAtls = atlas_;
  }
}

// Moving the shelf as well as hiding it matches where the slide in stackTapped ends. With its home
// at 258 it goes to -458, wholly off the left edge.
void LibraryScene3D::hideShelf() {
  shelfScroll_->setVisible(false);
  shelfScroll_->setX(-kShelfWidth - shelfHome_);
}

void LibraryScene3D::moveScro(int index) {
  // Lists can arrive before the atlas has loaded. Once the wheel exists, so do the shelf, button
  // and footer used below.
  if (!cMoveVertical3D) return;
  markEntries(showArr);
  cMoveVertical3D->setData(toRecordList(showArr), index);
  cMoveVertical3D->setVisible(true);
  cMoveVertical3D->setMouseEvent(true);
  hideShelf();
  moreButton_->setVisible(true);
  footer_->setVisible(false);
}

void LibraryScene3D::findSkill(int skillId) {
  const auto matches = [skillId](const Ref<InfoSkillEntry>& entry) { return entry->system_skill_id == skillId; };
  // Looked for in the front list first, so a skill already there is only selected and not moved. A
  // skill in neither list leaves the wheel as it is.
  if (const auto found = std::ranges::find_if(showArr, matches); found != showArr.end()) {
    return moveScro(static_cast<int>(found - showArr.begin()));
  }
  if (const auto found = std::ranges::find_if(skillArr, matches); found != skillArr.end()) {
    // The entry is copied before the erase, which would make the iterator invalid. The front limit
    // is not applied here, unlike in addShow.
    showArr.push_back(*found);
    skillArr.erase(found);
    moveScro(static_cast<int>(showArr.size()) - 1);
  }
}

void LibraryScene3D::addShow(const Ref<InfoSkillEntry>& entry) {
  pick(entry, showArr, skillArr, static_cast<int>(playerArr.size()));
  moveScro(static_cast<int>(showArr.size()) - 1);
}

// The percent is recorded even when the ring is there; without a ring, build uses the record.
void LibraryScene3D::start(int percent, bool animate) {
  pendingPercent_ = percent;
  if (!sequence_) return;
  const int frame = SkillProgress::ringFrame(percent, false);
  animate ? sequence_->play(frame) : sequence_->gotoAndStop(frame);
}

int LibraryScene3D::ringFrame() const { return sequence_ ? sequence_->currentFrame() : 0; }

void LibraryScene3D::addSkillLevel(int level) {
  pendingLevel_ = level;
  if (!sequence_) return;
  // A level that the atlas has no badge for shows none.
  const std::string region = concat("rect_", level);
  const auto names = atlas_->textureAtls()->names(region);
  // Only an exact name counts: an atlas with rect_10 but no rect_1 shows no badge for level 1.
  if (std::ranges::find(names, region) == names.end()) {
    if (badge_) badge_->setVisible(false);
    return;
  }
  // Made on the first level that has a picture and then reused. It is placed anew each time, since
  // badges may differ in size.
  if (!badge_) badge_ = ring_->add<CImageTextture3D>();
  badge_->setVisible(true);
  badge_->showTexture(atlas_->texture(region));
  const Size ringSize = atlas_->texture(atlas_->textureAtls()->names("yuan0").front())->size();
  badge_->setPosition(std::floor((ringSize.width - badge_->width()) / 2),
                      std::floor((ringSize.height - badge_->height()) / 2));
}

Ref<Book> LibraryScene3D::selectedBook() const {
  if (!cMoveVertical3D) return nullptr;
  const auto item = cMoveVertical3D->selectItem().as<Library_CMoveVerticalBaceItem>();
  return item ? item->book() : nullptr;
}

void LibraryScene3D::restoreTouches() { setMouseChildren(true); }

void LibraryScene3D::stackTapped(const SkillEntries& group) {
  if (group.empty()) return;
  // Touches stay off through the scroll and the slide, so that no second tap can start another run
  // over this one. Every way out from here has to reach restoreTouches.
  setMouseChildren(false, InputOff::kHeld);
  const SkillEntries list = group;
  markEntries(list);
  // Loaded at index 0 first, only to read an entry back from the wheel and find its stack by
  // colour group. The data is set again below, once the stack's front book gives the right index.
  cMoveVertical3D->setData(toRecordList(list), 0);
  cMoveVertical3D->playAnimation(CMoveVertical3D::Animation::StackAtOnce);
  cMoveVertical3D->setVisible(true);

  const auto selected = cMoveVertical3D->selectItem();
  const auto entry = selected ? selected->dataAs<InfoSkillEntry>() : nullptr;
  const Library_Book_Panel::Spr* stack = nullptr;
  for (const auto& each : library_Book_Panel->book_Spr_Arr()) {
    // Stack colours are group indexes plus one. An entry of no known group gives -1 + 1 = 0, which
    // matches no stack.
    if (entry && each.color == Library_Book_Panel::groupOf(entry->colors) + 1) stack = &each;
  }
  if (!stack || !stack->front || !stack->front->data()) return restoreTouches();
  const auto frontEntry = stack->front->data();
  const auto found = library_Book_Panel->getBook(frontEntry->system_skill_id);
  cMoveVertical3D->setData(toRecordList(list), found ? found->index : 0);
  cMoveVertical3D->playAnimation(CMoveVertical3D::Animation::StackAtOnce);
  // How far the front book of the stack stands below the wheel's selected item. With the book at
  // 500 and the item at 300 it is 200, and the shelf content moves up by 200, so the wheel can
  // take over where the stack was.
  const double difference = stack->front->localToDesign({}).y - cMoveVertical3D->selectItem()->localToDesign({}).y;
  // The callbacks hold the sprite itself, because stack points into the panel's vector, which a
  // later initPanle empties.
  const Ref<CSprite3D> stackSprite = stack->sprite;
  shelfScroll_->setDisplayObjectY(shelfScroll_->getDisplayObjectY() - difference, true, [this, stackSprite] {
    stackSprite->setVisible(false);
    cMoveVertical3D->setVisible(true);
    tween(shelfScroll_, kSlideTime, {.x = -kShelfWidth - shelfHome_}, {.onComplete = [this, stackSprite] {
            // The stack was hidden only so that the wheel could stand in for it during the slide.
            // It is shown again before the shelf itself is hidden, ready for the next time.
            stackSprite->setVisible(true);
            shelfScroll_->setVisible(false);
            cMoveVertical3D->setMouseEvent(true);
            cMoveVertical3D->playAnimation(CMoveVertical3D::Animation::Spread);
            restoreTouches();
            moreButton_->setVisible(true);
            footer_->setVisible(false);
          }});
  });
}
