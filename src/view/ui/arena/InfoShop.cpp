/*
 * Turns the server's shop answer into goods records, joins them to their table rows and keeps the
 * ones that the player's credit reaches.
 */
#include "view/ui/arena/InfoShop.h"

#include "model/tb/TbResourceManager.h"

InfoShopMatterSilver::InfoShopMatterSilver(const Value& goods)
    : id(goods["id"].toInt()),
      item_id(goods["item_id"].toInt()),
      need_sect_relation(goods["need_sect_relation"].toInt()),
      need_credit(goods["need_credit"].toInt()),
      need_champion(goods["need_champion"].toInt()),
      user_sell_count(goods["user_sell_count"].toInt()),
      chk_sect_relation(goods["chk_sect_relation"].toBool()),
      chk_credit(goods["chk_credit"].toBool()),
      chk_champion(goods["chk_champion"].toBool()),
      matterTb(getTb<MatterTb>(item_id)),
      goodsTb(getTb<GoodsTb>(id)) {}

void InfoShop::setTokenList(const Value& content, double credit) {
  // A null answer leaves the earlier list and token count standing.
  if (content.isNull()) return;
  tokenList.clear();
  if (const int tokens = content["lingpai"].toInt()) numToken = tokens;
  for (const char* shelf : {"zhuangbei", "zawu", "zhuangshi", "miji", "stone"}) {
    for (const Value& goods : content[shelf]) {
      InfoShopMatterToken record(goods);
      // A need equal to the credit passes: with 500 credit, goods that need 500 are listed and
      // goods that need 501 are left out.
      if (record.need_credit <= credit) tokenList.push_back(std::move(record));
    }
  }
}
