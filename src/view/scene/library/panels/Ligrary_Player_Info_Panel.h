// The library's information panel: in one scrolled column, the item a break-through needs (while the skill waits for
// it), the chosen skill's effects at its level and the next with their icons, its true-energy marks, and the teacher.
#pragma once

#include <vector>

#include "ui/base/RSprite.h"

class ICultivationImages;
class PanelRtBreak;
class PanelRtMingren;
class RVScrollBar;
class TextField;
struct InfoSkillLevelUp;

class Ligrary_Player_Info_Panel : public RSprite {
 public:
  static constexpr Size kSize{330, 530};

  Ligrary_Player_Info_Panel(double x, double y, ICultivationImages& host);
  void dispose() override;

  void update(const std::string& current = {}, const std::string& next = {}, int skillId = 0);
  void updateZhenQi(int count);
  // Without a record only the view switches.
  void updateRt(const InfoSkillLevelUp* information, bool isBreak = false);

  const Ref<PanelRtBreak>& breakView() const { return break_; }
  const Ref<PanelRtMingren>& teacherView() const { return teacher_; }
  int shownMarks() const;
  double rowHeight(int row) const { return rowHeights_[row]; }

 private:
  struct Row {
    Ref<Bitmap> label;
    Ref<RSprite> icons;
  };
  void placeBlock();
  void stack();
  void fillRows(int skillId);

  ICultivationImages& host_;
  Ref<RSprite> content_;
  Ref<RVScrollBar> scroll_;
  Ref<PanelRtBreak> break_;
  Ref<RSprite> block_;
  Ref<Bitmap> heading1_;
  Ref<Bitmap> heading2_;
  Ref<TextField> current_;
  Ref<TextField> next_;
  Row rows_[2];
  double rowHeights_[2] = {0, 0};
  Ref<RSprite> energyRow_;
  Ref<Bitmap> energyLabel_;
  std::vector<Ref<Bitmap>> marks_;
  Ref<PanelRtMingren> teacher_;
};
