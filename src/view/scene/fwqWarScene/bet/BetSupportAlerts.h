// The three ways to back a contestant of the pair on show: a bet of silver, flowers for a contestant of the player's
// own servers, eggs for any other. Each chooses an amount, sends it, and on the answer books what the server charged.
#pragma once

#include <string>

#include "ui/base/RSprite.h"

class CBmpNumEasy;
class LfRtSeletPanel;
class PAlertPanel;
struct InfoFwqWarBetNpc;

// What a support dialog is made of: its queue, size, pictures and limits.
struct BetSupportKind {
  const char* type;
  Size size;
  std::string prefix;  // Of the dialog's pictures in the guessing sheet.
  const char* title;
  const char* ok;
  const char* chooserIcon;
  const char* unitIcon;
};

class BetSupportAlert : public RSprite {
 public:
  double chosen() const { return chosen_; }
  const Ref<LfRtSeletPanel>& chooser() const { return chooser_; }

 protected:
  BetSupportAlert(Ref<InfoFwqWarBetNpc> record, const BetSupportKind& kind);

  // Adds the chooser with its icon, and the contestant's head.
  void addChooser(double highest);
  // A row: the label picture and, when named, the unit icon; gives where its value goes.
  Point addRow(double y, const std::string& label, const std::string& icon = {});
  void open();
  // Sends the amount chosen, which is above 0.
  virtual void send() = 0;
  virtual void chosenChanged() {}

  Ref<InfoFwqWarBetNpc> record_;
  const BetSupportKind& kind_;
  double chosen_ = 0;

 private:
  void confirm();

  Ref<LfRtSeletPanel> chooser_;
};

class BetXiazhuAlert : public BetSupportAlert {
 public:
  static constexpr char SERVER_GUESS[] = "ServerPkService.guess";
  static constexpr double kUnit = 10000;  // Bets are made in ten-thousands of silver.

  explicit BetXiazhuAlert(Ref<InfoFwqWarBetNpc> record);

  // The most ten-thousands that the player's silver and the quota left allow.
  static int highest(double silver, double quotaLeft);

 private:
  void send() override;
  void chosenChanged() override;

  Ref<CBmpNumEasy> stake_;
};

// Flowers and eggs: the contestant's present tier of the effect table, the next one and how many it still needs.
class BetEggFlowerAlert : public BetSupportAlert {
 protected:
  BetEggFlowerAlert(Ref<InfoFwqWarBetNpc> record, const BetSupportKind& kind, bool flowers);

 private:
  void send() override;
  void chosenChanged() override;

  bool flowers_;
  Ref<CBmpNumEasy> spend_;
};

class BetEggsAlert : public BetEggFlowerAlert {
 public:
  explicit BetEggsAlert(Ref<InfoFwqWarBetNpc> record);
};

class BetFlowersAlert : public BetEggFlowerAlert {
 public:
  static constexpr char SERVER_SUPPORT[] = "ServerPkService.support";

  explicit BetFlowersAlert(Ref<InfoFwqWarBetNpc> record);
};
