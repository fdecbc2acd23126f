/*
 * Starts the icon box with an empty path and lets updateID set name and picture together from the
 * goods' row, or leave both alone.
 */
#include "view/scene/voyage/com/ComGoodsIDBox.h"

#include "model/tb/voyage/ShippingGoodsTb.h"
#include "view/scene/voyage/dataModel/VoyageGoods.h"

ComGoodsIDBox::ComGoodsIDBox(int goodsId, double x, double y, int bigType, bool showBg, int colors)
    : ItemMatterBox({}, x, y, bigType, showBg, colors) {
  updateID(goodsId);
}

void ComGoodsIDBox::updateID(int goodsId) {
  const auto row = VoyageGoods::rowHere(goodsId);
  if (!row) return;
  goodsName = row->name;
  updateURL(row->iconURL());
}
