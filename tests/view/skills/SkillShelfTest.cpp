/*
 * Drives the library's book shelf on the GPU stage, first alone and then inside the whole library
 * scene. The shelf groups entries by quality and draws one stack for a group; a short tap hands
 * the group to a callback, and in the library that group moves into the wheel. Touches are blocked
 * while the books move, so state is read only after the script has waited.
 */
#include "gpu/GpuTest.h"
#include "gpu/list/scroll/CRVScrollBar3D.h"
#include "model/skill/InfoSkillEntry.h"
#include "model/tb/skill/SkillTb.h"
#include "platform/data/Strings.h"
#include "view/scene/library/LibraryScene3D.h"
#include "view/scene/library/books/Book.h"
#include "view/scene/library/books/Library_Book_Panel.h"
#include "view/scene/library/books/SkillSealed_CMoveVertical3D.h"

namespace {

using SkillShelfTest = GpuTest;

Ref<InfoSkillEntry> entry(int id, int quality) {
  return make<InfoSkillEntry>(Value::object({{"system_skill_id", id}, {"colors", quality}, {"level", 1}}));
}

TEST_F(SkillShelfTest, StacksGroupByQualityShowFiveBooksAndTakeOnlyShortTaps) {
  const auto atlas = CTextureAtlas::open(*scene, "assets/images/ui/library/2");
  run("wait 300ms");
  std::vector<size_t> tapped;
  // The callback records only the size of the tapped group, enough to tell the stack of twelve
  // from the stack of one.
  const auto shelf = scene->addAt<Library_Book_Panel>(
      {0, 0}, [&](const SkillEntries& group, bool) { tapped.push_back(group.size()); }, atlas);
  SkillEntries list;
  // Ids run from 100101 in steps of 100, so the book at index 3 has id 100401, the one looked up
  // below.
  for (int i = 0; i < 12; ++i) list.push_back(entry(100101 + i * 100, 4));
  list.push_back(entry(103801, 99));
  shelf->initPanle(list);

  ASSERT_EQ(shelf->book_Spr_Arr().size(), 2u);
  const auto& purple = shelf->book_Spr_Arr()[0];
  EXPECT_EQ(purple.color, 4);
  // The front book is at half the group's size: 12 / 2 = 6.
  EXPECT_EQ(purple.front->data(), list[6]);  // The middle of twelve.
  EXPECT_EQ(shelf->book_Spr_Arr()[1].color, 5);
  EXPECT_EQ(list.back()->colors, 5);  // 99 is drawn and kept as 5.
  EXPECT_EQ(&shelf->getArr(99), &shelf->getArr(5));
  // Only 99 is taken as 5; another quality without books, such as 8, gives an empty group.
  EXPECT_TRUE(shelf->getArr(8).empty());
  const auto found = shelf->getBook(100101 + 300);
  ASSERT_TRUE(found);
  EXPECT_EQ(found->index, 3);

  // Movement up to this limit still counts as a tap. The first drag covers 25 and is ignored,
  // while the second covers 15 and taps the stack.
  shelf->moveClickNum = 20;
  run("drag 80,90 105,90 300ms");
  EXPECT_TRUE(tapped.empty());
  run("drag 80,90 95,90 300ms");
  EXPECT_EQ(tapped, std::vector<size_t>{12});

  // Taken off the shelf's groups, the entry stays off until the stacks are made again.
  const auto [removed, group] = shelf->addItem(make<SkillTb>(Value::object({{"id", 103801}, {"colors", 5}})), false);
  EXPECT_EQ(removed, list.back());
  EXPECT_TRUE(group->empty());
  // An empty list with both flags false builds the stacks from the groups the shelf already holds.
  // The twelve purple entries remain, and the emptied group gives no stack.
  shelf->initPanle({}, false, false);
  EXPECT_EQ(shelf->book_Spr_Arr().size(), 1u);
}

}  // namespace

namespace {

TEST_F(SkillShelfTest, AStackOfTheLibraryPilesIntoTheWheelAndSpreads) {
  GpuStageStart::start<LibraryScene3D>();
  run("wait 1s");
  const auto library = LibraryScene3D::current();
  ASSERT_TRUE(library && library->isBuilt());
  SkillEntries list;
  // No entry is in use by a disciple, so the first six, of quality 2, fill the front and the last
  // three, of quality 4, are left for the shelf.
  for (int i = 0; i < 9; ++i) list.push_back(entry(100101 + i * 100, i < 6 ? 2 : 4));
  library->addMoveVertical3Ddata(list);
  ASSERT_EQ(library->skillArr.size(), 3u);  // Six in front, three purple books on the shelf.
  // The shelf stands hidden once the front list shows; bring it back where a player would tap it.
  DisplayObject* scroller = library->library_Book_Panel->parent();
  while (scroller && !dynamic_cast<CRVScrollBar3D*>(scroller)) scroller = scroller->parent();
  ASSERT_TRUE(scroller);
  DisplayObject& shelf = *scroller;
  shelf.setVisible(true);
  shelf.setX(260);
  run("wait 600ms");
  // The tap needs design coordinates, and the shelf has just been moved, so the stack's place is
  // worked out only now.
  const Point stack = library->library_Book_Panel->book_Spr_Arr()[0].sprite->localToDesign({80, 90});
  run(concat("tap ", static_cast<int>(stack.x), ",", static_cast<int>(stack.y)));
  EXPECT_FALSE(library->mouseChildren());  // No touches while the books move.
  run("wait 2s");
  EXPECT_TRUE(library->mouseChildren());
  const auto selected = library->cMoveVertical3D->selectItemData().as<InfoSkillEntry>();
  ASSERT_TRUE(selected);
  EXPECT_EQ(selected->colors, 4);
  // The wheel must settle on the book that was at the front of the stack, the middle of the three,
  // and not on the first of the group.
  EXPECT_EQ(selected, library->library_Book_Panel->book_Spr_Arr()[0].front->data());
  EXPECT_FALSE(shelf.visible());
}

}  // namespace
