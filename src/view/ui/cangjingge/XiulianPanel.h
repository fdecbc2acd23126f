// Martial-skill cultivation inside the pavilion: the owned skills in a sliding strip, the chosen skill's effects,
// energy and progress circle, the teacher or break-through view, and the cultivation bar. Each step and
// break-through goes to the server, and its answer redraws the panel.
#pragma once

#include <vector>

#include "core/scene/IUI.h"
#include "model/skill/InfoSkillEntry.h"
#include "ui/base/RSprite.h"

class LfEffect;
class PMovieTexiaoPanel;
class ProgressRing;
class ItemMatterBox;
class XiuLianRt;
class XiulianBot;
class XiulianSkillBox;
struct InfoSkillLevelUp;
struct SkillTb;
template <class Box>
class PMoveBoxPanel;

class XiulianPanel : public RSprite, public IUI {
 public:
  static XiulianPanel& getInstance() { return singleton<XiulianPanel>(); }

  void show(Sprite& parent, const Value& data = {}) override;
  void close() override;
  void dispose() override;

  bool isShown() const { return shown_; }
  const Ref<XiulianSkillBox>& selectedBox() const { return selected_; }
  const Ref<InfoSkillLevelUp>& information() const { return information_; }
  int progress() const { return progress_; }

 private:
  void build();
  void requestStore();
  void fillStrip(const Value& content);
  void select(const Ref<XiulianSkillBox>& box);
  void requestInformation();
  void showInformation(const Value& answer);
  void showProgress(bool stepped);
  void showEnergy(int count);
  void cultivate();
  void breakThrough();
  void stepAnswered(const Value& answer);
  void levelRise(const Value& answer);
  bool hasRow(int id) const;

  bool shown_ = false;
  int preselected_ = 0;
  Ref<XiulianSkillBox> selected_;
  Ref<SkillTb> skillTb_;
  Ref<InfoSkillLevelUp> information_;
  int progress_ = 0;

  Ref<LfEffect> effect_;
  Ref<RSprite> energyRow_;
  std::vector<Ref<Bitmap>> energyMarks_;
  Ref<ProgressRing> circle_;
  Ref<ItemMatterBox> icon_;
  Ref<PMovieTexiaoPanel> topEffect_;
  Ref<TextField> name_;
  Ref<TextField> level_;
  Ref<TextField> percent_;
  Ref<PMoveBoxPanel<XiulianSkillBox>> strip_;
  Ref<XiuLianRt> right_;
  Ref<XiulianBot> bot_;
};
