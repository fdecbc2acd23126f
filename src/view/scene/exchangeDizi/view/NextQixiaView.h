// The preview of the coming offers: a dialog that pages through them, and closes when the first of them is due.
#pragma once

#include "ui/base/RSprite.h"
#include "view/scene/exchangeDizi/model/ExchangeDiziModel.h"

class NeedDiziListView;
class OfferClock;
class PAlertPanel;
class QixiaGroupListView;
class QixiaImageItem;
class RButton;

class NextQixiaView : public RSprite {
 public:
  // Opens once its sheet has loaded. `offers` must not be empty.
  NextQixiaView(Ref<CBigImages> sceneSheet, ExchangeDiziModel::Offers offers);
  ~NextQixiaView() override;

  // Also closes the dialog.
  void dispose() override;

 private:
  void build();
  void addArrows();
  void showOffer(int position);

  const Ref<CBigImages> sceneSheet_;
  const ExchangeDiziModel::Offers offers_;
  int position_ = 0;
  Ref<CBigImages> sheet_;
  Ref<QixiaImageItem> hero_;
  Ref<OfferClock> clock_;
  Ref<QixiaGroupListView> traits_;
  Ref<NeedDiziListView> slots_;
  Ref<RButton> previous_;
  Ref<RButton> next_;
  Weak<PAlertPanel> dialog_;
};
