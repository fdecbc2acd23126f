// The library, where the player cultivates martial skills: the owned skills as books on the GPU layer
// (LibraryScene3D), and over them the chosen skill's level, experience, effects, teacher and break-through item, with
// one cultivation step or break-through at a time. The server decides every outcome; the scene redraws from answers.
#pragma once

#include <vector>

#include "model/skill/InfoSkillEntry.h"
#include "view/scene/BasicScene.h"
#include "view/ui/cangjingge/widgets/ICultivationImages.h"

class Ligrary_Player_Info_Panel;
class SelectListAlert;
class XiulianBot;
struct InfoSkillLevelUp;
struct InfoSystemJump;
struct SkillTb;

class LibraryScene : public BasicScene, public ICultivationImages {
 public:
  static constexpr int kAtlasLevel = 50;

  static LibraryScene& getInstance() { return singleton<LibraryScene>(); }

  void dispose() override;
  std::vector<int> uiTypeList() const override { return {}; }

  // Whether the library is open: its sheet is there from the opening until the close.
  bool isOpen() const { return static_cast<bool>(sheet_); }
  const Ref<CBigImages>& bigImages() const { return sheet_; }

  void findSkill(int skillId);
  void initServer();
  // The book the wheel settled on.
  void selectedItemBox_1(const Ref<InfoSkillEntry>& entry);
  void showSelectSkillPanel(const SkillEntries& list);
  // Puts the cultivation bar under the ring, whose bounds these are.
  void changexiulianBotXY(Rect ring);

  Ref<Bitmap> getB(const std::string& name, double x = 0, double y = 0) override;
  Ref<BitmapData> getD(const std::string& name) override;
  Ref<RSprite> getS(const std::string& name) override;
  const Ref<CBigImages>& cultivationSheet() const override { return sheet_; }
  void showBreakLights(bool on) override;

  int librarySceneData = 0;  // The skill to bring forward once the shelves exist.

  // What the scene shows now, for the screens that look at it.
  const Ref<InfoSkillEntry>& chosen() const { return chosen_; }
  const Ref<SkillTb>& chosenSkill() const { return skillTb_; }
  const Ref<XiulianBot>& bar() const { return bot_; }
  const Ref<Ligrary_Player_Info_Panel>& infoPanel() const { return info_; }
  int cachedInformation() const { return static_cast<int>(cache_.size()); }
  int exp() const { return exp_; }
  // Hands the store list kept until the shelves existed.
  SkillEntries takeWaitingStore();

 protected:
  void onShow(const Value& data) override;

 private:
  void build();
  void storeAnswered(const Value& content);
  void informationAnswered(const Value& answer);
  void showInformation(const InfoSkillLevelUp& information);
  void showProgress(bool animate);
  void cultivate();
  void breakThrough();
  void stepAnswered(const Value& answer);
  void breakAnswered(const Value& answer);
  void takeNewLevel(int skillId, int level);
  void leave();
  Ref<InfoSkillLevelUp> cached(int skillId) const;
  void dropCached(int skillId);
  bool hasNextLevel() const;

  Ref<CBigImages> sheet_;
  Ref<InfoSystemJump> infoJump_;
  std::vector<Ref<InfoSkillLevelUp>> cache_;
  Ref<InfoSkillEntry> chosen_;
  Ref<SkillTb> skillTb_;
  int exp_ = 0;
  int fullExp_ = 0;
  bool isTop_ = false;
  int relation_ = 0;
  int relationMax_ = 0;
  std::string needMatter_;
  SkillEntries waitingStore_;
  bool hasWaitingStore_ = false;
  Ref<RSprite> view_;
  Ref<Ligrary_Player_Info_Panel> info_;
  Ref<XiulianBot> bot_;
};
