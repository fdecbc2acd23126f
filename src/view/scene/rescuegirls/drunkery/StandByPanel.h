// War preparation, the tavern's first panel: the row of line-up slots, each empty or holding an own or hired
// disciple; from here the player fills, fires, adjusts and finally saves the line-up, which starts the run.
#pragma once

#include <vector>

#include "ui/base/RSprite.h"
#include "view/scene/rescuegirls/drunkery/IPanel.h"

class CBigImages;
class PBmpButton;
class SHSimpleScroll;

namespace rescuegirls {

class ItemXiake;
class VoXiake;
struct VoNpc;

class StandByPanel : public RSprite, public IPanel {
 public:
  static constexpr char GIRLSERVICE_DOFIRE[] = "GirlService.doFire";
  static constexpr char GIRLSERVICE_EMPLOY[] = "GirlService.employ";
  static constexpr char GIRLSERVICE_SETFIGHTINFO[] = "GirlService.setFightInfo";
  static constexpr char GIRLSERVICE_SAVEPK[] = "GirlService.savePk";
  static constexpr char GIRLSERVICE_SETDIZI[] = "GirlService.setDizi";
  static constexpr double kSlotPitch = 360, kRowHeight = 465;

  static inline int extra_percent = 50;  // The weekend's reward bonus, in percent.
  static inline bool has_show_talk = false;

  static StandByPanel& getInstance() { return singleton<StandByPanel>(); }

  StandByPanel() : RSprite(true) {}

  void show(Sprite& holder, const Value& value = {}) override;
  void hide() override { setVisible(false); }
  void dispose() override;

  void udpateWarNum(int currNum);
  const std::vector<Ref<ItemXiake>>& slots() const { return slots_; }

 private:
  void build();
  void showFightInfo(const Value& content);
  void startEntry();
  void showNotice(int stopSkill, bool isWeekend);
  void fill(ItemXiake& slot);
  void chosen(const Ref<VoNpc>& disciple, const Value& hire);
  void placed(const Ref<VoNpc>& disciple, int fightNum);
  void hired(const Value& entry, const Value& content);
  void fire(ItemXiake& slot);
  void save();
  void openAdjust(const Ref<VoXiake>& fighter, int changeType, int skillPos);
  ItemXiake* workedOn() const;

  Ref<CBigImages> sheet_;
  Ref<RSprite> row_;
  Ref<SHSimpleScroll> scroller_;
  Ref<RSprite> bar_;
  Ref<TextField> count_;
  Ref<DisplayObject> title_;
  Ref<PBmpButton> start_;
  Ref<DisplayObject> awardTip_;
  Ref<RSprite> notice_;
  Ref<TextField> noticeText_;
  std::vector<Ref<ItemXiake>> slots_;
  int _maxNum = 0;
  int _currNum = 0;
  int workedOn_ = 0;
  UniqueHandle entry_;
  UniqueHandle cacheListener_;
};

}  // namespace rescuegirls
