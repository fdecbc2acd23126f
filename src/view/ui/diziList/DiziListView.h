// The disciple picker, laid over the exchange panel: the disciples who fit a slot, or else where to get one. It takes
// itself off its parent when it is done.
#pragma once

#include "ui/base/RSprite.h"
#include "view/scene/exchangeDizi/model/ExchangeDiziModel.h"

class DiziListView : public RSprite {
 public:
  using ChangeFun = std::function<void(const DiziSimpleInfo&)>;

  DiziListView(ExchangeDiziConditionObj condition, ExchangeDiziModel::Candidates candidates, ChangeFun changeFun);
  ~DiziListView() override;

 private:
  void build();
  void addRows(RSprite& holder);
  void addEmptyState(RSprite& holder);

  const ExchangeDiziConditionObj condition_;
  const ExchangeDiziModel::Candidates candidates_;
  const ChangeFun changeFun_;
  Ref<CBigImages> sheet_;
};
