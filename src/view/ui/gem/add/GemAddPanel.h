// The inlay tab: the disciple row, the pieces of the chosen disciple, the hole board and the strip of gem types, over
// one opening's data; it also opens holes.
#pragma once

#include "platform/data/Value.h"
#include "ui/base/RUIComponent.h"

class InfoGemAddManager;

class GemAddPanel : public RUIComponent {
 public:
  static constexpr char kOpenHole[] = "GemService.kaiKong";

  // The tab shown, if any.
  static Ref<GemAddPanel> current() { return current_.lock(); }

  GemAddPanel();
  void dispose() override;

  // Offers to open the first locked hole of the chosen piece, for awls or for gold.
  void openGem();

  const Ref<InfoGemAddManager>& infoManager() const { return infoManager_; }

 private:
  void build();
  void sendOpen(int way);

  static inline Weak<GemAddPanel> current_;
  Ref<InfoGemAddManager> infoManager_;
};

// For the parts of the tab, while it is shown.
inline InfoGemAddManager& gemAddData() { return *GemAddPanel::current()->infoManager(); }
