// The training circle: the furnace's level over its pool, five slots for what is to be melted, the automatic pick,
// the experience and silver that the pick is expected to bring, and the button that melts it.
#pragma once

#include <optional>
#include <vector>

#include "view/scene/supersuit/com/CircleBase.h"
#include "view/scene/supersuit/model/InfoMatterFDZS.h"

class CButton3DEasy;
class CImage3D;
class CText3D;
class Level3D;

class CirclePanel_ronglu : public CircleBase {
 public:
  static constexpr char FURNACESERVICE_MELTING[] = "FurnaceService.melting";

  static CirclePanel_ronglu& getInstance();

  void hide() override;
  void dispose() override;

  // What the slots show, and what a melt sends.
  const std::vector<Ref<InfoMatterFDZS>>& selection() const { return selection_; }
  void confirm(const std::vector<Ref<InfoMatterFDZS>>& picked);

 protected:
  void init() override;
  void resetUIData() override;

 private:
  void showFurnace();
  void emptySlots();
  void markAutomaticPick();
  void openPick(bool automatic);
  void melt();
  void sendMelt();

  Ref<Level3D> level_;
  std::vector<Ref<CImage3D>> icons_;
  std::vector<Ref<InfoMatterFDZS>> selection_;
  Ref<CText3D> silver_;
  Ref<CText3D> exp_;
  Ref<CButton3DEasy> autoButton_;
  std::optional<Point> poolPoint_;
  bool automatic_ = false;
  UniqueHandle listLoaded_;
};
