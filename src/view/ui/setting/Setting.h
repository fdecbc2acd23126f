// The settings panel: account, server, invite codes and the player's four switches.
#pragma once

#include "core/storage/ServerData.h"
#include "ui/base/RSprite.h"

class PAlertPanel;
class RButton;
class Value;

class Setting : public RSprite {
 public:
  // The panel shows once its pictures have loaded.
  static void open();

  Setting();

  // The inviter's code; without one, the offer to enter it.
  void setMyCode(const std::string& inviter);
  void close();

  Ref<CBigImages> bigImages;  // Channel adapters cut their own buttons from it.

 private:
  void build();
  Ref<RSprite> addRow(int index, const std::string& caption);
  // `slot` counts from the right.
  Ref<RButton> addButton(RSprite& row, int slot, const std::string& stem, Action onClick);
  void addPackagedButton(RSprite& row, Point place, const std::string& stem, Action onClick);
  Ref<RSprite> addHelp(RSprite& row, int slot, const std::string& html);
  Action thenClose(Action action);

  void createAccountRow();
  void createOwnAccountButtons(RSprite& row, bool isBound);
  void createServerRow();
  void createInviteRows();
  void createSwitches();
  void showInvites(const Value& content);
  void invite() const;

  Weak<PAlertPanel> dialog_;
  Ref<TextField> myCodeText_;
  Ref<TextField> inviterText_;
  Ref<RButton> accept_;
  Ref<RSprite> inviterHelp_;
  std::string myCode_;
  int boundCount_ = 0;
};
