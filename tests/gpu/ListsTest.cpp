/*
 * Swipes and taps through the paged list, the scrollers, the wheel and the carousel, with numbered
 * books as their records. The test's own items write the book's number on a card, so journey steps
 * can find an item by its text while the test reads its state directly. Gestures carry on from
 * where the last one left the list, so the order of the steps counts. Most checks wait for a
 * movement to end, and a few look on purpose while it still runs.
 */
#include "gpu/GpuTest.h"
#include "gpu/list/carousel/SImageMoveBox3D.h"
#include "gpu/list/paged/SPageMovePanel3D.h"
#include "gpu/list/scroll/CRVScrollBar3D.h"
#include "gpu/list/scroll/CWScrollBar3D.h"
#include "gpu/list/wheel/CMoveVertical3D.h"
#include "gpu/text/CText3D.h"
#include "platform/data/Strings.h"

namespace {

using GpuLists = GpuTest;

struct Book : RefCounted {
  explicit Book(int id) : id(id) {}
  int id;
};

// Both ends are included, so books(1, 7) gives seven records.
RecordList books(int first, int last) {
  RecordList list;
  for (int id = first; id <= last; ++id) list.push_back(make<Book>(id));
  return list;
}

int idOf(const AnyRecord& record) { return record.as<Book>()->id; }

// Puts a card picture and a label on whichever item base a list asks for. The derived items choose
// the moment to call draw(), since each base is told of its record in another way.
template <class Base>
struct Card : Base {
  explicit Card(Ref<CTextureAtlas> sheet) {
    this->template add<Image>(sheet->texture("card"));
    label = this->template addAt<CText3D>({40, 20}, "", 0x530E06);
  }
  void draw() { label->setHtmlText(this->data() ? concat("Book ", idOf(this->data())) : "Empty"); }

  Ref<CText3D> label;
  int clicks = 0;
};

struct Cell : Card<SBasicPageRender3D> {
  using Card::Card;
  // The label is written when the cell is rendered, not when it gets its record, so a cell not yet
  // rendered has an empty label rather than "Empty".
  void startRender() override {
    Card::startRender();
    if (data()) onlyId = idOf(data());
    draw();
  }
  void mouseClickFun(MouseEvent&) override { ++clicks; }
};

struct WheelItem : Card<CMoveVerticalBaceItem3D> {
  using Card::Card;
  void is_render() override {
    Card::is_render();
    draw();
  }
};

struct CarouselItem : Card<SBasicImageBox3D> {
  using Card::Card;
  void setData(AnyRecord record) override {
    Card::setData(record);
    draw();
  }
  void onClick() override { ++clicks; }
};

TEST_F(GpuLists, PagesTurnByQuickOrLongSwipes) {
  const auto list = scene->add<SPageMovePanel3D>(classOf<Cell>(sheet), 3, 1, 170, 190, 510, 190, 200, 100);
  list->openPageText(true);
  list->setData(books(1, 7));
  // Book 7 stands on the third page of three, which has not been rendered yet.
  EXPECT_EQ(list->getAllItem()[6].as<Cell>()->label->htmlText(), "");
  int events = 0;
  scene->listen(list, SPageMovePanel3D::CHANGE_PAGE_EVENT, [&] { ++events; });

  // Neither 40 pixels in 200 ms nor 60 pixels in 800 ms turns the page. The next swipe does, with
  // 60 pixels in 200 ms.
  run("drag 500,200 460,200 200ms\nwait 1s\ndrag 500,200 440,200 800ms\nwait 1s\nsee \"1/3\"");
  run("drag 500,200 440,200 200ms\nwait 150ms\nshot gpu-pages.png\nwait 600ms\nsee \"2/3\"\nsee \"Book 4\"");
  run("see-no \"Book 3\"\nsee-no \"Book 7\"\ntap \"Book 5\"\nwait 1s");
  EXPECT_EQ(list->getAllItem()[4].as<Cell>()->clicks, 1);
  // Book 2 has the same place on the first page as Book 5 on the second, and must not take its
  // tap.
  EXPECT_EQ(list->getAllItem()[1].as<Cell>()->clicks, 0);
  run("drag 650,200 390,200 800ms\nwait 1s\nsee \"3/3\"\nsee \"Book 7\"");
  list->moveLeftRight(false);
  EXPECT_EQ(list->page(), 3);
  EXPECT_EQ(events, 3);
}

TEST_F(GpuLists, PagesFillRemoveAndUpdateByKey) {
  const auto list = scene->add<SPageMovePanel3D>(classOf<Cell>(sheet), 3, 1, 170, 190, 510, 190);
  // Writes the shown records as a row of digits, with 0 for an empty cell.
  const auto ids = [&] {
    std::vector<int> shown;
    for (const auto& cell : list->getAllItem()) shown.push_back(cell->data() ? idOf(cell->data()) : 0);
    return join(shown, "");
  };
  list->setData(books(1, 4));
  list->removeData(list->data()[0]);
  EXPECT_EQ(ids(), "234");
  EXPECT_EQ(list->getAllItem()[0]->x(), 2);

  list->autoComple = true;
  list->setData(books(1, 4));
  list->removeData(list->data()[1]);
  // With autoComple a removed book leaves a hole instead of closing the row, and the last page is
  // filled up with empty cells.
  EXPECT_EQ(ids(), "103400");
  list->dataUpdate(books(3, 9), idOf);
  // Books 3 and 4 keep their cells and book 1 goes. The new ones take the free cells in order: 5
  // and 6 on the first page, 7 and 8 on the second, and 9 opens a third.
  EXPECT_EQ(ids(), "563478900");
  run("wait 1s\nsee image:img_dian_2\nsee image:img_dian_1[1]");
  list->setData({});
  EXPECT_EQ(ids(), "000");
}

TEST_F(GpuLists, ScrollersCarryOnAndSpringBack) {
  const auto content = [](Size size) {
    const auto sprite = make<CSprite3D>();
    sprite->add<Quad>(size.width, size.height);
    return sprite;
  };
  const auto column = scene->add<CRVScrollBar3D>(0, 200, 200, 400, content({200, 1000}), Rect(0, 0, 200, 400));
  // Each gesture starts where the one before came to rest. Content of 1000 in a window of 400 can
  // go no further than -600. The slow drag of 100 ends at -200, so the list carries on past the
  // finger, and the last drag begins below the window and moves nothing.
  for (const auto& [gesture, rest] : {std::pair{"drag 50,300 50,380", 0},
                                      {"drag 50,400 50,300 3s", -200},
                                      {"drag 50,590 50,50", -600},
                                      {"drag 50,700 50,750", -600}}) {
    run(concat(gesture, "\nwait 600ms"));
    EXPECT_EQ(column->getDisplayObjectY(), rest) << gesture;
  }
  const auto row = scene->add<CWScrollBar3D>(300, 0, 400, 100, content({1000, 100}), Rect(0, 0, 400, 100));
  run("drag 600,50 500,90\nwait 600ms");
  EXPECT_EQ(row->getDisplay()->position(), Point(-200, 0));
}

TEST_F(GpuLists, TheWheelStepsReportsOnceAndStacks) {
  std::vector<int> reports;
  const auto wheel = scene->addAt<CMoveVertical3D>(
      {100, 100}, classOf<WheelItem>(sheet), 538, 240, 160, 184, 5,
      [&](const AnyRecord& record) { reports.push_back(idOf(record)); }, true);
  wheel->setData(books(1, 12), 3);
  run("wait 1s\ndrag 220,500 220,200 200ms\nwait 250ms");
  // The second roll is still under way here, and the books it passes are not reported. Only Book
  // 4, chosen by the starting index 3, has been.
  EXPECT_EQ(reports, std::vector{4});
  run("wait 1s\nshot gpu-wheel.png");
  EXPECT_EQ(reports, (std::vector{4, 7}));
  EXPECT_EQ(wheel->selectItem()->position(), Point(120, 269));
  const auto nearest = wheel->childAt(wheel->numChildren() - 2);
  EXPECT_NEAR(nearest->y(), 269 - 94.4, 0.01);
  EXPECT_NEAR(nearest->alpha(), 0.8245, 0.001);

  bool closed = false;
  wheel->closeAnimation([&] { closed = true; });
  run("drag 220,400 220,200 400ms");
  EXPECT_FALSE(closed);
  run("wait 200ms\nshot gpu-stack.png");
  EXPECT_TRUE(closed);
  // Closing gathers the neighbours at the chosen item's place. The drag made meanwhile is ignored,
  // so the index is still 6.
  EXPECT_EQ(nearest->y(), 269);
  EXPECT_EQ(wheel->selectIndex(), 6);
  wheel->playAnimation(CMoveVertical3D::Animation::Spread);
  run("wait 600ms\ndrag 220,400 220,500");
  // Once spread again the wheel takes drags, and pulling down goes back by one.
  EXPECT_EQ(wheel->selectIndex(), 5);

  wheel->setData(books(1, 2));
  EXPECT_EQ(wheel->numChildren(), 2);
}

TEST_F(GpuLists, ARollOverTinyStepsStillEnds) {
  const auto wheel = scene->add<CMoveVertical3D>(classOf<WheelItem>(sheet), 200, 240, 160, 184, 2);
  wheel->setData(books(1, 3));
  wheel->setSelect(1);
  // No report function is given here, and the roll must still come to rest at its index within the
  // wait.
  run("wait 2s");
  EXPECT_EQ(wheel->selectIndex(), 1);
  EXPECT_EQ(wheel->sortNum(), 0);
}

TEST_F(GpuLists, TheCarouselTurnsTheShortestWay) {
  int reported = -1;
  const auto carousel = scene->addAt<SImageMoveBox3D>({420, 260}, classOf<CarouselItem>(sheet), 300, 140,
                                                      [&](int index) { reported = index; });
  carousel->setDataList(books(1, 4));
  run("tap \"Book 4\"");
  EXPECT_EQ(reported, 3);
  const auto chosen = carousel->currItem().as<CarouselItem>();
  run("wait 2s\nshot gpu-carousel.png");
  // 450 is 360 + 90: the item went on past a full turn to the front at 90 degrees instead of back
  // by three quarters.
  EXPECT_NEAR(toDegrees(chosen->angle), 450, 0.2);
  EXPECT_EQ(carousel->children().back(), chosen);
  carousel->setSelectIndex(3);
  run("tap \"Book 4\"");
  // The first tap only brought the item to the front, and a tap counts as a click once it is
  // there.
  EXPECT_EQ(chosen->clicks, 1);
}

}  // namespace
