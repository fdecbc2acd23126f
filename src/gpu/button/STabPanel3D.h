// A bar of tabs, of which one at a time is selected.
#pragma once

#include "gpu/base/CSprite3D.h"
#include "gpu/button/STabItem3D.h"

class STabPanel3D : public CSprite3D {
 public:
  using ChangeHandler = std::function<void(const std::string& type)>;

  explicit STabPanel3D(ChangeHandler onChange = {}) : onChange_(std::move(onChange)) {}
  void dispose() override;

  // With a feature id, the tab shows only if that feature is open.
  void addTabTexture(Ref<Texture> up, Ref<Texture> down, std::string type, double x, double y, int sysModeID = 0);
  // Does not call the handler.
  void selectTabType(const std::string& type);
  Ref<STabItem3D> getTab(const std::string& type) const;
  // The type last selected.
  const std::string& type() const { return type_; }

 private:
  void choose(const STabItem3D& tapped);

  ChangeHandler onChange_;
  std::vector<Ref<STabItem3D>> tabs_;
  std::string type_;
};
