#include "support/SampleWorldTest.h"
#include "ui/digits/CBmpNumEasy.h"
#include "ui/icon/ItemDropDataBox.h"
#include "view/scene/pagoda/ItemShowByLock.h"

namespace {

using PagodaStoreLot = SampleWorldTest;

// The store sells lots: the card's icon tells how many a price buys, as the award after it does; one alone says none.
TEST_F(PagodaStoreLot, TheIconTellsHowManyThePriceBuys) {
  for (const int lot : {5, 1}) {
    const auto icon = make<ItemShowByLock>(DropRecord(DropRecord::kMatter, 52001, lot), 0, 0, 4, true, true, false,
                                           Ref<CBigImages>());
    const auto box = icon->childAt(0).as<ItemDropDataBox>();
    ASSERT_TRUE(box);
    const auto& count = box->ownNumText();
    EXPECT_EQ(count && count->visible(), lot > 1) << lot;
    if (lot > 1) EXPECT_EQ(count->num(), lot);
  }
}

}  // namespace
