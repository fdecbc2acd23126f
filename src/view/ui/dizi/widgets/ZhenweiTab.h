// A strip of tabs for the line-up positions, some of which open with the player's level.
#pragma once

#include <map>

#include "view/ui/dizi/widgets/ItemZhenwei.h"

class ZhenweiTab : public RSprite {
 public:
  using ChangeHandler = std::function<void(const std::string& type)>;

  explicit ZhenweiTab(ChangeHandler onZhenweiChange, ItemZhenwei::LevelAt levelAt = ItemZhenwei::LevelAt::Within);

  void addTabItem(Ref<BitmapData> normal, Ref<BitmapData> selected, Ref<BitmapData> locked, double x, double y,
                  const std::string& type, int openLevel = 0);
  // A key that no tab has leaves none selected, and calls nothing.
  void switchTab(const std::string& type, bool doCall = true);

 private:
  ChangeHandler onChange_;
  const ItemZhenwei::LevelAt levelAt_;
  std::map<std::string, Ref<ItemZhenwei>> tabs_;
};
