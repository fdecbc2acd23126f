/*
 * Builds the panel with an unfilled body, requests the disciple from the server and shows the
 * panel with the record from the answer.
 */
#include "ui/tips/disciple/TipsDizi.h"

#include "model/UserDataManager.h"
#include "model/disciple/InfoDiziNpc.h"
#include "ui/message/RCircleLoading.h"
#include "ui/tips/disciple/TipsDiziElement.h"

Ref<BasicTips> TipsDizi::openFor(int discipleId) {
  const auto tips = make<TipsDizi>();
  tips->setUserNpcId(discipleId);
  return tips;
}

TipsDizi::TipsDizi() {
  addScrollingBody()->append<TipsDiziElement>();
  openAutoDispose();
}

void TipsDizi::setUserNpcId(int discipleId) {
  // The captured reference keeps the tip alive while the request holds this callback.
  const auto showAnswer = [tips = Ref<TipsDizi>(this)](const Value& content) {
    tips->show(make<InfoDiziNpc>(content["info"]));
  };
  RCircleLoading::send(SERVICE_GET_INFO, {playerId(), discipleId}, {.success = guard(showAnswer)});
}
