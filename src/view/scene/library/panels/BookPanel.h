// A book of the library's chooser: the quality's cover, the name down its spine, the icon, and the new or top mark.
// The first tap on a new book clears its mark on the server.
#pragma once

#include "model/skill/InfoSkillEntry.h"
#include "ui/base/RSprite.h"

struct SkillTb;

class BookPanel : public RSprite {
 public:
  static constexpr double kWidth = 150;
  static constexpr double kHeight = 184;

  explicit BookPanel(Ref<InfoSkillEntry> entry);
  void dispose() override;

  const Ref<InfoSkillEntry>& data() const { return data_; }
  bool showsNewMark() const { return static_cast<bool>(newMark_); }
  bool showsTopMark() const { return static_cast<bool>(topMark_); }

 private:
  void clearNewMark();

  Ref<InfoSkillEntry> data_;
  Ref<SkillTb> skillTb_;
  Ref<Bitmap> newMark_;
  Ref<Bitmap> topMark_;
  UniqueHandle tap_;
};
