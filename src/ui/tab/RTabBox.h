// One tab of an RTabListPanel.
#pragma once

#include "ui/base/RUIComponent.h"

class StateImages;

class RTabBox : public RUIComponent {
 public:
  static constexpr EventType<> TAB_CLICK_EVENT{"tab_click_event"};

  explicit RTabBox(std::string type);

  // The unselected and the selected look.
  void loadSwf(const std::string& upPath, const std::string& downPath);
  void setBmpList(Ref<BitmapData> up, Ref<BitmapData> down);

  // The selected tab takes no input.
  bool selected() const { return selected_; }
  void setSelected(bool selected);

  std::string type;

 private:
  Ref<StateImages> face_;
  bool selected_ = false;
};
