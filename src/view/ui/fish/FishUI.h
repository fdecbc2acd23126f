// The alliance's fishing pond: cast for silver and stamina, strike when a fish bites, cast the net with its privilege,
// feed the pond for the alliance's catch boost, and open the catalogue and the ranking.
#pragma once

#include <optional>

#include "view/ui/BasicUI.h"
#include "view/ui/fish/InfoFishRiver.h"

class Bitmap;
class CBmpNumEasy;
class PAlertPanel;
class Fishing;

class FishUI : public BasicUI {
 public:
  static constexpr char SERVICE_OPEN_UI[] = "AllianceActivityService.inFish";
  static constexpr char SERVICE_BEGIN_FISH[] = "AllianceActivityService.beginFish";
  static constexpr char SERVICE_DONE_FISH[] = "AllianceActivityService.doneFish";
  static constexpr char SERVICE_AUTO_FISH[] = "AllianceActivityService.autoFish";
  static constexpr char ALLIANCEACTIVITYSERVICE_FISHADDGOLD[] = "AllianceActivityService.fishAddGold";
  static constexpr char ALLIANCEACTIVITYSERVICE_FISHADD[] = "AllianceActivityService.fishAdd";
  static constexpr int kNetPrivilege = 1051;

  static FishUI& getInstance() { return singleton<FishUI>(); }

  void callBack(const std::string& command, const Value& content) override;
  void close() override;
  void dispose() override;

  const Ref<CBigImages>& bigImages() const { return sheet_; }
  std::optional<InfoFishRiver>& infoPanel() { return river_; }
  // Asks a tall dialog to rest below the pond's title, where the screen has room: centred, its own title would cut
  // into the bottom of the pond's, whose words then read above it.
  void restBelowTitle(const Ref<PAlertPanel>& dialog) const;

 protected:
  void onShow(const Value& data) override;
  void onBtnClose() override;

 private:
  void build(const Value& content);
  void showBoost(int hundredths);
  void feed();

  std::optional<InfoFishRiver> river_;
  bool weekend_ = false;
  Ref<Bitmap> title_;
  Ref<Fishing> fishing_;
  Ref<RSprite> boost_;
  Ref<CBmpNumEasy> boostDigits_;
};
