// The mining tab: hammers of three sizes at two sites, chests after 10 and 50 hits, and the way to the ranking.
#pragma once

#include "platform/data/Value.h"
#include "ui/base/RUIComponent.h"

struct InfoGemFindPanel;
class PAlertPanel;
class PBmpButton;
class CBmpNumEasy;
class TextField;
class GemFindProgressBar;

class GemFindPanel : public RUIComponent {
 public:
  static constexpr char kSiteA[] = "type_gem_a";
  static constexpr char kSiteB[] = "type_gem_b";
  static constexpr char kPage[] = "GemService.minePage";
  static constexpr char kMine[] = "GemService.mine";
  static constexpr char kGift[] = "GemService.getMineGift";

  GemFindPanel();
  void dispose() override;

  // What outlives the tab: the last page, the last hammer, and whether a refusal has turned hammer A to gold. The
  // page belongs to the run; the flag falls as soon as an answer shows hammers again.
  struct Memory {
    Ref<InfoGemFindPanel> info;
    int lastHammer = 0;
    bool payWithGold = false;
  };
  static Memory& memory() { return singleton<Memory>(); }

 private:
  void build();
  void requestPage();
  void onPage(const Value& content);
  void switchSite(const std::string& site);
  void redraw();
  void hammerA();
  void hammerB();
  void hammerC();
  void mine(int hammer, int count = 1);
  void onMined(const Value& content);
  void onRefused(int code);
  void openChest();
  void restBelowSiteName(const Ref<PAlertPanel>& dialog);
  void playSiteEffect();

  std::string site_;
  bool waitingForOffer_ = false;  // A refusal has offered hammers to use.
  Ref<RSprite> bar_;
  Ref<PBmpButton> hammerA_, hammerB_, hammerC_, chest_;
  Ref<CBmpNumEasy> count_;
  Ref<DisplayObject> sign_;
  Ref<TextField> freeLabel_, freeCount_;
  Ref<RSprite> effects_;
  Ref<GemFindProgressBar> progress_;
};
