// A slot of an offer: shows its condition, or the disciple put into it.
#pragma once

#include "ui/base/RSprite.h"

class NpcColorHead;
struct DiziSimpleInfo;
struct ExchangeDiziConditionObj;

class NeedDiziItem : public RSprite {
 public:
  // One that cannot be filled has no plus sign and takes no input.
  NeedDiziItem(Ref<CBigImages> sheet, bool fillable);
  ~NeedDiziItem() override;

  void updateData(const ExchangeDiziConditionObj& condition);
  void setSelect(bool selected);

 private:
  void showCondition(const ExchangeDiziConditionObj& condition);
  void showDisciple(const DiziSimpleInfo& disciple);
  void addTraitLine(int buffId);

  const Ref<CBigImages> sheet_;
  Ref<NpcColorHead> head_;
  Ref<RSprite> content_;
  Ref<DisplayObject> plus_;
};
