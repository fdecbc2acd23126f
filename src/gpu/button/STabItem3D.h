// One tab of an STabPanel3D. While selected it takes no touches.
#pragma once

#include "gpu/base/CImageLayer.h"

class STabItem3D : public CImageLayer {
 public:
  static constexpr EventType<> TAB_CLICK_EVENT{"tab_click_event", true};

  STabItem3D(Ref<Texture> up, Ref<Texture> down, std::string type = {});

  bool selected() const { return selected_; }
  void setSelected(bool selected);
  const std::string& type() const { return type_; }
  void setType(std::string type) { type_ = std::move(type); }
  // Shows the tab only if that feature is open now.
  void setSystemOpenID(int featureId);

 private:
  Ref<Texture> up_;
  Ref<Texture> down_;
  std::string type_;
  bool selected_ = false;
};
