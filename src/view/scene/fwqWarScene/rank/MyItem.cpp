#include "view/scene/fwqWarScene/rank/MyItem.h"

#include "view/scene/fwqWarScene/rank/FWQ_War_My_Reward_Panel.h"
#include "view/scene/fwqWarScene/rank/RankRow.h"

void MyItem::add(int index, const Value& record) {
  if (row_) std::exchange(row_, nullptr)->discard();
  // An empty array stands for a player without a place: an own line without fields.
  Value own = record.isObject() ? record : Value::object();
  own.set("me", true);
  row_ = FWQ_War_My_Reward_Panel::makeRow(index + 1);
  addChild(row_);
  row_->setData(own);
  row_->renderOnce();  // No grid shows it.
}
