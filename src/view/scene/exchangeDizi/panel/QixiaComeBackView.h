// The exchange panel, where the player puts four disciples forward for the offer that was selected when it opened.
// It sends no other offer than that, and closes when the offer is withdrawn.
#pragma once

#include "view/ui/BasicUI.h"

class DiziListView;
class NeedDiziListView;
class TraitSharesView;
struct QiXiaInfo;

class QixiaComeBackView : public BasicUI {
 public:
  static QixiaComeBackView& getInstance() { return singleton<QixiaComeBackView>(); }

  QixiaComeBackView();
  ~QixiaComeBackView() override;

  void showComplete() override;
  void dispose() override;

 private:
  void onShow(const Value& data) override;
  void build(const Ref<CBigImages>& sceneSheet);
  void addCostRow(RSprite& invitation);
  void refresh();
  void onSlotTapped(int position);
  void openPicker();
  void confirm();
  void closeIfWithdrawn();

  Ref<QiXiaInfo> offer_;
  int selectPosition_ = 0;  // The slot being filled, from 1.
  Ref<NeedDiziListView> slots_;
  Ref<TraitSharesView> shares_;
  Weak<DiziListView> picker_;
};
