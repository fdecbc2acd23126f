// A game server as a button of the publisher-style screens.
#pragma once

#include "core/storage/ServerItemData.h"
#include "ui/button/PBmpButton.h"

class BtnServerSingle : public PBmpButton {
 public:
  BtnServerSingle(Ref<CBigImages> sheet, Action onClick);

  // A record without a name asks the player to choose.
  void setData(const ServerItemData& server);

 private:
  Ref<CBigImages> sheet_;
  Ref<TextField> label_;
};
