// The card-flip sign-in: three face-down cards to flip while flips are left, a bar of chests filled by the points
// flipping brings, and two discount offers.
#pragma once

#include <optional>

#include "model/sign/InfoNewSignShow.h"
#include "view/ui/BasicUI.h"

class NewSignUI : public BasicUI {
 public:
  static constexpr char SERVICE_SIGN_SHOW[] = "MonthRewardService.show";
  static constexpr char SERVICE_GET_CHEST[] = "MonthRewardService.getChest";
  static constexpr EventType<> IS_SHOW_END{"isShowEnd"};
  static constexpr EventType<> EVENT_UPDATE{InfoNewSignShow::EVENT_UPDATE};

  static NewSignUI& getInstance() { return singleton<NewSignUI>(); }

  void callBack(const std::string& command, const Value& content) override;
  void close() override;
  void dispose() override;
  void showComplete() override;

  void getBoxAward(InfoSignBox& box, bool isFinally = false);
  void showBoxAward(const InfoSignBox& box);

  const Ref<CBigImages>& bigImages() const { return sheet_; }
  InfoNewSignShow* info() { return info_ ? &*info_ : nullptr; }
  bool isShowEnd() const { return isShowEnd_; }

 protected:
  void onShow(const Value& data) override;

 private:
  void build();

  std::optional<InfoNewSignShow> info_;
  bool isShowEnd_ = false;
};
