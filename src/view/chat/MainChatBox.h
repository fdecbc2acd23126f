// The chat strip at the bottom left of some scenes: it shows the newest line, and a tap on its button or its line
// opens the chat window.
#pragma once

#include <string>

#include "ui/base/RSprite.h"

class ChatItem;

class MainChatBox : public RSprite {
 public:
  static MainChatBox& getInstance() { return singleton<MainChatBox>(); }
  MainChatBox();

  void setParentBox(Sprite& box) { parentBox_ = &box; }
  // Puts the strip into its parent box, or takes it out.
  void setShown(bool shown);
  void setSceneTypePosition(const std::string& sceneType);

  // Shows the line, and the text for five minutes from now. Ignored for two seconds after it has done so.
  void update(const ChatItem& newest);
  // Only replaces the text.
  void addHtml(const std::string& html);

  bool contentContains(Point local) const override;
  // Whether its band lies at that point of the screen: it takes no tap there, yet what lies beneath reads through a
  // shade.
  bool shades(Point global) const;

 private:
  void slide(bool out);

  Weak<Sprite> parentBox_;
  Ref<RSprite> window_;
  Ref<TextField> text_;
  UniqueHandle gate_;
  UniqueHandle hide_;
  UniqueHandle slide_;
  bool slidOut_ = true;
};
