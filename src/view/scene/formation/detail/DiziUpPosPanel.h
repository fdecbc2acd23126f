// Lists the candidates that the data manager holds for one position, and puts one on or takes him off.
#pragma once

#include "view/scene/formation/model/DiziData.h"
#include "view/scene/formation/model/OpenFormation.h"
#include "view/scene/formation/widgets/FormationCover.h"

class DiziUpPosPanel : public FormationCover {
 public:
  // `onChanged` runs when the record has taken the server's answer.
  DiziUpPosPanel(Ref<OpenFormation> formation, int position, Action onChanged);

 private:
  void choose(const Ref<MatchDiziData>& disciple);

  const Ref<OpenFormation> formation_;
  const int position_;
  const Action onChanged_;
};
