// One tab of a ZhenweiTab. Below its opening level it shows a lock and takes no taps.
#pragma once

#include "ui/base/RSprite.h"

class ItemZhenwei : public RSprite {
 public:
  static constexpr DataEventType<std::string> ZHEN_WEI_SELETED{"zhen_wei_selected", true};

  // Where a locked tab shows the level that opens it: within its own place, the lock shrunk above it, or beneath the
  // whole lock, in the gap before the next tab.
  enum class LevelAt { Within, Beneath };

  ItemZhenwei(Ref<BitmapData> normal, Ref<BitmapData> selected, Ref<BitmapData> locked, std::string type,
              int openLevel = 0, LevelAt levelAt = LevelAt::Within);

  const std::string& type() const { return type_; }
  bool selected() const { return selected_; }
  void setSelected(bool selected);

 private:
  std::string type_;
  Ref<BitmapData> normalLook_;
  Ref<BitmapData> selectedLook_;
  Ref<Bitmap> face_;
  bool selected_ = false;
  bool opened_ = false;
};
