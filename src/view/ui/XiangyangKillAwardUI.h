// The spoils of the Xiangyang defence, bid for with the merit earned there: each spoil with the player's own bid, the
// time left and the merit left. A bidding that is over shows its results, and one not yet begun leads to the defence.
#pragma once

#include "platform/data/Value.h"
#include "view/ui/BasicUI.h"

template <class Cell>
class RPageMovePanel;

namespace xiangyangkillaward {
class AwardItem;
class ExploitShow;
class TimeShow;
}  // namespace xiangyangkillaward

class XiangyangKillAwardUI : public BasicUI {
 public:
  static constexpr char XiangyangService_inJingbiao[] = "XiangyangService.inJingbiao";
  static constexpr char XiangyangService_jingbiao[] = "XiangyangService.jingbiao";
  static constexpr char XiangyangService_lastJingbiao[] = "XiangyangService.lastJingbiao";

  static XiangyangKillAwardUI& getInstance() { return singleton<XiangyangKillAwardUI>(); }

  XiangyangKillAwardUI();
  ~XiangyangKillAwardUI() override;

  void callBack(const std::string& command, const Value& content) override;
  void dispose() override;

  const Ref<CBigImages>& _bigImages() const { return sheet_; }
  // The merit of the opening answer, less what the bids have cost since.
  int gongxun() const { return answer_["gongxun"].toInt(); }
  void setGongxun(int merit);

 private:
  void onShow(const Value& data) override;
  void onBtnClose() override;
  void answer(const Value& content);
  void build();
  static void backToAlliance();

  Value answer_;
  Ref<xiangyangkillaward::TimeShow> time_;
  Ref<xiangyangkillaward::ExploitShow> merit_;
  Ref<RPageMovePanel<xiangyangkillaward::AwardItem>> grid_;
};
