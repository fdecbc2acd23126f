// The ship's experience towards its next level: a bar, experience bought with gold until the need is reached, then
// the level-up, which the panel asks of its view; and the log of the ticket additions.
#pragma once

#include "ui/base/RSprite.h"

class BasicProgressBar;
class PBmpButton;
struct BoatData;

class BotControlPanel : public RSprite {
 public:
  static constexpr char ADD_SHIP_EXP[] = "ShippingService.addShipExp";
  static constexpr char SHOW_COMMON_ADD_EXP[] = "ShippingService.showCommonAddExp";
  static constexpr char kGoldKey[] = "voyage_gold_update_boat";
  static constexpr int kTicketAdd = 0;

  BotControlPanel();

  void bindData(Ref<BoatData> record);
  const Ref<BoatData>& data() const { return data_; }
  // Spends every trade ticket on ship experience, after its own question. Nothing on the panel offers it yet.
  void ticketAdd();

  const Ref<RSprite>& goldGroup() const { return goldGroup_; }
  const Ref<PBmpButton>& upButton() const { return up_; }
  const Ref<PBmpButton>& logButton() const { return log_; }

 private:
  void goldAdd();
  void showLog();

  Ref<BoatData> data_;
  Ref<BasicProgressBar> bar_;
  Ref<RSprite> goldGroup_;
  Ref<TextField> price_;
  Ref<PBmpButton> up_;
  Ref<PBmpButton> log_;
};
