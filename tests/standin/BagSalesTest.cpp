// A sale from the bag pays what the item's tip and question say: the price of its table row.
#include "model/tb/TbResourceManager.h"
#include "model/tb/item/MatterTb.h"
#include "platform/data/Json.h"
#include "platform/data/Strings.h"
#include "support/SampleWorldTest.h"

namespace {

class BagSales : public SampleVeteranTest {
  SampleWorld tables_;
};

TEST_F(BagSales, EveryItemForSaleSellsForItsTablesPrice) {
  int forSale = 0;
  for (const Ref<MatterTb>& row : getAllTb<MatterTb>()) {
    if (row->price <= 0) continue;
    ++forSale;
    SCOPED_TRACE(concat(row->sys_matter_id, " ", row->name()));
    const std::string stack = concat("sale-", row->sys_matter_id);
    veteran.append(
        "items",
        Value::object(
            {{"id", stack}, {"sys_matter_id", row->sys_matter_id}, {"matter_type", row->type}, {"own_num", 3}}));
    const double silver = veteran.get("user_info.silver").toNumber();
    const Value answer = ask("PackageService.sell", Value::list({row->sys_matter_id, stack, 2}));
    EXPECT_EQ(answer["result"].toInt(), 0) << Json::stringify(answer);
    EXPECT_EQ(answer["content"]["silver"].toNumber(), 2.0 * row->price);
    EXPECT_EQ(veteran.get("user_info.silver").toNumber(), silver + 2.0 * row->price);
  }
  // The wheel's charms and pouches, the gems and the gear are among them.
  EXPECT_GT(forSale, 100);
}

}  // namespace
