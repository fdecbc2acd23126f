// The talk layer: a dimmed screen, the speaker's bust and the talk box. A tap completes the line; a tap on the
// complete line raises Events::kComplete.
#pragma once

#include "ui/base/RSprite.h"

class NpcTalkBox;

class NpcTalk : public RSprite {
 public:
  NpcTalk();
  void dispose() override;

  // Holds from the next line on.
  void setTalkOffset(Point offset) { offset_ = offset; }
  void update(int iconId, const std::string& name, const std::string& line, bool isLeft = true);

 protected:
  struct Portrait {
    std::string path;
    int fromBottom = 0;  // Where its top stands above the screen's bottom edge.
  };
  // The speaker's bust; a talk of its own may show others.
  virtual Portrait portrait(int iconId) const;

 private:
  void advance();

  Point offset_;
  Ref<PSwfBitmap> bust_;
  Ref<NpcTalkBox> box_;
};
