// The gem window: mining, compounding and inlay tabs over one sheet, with the mask that a tab raises while it animates.
#pragma once

#include "view/ui/BasicUI.h"

class RTabListPanel;
class TequanIcon;
struct InfoSystemJump;

class GemUI : public BasicUI {
 public:
  static constexpr char kFind[] = "find_gem";
  static constexpr char kCompound[] = "gem_compound";
  static constexpr char kAdd[] = "gem_add";

  static GemUI& getInstance() { return singleton<GemUI>(); }

  void dispose() override;

  // The sheet of this opening; the tabs and their parts only read it.
  const Ref<CBigImages>& bigImages() const { return sheet_; }
  // The privilege icon, which the mining tab redraws.
  const Ref<TequanIcon>& tequanIcon() const { return tequanIcon_; }

  // Selects the tab of that word and shows it.
  void changeType(const std::string& type);
  // Holds or frees the window's taps.
  void showMask(bool value);

  // The first tab for a jump word.
  static std::string firstTab(const std::string& jumpKey);

 private:
  void onShow(const Value& data) override;
  void onBtnClose() override;
  void build();
  void switchTo(const std::string& type);

  Ref<InfoSystemJump> jump_;
  Ref<TequanIcon> tequanIcon_;
  Ref<RTabListPanel> tabs_;
  Ref<RSprite> page_;
  std::string type_;
};

// For the parts of the tabs, while the window is open.
inline const Ref<CBigImages>& gemSheet() { return GemUI::getInstance().bigImages(); }
