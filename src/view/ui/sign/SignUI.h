// The monthly sign-in: today's reward and its claim, the days signed and the cumulative reward, and two offers.
#pragma once

#include <optional>
#include <vector>

#include "model/sign/InfoSignShow.h"
#include "view/ui/BasicUI.h"

class CBmpNumEasy;
class PBmpButton;
class RBmpNum;
namespace sign {
class CuXiao;
}

class SignUI : public BasicUI {
 public:
  static constexpr char SERVICE_SIGN_SHOW[] = "MonthRewardService.show";
  static constexpr char SERVICE_SIGN_RECEIVE[] = "MonthRewardService.receive";

  static SignUI& getInstance() { return singleton<SignUI>(); }

  // Acts on the show reply only; a claim's reply goes to the handler that claim() passes along
  // with its request.
  void callBack(const std::string& command, const Value& content) override;
  void dispose() override;

  // The offer cards read it while they are constructed, so it has to be loaded before build().
  const Ref<CBigImages>& bigImages() const { return sheet_; }
  const std::optional<InfoSignShow>& info() const { return info_; }

 protected:
  void onShow(const Value& data) override;

 private:
  void build();
  void redraw();
  void claim();
  void fillRow(std::vector<Ref<DisplayObject>>& icons, Point from, const DropList& drops);

  // Empty until the first show reply; redraw() relies on its callers having filled it.
  std::optional<InfoSignShow> info_;
  Ref<sign::CuXiao> upper_, lower_;
  Ref<CBmpNumEasy> totalDays_;
  Ref<RBmpNum> days_;
  Ref<PBmpButton> claim_;
  // Set only while the finished month's sentence stands in place of the cumulative icons.
  Ref<TextField> doneText_;
  std::vector<Ref<DisplayObject>> dayIcons_, totalIcons_;
};
