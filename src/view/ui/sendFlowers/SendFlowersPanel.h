// The give dialog: one bouquet of a chosen kind to a player named by text, with a written blessing for the largest
// kind and the no-name flag. It reads and updates the counts that the flower window keeps.
#pragma once

#include "model/drop/DropRecord.h"
#include "ui/base/RSprite.h"

class PAlertPanel;
class PInputText;
class PBmpButton;
class CBmpNumEasy;

class SendFlowersPanel : public RSprite {
 public:
  static constexpr int kKinds = 3;
  static constexpr int kBlessingKind = 3;
  static constexpr int kLongestBlessing = 30;
  static constexpr char kForbidden[] = "^<>{}";

  // Asks for the counts first; the dialog shows once they have come.
  explicit SendFlowersPanel(std::string nameStr);

  void updateNum();
  void closeFun();

 private:
  struct Card {
    Ref<Sprite> view;
    Ref<Bitmap> frame;
    Ref<CBmpNumEasy> count;
  };

  void build();
  void addRecipientRow();
  void addCards();
  void addBlessingArea();
  void choose(int kind);
  void give();
  void send();
  void showMembers();
  template <class Chooser, class... Args>
  void addChooser(Args&&... args);
  void toggleNoName();

  std::string nameStr_;
  int kind_ = -1;
  bool noName_ = false;
  bool closed_ = false;
  std::vector<DropList> drops_;
  Ref<CBigImages> sheet_;
  Weak<PAlertPanel> dialog_;
  Ref<PInputText> name_;
  Ref<PInputText> blessing_;
  Ref<RSprite> blessingArea_;
  Ref<PBmpButton> quick_;
  Ref<Sprite> reminder_;
  Ref<Bitmap> tick_;
  std::vector<Card> cards_;
};
