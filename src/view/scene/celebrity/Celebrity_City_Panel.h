// The band that an area of the celebrity map opens: tabs for all areas and each one, the player's renown, a badge of
// finished exchanges, a box that narrows the list to those not met yet, and the cards of the chosen area in a
// sideways scroller. Celebrities of the training table whom the player has not met show as grey cards.
#pragma once

#include "model/celebrity/InfoMingren.h"
#include "ui/base/RSprite.h"
#include "view/scene/celebrity/Celebrity_Map.h"

class CTextureAtlas;
class CWScrollBar;
class Celebrity_City_Bar_Panel;
class Celebrity_City_Bar_Panel_Item;
class RBmpCheckBox;

class Celebrity_City_Panel : public RSprite {
 public:
  class CityTab;
  class JiaoLiuTips;
  class MingShengInfo;

  static constexpr int kAll = 0;

  static inline bool showNotJieShi = false;
  static inline Celebrity_City_Panel* inst = nullptr;
  static inline int lastArea = -1;
  // The celebrity of the last exchange started, whom the tutorial then leads the player to meet.
  static inline int exchangedWith = 0;
  static void initLastArea() { lastArea = -1; }

  // The list shown: the records of `list` (all of them unless only those not met are asked for), then the training
  // rows not met yet, of that area or of any for the "all" tab, the highest score first.
  static InfoMingren::Teachers getList(const InfoMingren::Teachers& list, const Value::List& rows, int area,
                                       bool onlyNotMet);

  explicit Celebrity_City_Panel(bool mouse = true);
  ~Celebrity_City_Panel() override;

  void initPanel(Ref<CTextureAtlas> atlas, const Celebrity_Map::AreaData& record, Celebrity_Map* map);
  void updata();
  void addJiaoLiuNum();
  void delJiaoLiuNum();
  // An exchange has started with that celebrity: the tutorial's next step leads to his card, wherever the list sorts
  // it.
  void startJiaoLiuTime(int systemID);
  void changeSkillStatus(int systemID, int skillID, int colors);
  void closeFun();
  void dispose() override;

  Celebrity_Map::AreaData data;
  Ref<Celebrity_City_Bar_Panel> _pane;
  int jiaoLiuNum = 0;

 private:
  void updataCity_MingRenList();
  void updateJiaoLiuNum();
  void passInviteStepIfNoneToInvite();
  void leadToExchangedMaster();
  void tabChanged(int area);
  void cardTapped(Celebrity_City_Bar_Panel_Item& card);
  const Value::List& trainingRows();

  Celebrity_Map* map_ = nullptr;
  Ref<CWScrollBar> scroller_;
  Ref<CityTab> tabs_;
  Ref<RBmpCheckBox> check_;
  Ref<JiaoLiuTips> badge_;
  Ref<MingShengInfo> renown_;
  std::optional<Value::List> rows_;
  Ref<DisplayObject> keepAlive_;    // The band's picture while it loads.
  Weak<DisplayObject> giftTarget_;  // The card that the step to meet a master points at.
};
