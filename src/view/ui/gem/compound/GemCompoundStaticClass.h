// The page of the compounding tab while it is shown, for the type cells that decide their glow from it.
#pragma once

#include "view/ui/gem/compound/InfoGemCompoundPanel.h"

struct GemCompoundStaticClass {
  static inline Ref<InfoGemCompoundPanel> infoGemCompoundPanel;

  static void clearAll() { infoGemCompoundPanel = nullptr; }
};
