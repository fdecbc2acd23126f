// A hero's bust that rises out of a round frame of its quality, with name and level on request.
#pragma once

#include "ui/base/RSprite.h"

class CSpriteImageCache;
class LevelPlate;
class NamePlate;
struct NPCTb;

class NpcColorBox : public RSprite {
 public:
  // An id below 1 leaves the card empty.
  explicit NpcColorBox(int npcId = 0, bool big = false, bool mouseEnabled = false);

  // These two change nothing without a record.
  void update(int npcId);
  void updateTb(Arg<const NPCTb> npc, bool isShowName = false, bool isShowLevel = false);
  // A player's card, coloured by level.
  void updateBy(const std::string& iconId, int level);
  void updateBorderColor(int color);
  void updateIconID(const std::string& iconId);

  void showLevel(bool show, int level = 0, double offsetY = 0);
  // Plain text.
  void showName(bool show, const std::string& name = {}, int color = 2);

 private:
  void showBust(std::string path);

  bool big_;
  Ref<CSpriteImageCache> background_;
  Ref<PSwfBitmap> bust_;
  Ref<CSpriteImageCache> frame_;
  Ref<LevelPlate> level_;
  Ref<NamePlate> name_;
  UniqueHandle fade_;
};
