// One of the player's resources as an icon and an amount that follows the model and blinks when it changes. Gold and
// stamina have a button to get more.
#pragma once

#include "platform/base/Port.h"
#include "ui/base/RSprite.h"

class RButton;
struct GlowFilter;

class RUserAssetsTF : public RSprite {
 public:
  // Beside the type keys of UserDataManager: gold and silver with the small icon.
  static constexpr char TYPE_GOLD2[] = "type_gold2";
  static constexpr char TYPE_SILVER2[] = "type_silver2";
  static inline Port<void()> openTopUp;

  // One that does not follow the model has no button. `shownValue` stands in for the player's amount at first.
  explicit RUserAssetsTF(std::string type, uint32_t color = 0xFFF1D4, double x = 0, double y = 0, bool follow = true,
                         std::optional<double> shownValue = {}, bool flicker = true);

  // Asks the price, then the player, and buys.
  static void buyPhysical();

  void update(double value);
  // An outline around the amount, for a light colour over a light picture; none by default.
  void setOutline(const GlowFilter& outline);
  // The amount and its button keep within this width from the icon's left edge; 0 for no limit.
  void setRoom(double width);
  const std::string& type() const { return type_; }
  double num() const { return value_; }
  // Whether it shows what the player holds, following the model, rather than an amount of its own (a price).
  bool follows() const { return follows_; }

 private:
  std::string type_;
  std::string modelKey_;
  double value_ = 0;
  bool flicker_ = false;
  bool follows_ = false;
  Ref<TextField> amount_;
  Action recheckTip_;
  Ref<RButton> plus_;
};
