// The fighter chooser of an empty line-up slot: a tab of the player's own disciples and a tab of the disciples that
// other players have stationed for hire. It hands the choice to its opener and closes.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/data/Value.h"
#include "view/scene/rescuegirls/common/BasicPanelAlert.h"
#include "view/scene/rescuegirls/model/VoNpc.h"

class BitmapData;
class PBmpButton;
class SHSimpleScroll;
template <class Cell>
class RPageMovePanel;

namespace rescuegirls {

class ItemChoseHero;
class NoListTips;

class ChosePanelAlert : public BasicPanelAlert {
 public:
  static constexpr char GIRLSERVICE_STAGENPCLISTS[] = "GirlService.stageNpcLists";
  // An own disciple, or else an entry of the hire list.
  using ChoiceHandler = std::function<void(const Ref<VoNpc>& disciple, const Value& hire)>;

  ChosePanelAlert(std::vector<Ref<VoNpc>> dizi, std::optional<Value> gy, ChoiceHandler onChosed);
  void dispose() override;

  // Sorted by grade, highest first.
  static void sortByGrade(std::vector<Ref<VoNpc>>& list);

  static inline Ref<BitmapData> ITEM_BMD1;  // The hire cards' shared background, while a chooser is open.

 public:
  void build() override;

 private:
  void applyTab(int tab);
  void showTabs();
  void showHires(const Value& list);
  void choose(const Ref<VoNpc>& disciple, const Value& hire);

  std::vector<Ref<VoNpc>> own_;
  std::optional<Value> hires_;
  ChoiceHandler onChosed_;
  Ref<RPageMovePanel<ItemChoseHero>> grid_;
  Ref<RSprite> strip_;
  Ref<SHSimpleScroll> scroller_;
  Ref<DisplayObject> highlight_;
  Ref<PBmpButton> ownTab_, hireTab_;
  int tab_ = 0;
  Ref<NoListTips> noOwn_;
  Ref<NoListTips> noHire_;
  bool asking_ = false;
};

}  // namespace rescuegirls
