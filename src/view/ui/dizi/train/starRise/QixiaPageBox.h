// A gold hero in the star rise's list: his card, his traits and a check box.
#pragma once

#include "model/disciple/InfoDiziNpc.h"
#include "ui/list/BasicPageRender.h"
#include "view/ui/dizi/train/starRise/QixiaListController.h"

class RCheckBox;

class QixiaPageBox : public BasicPageRender<Ref<InfoDiziNpc>> {
 public:
  QixiaPageBox(Ref<CBigImages> sheet, Ref<QixiaListController> controller);

 private:
  void render() override;
  void addCard(const Ref<InfoDiziNpc>& hero);
  void addTraits(const InfoDiziNpc& hero);
  void addChoice(const InfoDiziNpc& hero);
  void tick();
  void followLock();

  const Ref<CBigImages> sheet_;
  const Ref<QixiaListController> controller_;
  Ref<RCheckBox> box_;
};
