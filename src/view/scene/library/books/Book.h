// One skill book on the GPU layer: a cover in the quality's colour, the skill's name down its spine, its icon, and the
// new, top-level and sealed marks. Touching a book that shows the new mark clears the mark on the server.
#pragma once

#include <string>

#include "gpu/base/CSprite3D.h"
#include "model/skill/InfoSkillEntry.h"

class CImageTextture3D;
class CTextureAtlas;
struct SkillTb;

class Book : public CSprite3D {
 public:
  static constexpr double kWidth = 161;
  static constexpr double kHeight = 184;

  explicit Book(Ref<CTextureAtlas> atlas);
  void dispose() override;

  // Without an entry: the blank cover.
  void initPanle(const Ref<InfoSkillEntry>& entry, bool blank = false, bool sealed = false);
  void addicon();
  // A false flag changes nothing.
  void setTop(bool flag);
  // For a book whose holder grows and shrinks as it moves, as a wheel's item does: the least scale it takes.
  void setHolderLeast(double scale) { holderLeast_ = scale; }
  // Clears the new mark on the server, when the book shows it.
  void changeIsNew();

  const Ref<InfoSkillEntry>& data() const { return data_; }

  bool isNew = true;  // Whether the book may show and clear the new mark.

 private:
  void showCover(const std::string& region, const std::string& cacheName);
  void addMark(Ref<CImageTextture3D>& mark, const std::string& region);
  void drawName();
  void fitNameToItsScale();
  void clearNewMark();

  Ref<CTextureAtlas> atlas_;
  Ref<InfoSkillEntry> data_;
  Ref<SkillTb> skillTb_;
  bool blank_ = false;
  bool sealed_ = false;
  std::string drawnName_;
  int drawnSkill_ = 0;
  double nameFloor_;  // The readable floor over the scale that the book is shown at.
  double holderLeast_ = 1;
  Ref<CImageTextture3D> cover_;
  Ref<CSprite3D> name_;
  Ref<CSprite3D> icon_;
  Ref<DisplayObject> sealedMark_;
  Ref<CImageTextture3D> newMark_;
  Ref<CImageTextture3D> topMark_;
  UniqueHandle press_;
  UniqueHandle release_;
};
