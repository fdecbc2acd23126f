// The line-up adjust panel: one fighter on the hero card at the left, and at the right the list of disciples, skills,
// inner arts or pets to put on it. In war mode every change is a request, applied when the server accepts it; in hall
// mode the change goes at once onto the hall's record, which the hall sends later.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/data/Value.h"
#include "view/scene/rescuegirls/common/BasicPanelAlert.h"

class BitmapData;
class SVSimpleScroll;

namespace rescuegirls {

class AdjustRow;
class ChangeListTitle;
class HeroInfo;
class VoXiake;

class ChangePanelAlert : public BasicPanelAlert {
 public:
  static constexpr int kDisciples = 0, kPets = 1, kXinfas = 2, kSkills = 3;
  static constexpr char GIRLSERVICE_SETDIZI[] = "GirlService.setDizi";
  static constexpr char GIRLSERVICE_SETXINFA[] = "GirlService.setXinfa";
  static constexpr char GIRLSERVICE_SETPET[] = "GirlService.setPet";
  static constexpr char GIRLSERVICE_SETSKILL[] = "GirlService.setSkill";
  static constexpr double kListWidth = 450, kListHeight = 530, kRowPitch = 130;

  // The row backgrounds that every row of an open panel shares.
  static inline Ref<BitmapData> ITEM_BMD1;
  static inline Ref<BitmapData> ITEM_BMD2;

  ChangePanelAlert(Ref<VoXiake> data, bool isZyt = false, int changeType = 0, int skillPos = 1);
  void dispose() override;

  const Ref<HeroInfo>& hero() const { return hero_; }
  int rowCount() const { return static_cast<int>(rows_.size()); }

 public:
  void build() override;

 private:
  void ask(int list);
  void drawDisciples();
  void drawSkills();
  void drawXinfas();
  void drawPets();
  void drawRows(int titleType, std::vector<Ref<AdjustRow>> rows);
  void tapped(AdjustRow& row, int upPos);
  std::function<void(AdjustRow&, int)> onTap();
  // Sends the change in war mode and applies it on the answer; applies it at once in hall mode.
  void change(const std::string& request, Value::List args, std::function<void(const Value&)> apply);
  void swapSkills(int selectedSkill, int selectedPos, int otherSkill, int otherPos);

  Ref<VoXiake> _data;
  bool _isZyt;
  int _changeType;
  int _initSkillPos;
  Ref<HeroInfo> hero_;
  Ref<RSprite> rowsHolder_;
  Ref<SVSimpleScroll> list_;
  Ref<ChangeListTitle> _listTitle;
  std::vector<Ref<AdjustRow>> rows_;
};

}  // namespace rescuegirls
