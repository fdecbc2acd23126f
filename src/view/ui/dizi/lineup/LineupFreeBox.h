// A disciple in the strip of the line-up tab. Holding him starts a drag.
#pragma once

#include "model/disciple/InfoDiziNpc.h"
#include "ui/list/BasicMoveBox.h"

class NpcColorHead;

// The drag types of the line-up tab. Their data is a Ref<InfoDiziNpc>.
inline constexpr char TYPE_BOX_WORK[] = "typeBoxWork";
inline constexpr char TYPE_BOX_FREE[] = "typeBoxFree";

class LineupFreeBox : public BasicMoveBox<Ref<InfoDiziNpc>> {
 public:
  static constexpr Size kSize{160, 160};

  LineupFreeBox();

 protected:
  void showData() override;
  void showSelect() override;
  void onStartDrag() override;

 private:
  Ref<NpcColorHead> head_;
};
