// The pieces of the friendship popup: the explanation and the pager on the left, the skill rows on the right.
#pragma once

#include <vector>

#include "ui/base/RSprite.h"

class ItemSkillTbBox;
class PSwfLoaderButton;
class PSwfBitmap;

namespace celebrity {

// Bust and name of one celebrity.
class ItemTeacher : public RSprite {
 public:
  explicit ItemTeacher(Arg<CBigImages> sheet);
  void update(int teacher_id);

 private:
  Ref<PSwfBitmap> bust_;
  Ref<TextField> name_;
};

// One celebrity a page, with arrows from two celebrities on.
class LfRtPage : public RSprite {
 public:
  LfRtPage(std::vector<int> list, Arg<CBigImages> sheet);
  void showPage(int page);
  int page() const { return page_; }
  const Ref<PSwfLoaderButton>& left() const { return left_; }
  const Ref<PSwfLoaderButton>& right() const { return right_; }

 private:
  void drawArrows();

  std::vector<int> list_;
  int page_ = 1;
  Ref<ItemTeacher> card_;
  Ref<PSwfLoaderButton> left_, right_;
};

class LeftPanel : public RSprite {
 public:
  LeftPanel(Arg<CBigImages> bigImages, std::vector<int> teacherList);
  const Ref<LfRtPage>& pager() const { return pager_; }

 private:
  Ref<LfRtPage> pager_;
};

// One skill row: icon, name and the start of its description; half transparent when empty.
class ItemKungfu : public RSprite {
 public:
  explicit ItemKungfu(Ref<BitmapData> bmd_bg);
  void update(int skill_id);
  bool empty() const { return empty_; }

 private:
  Ref<Bitmap> bg_;
  Ref<ItemSkillTbBox> icon_;
  Ref<TextField> name_, desc_;
  bool empty_ = true;
};

class RightPanel : public RSprite {
 public:
  explicit RightPanel(Arg<CBigImages> bigImages);
  void updateData(int teacherID);
  const std::vector<Ref<ItemKungfu>>& rows() const { return rows_; }

 private:
  Ref<RSprite> content_;
  Ref<DisplayObject> scroller_;
  std::vector<Ref<ItemKungfu>> rows_;
};

}  // namespace celebrity
