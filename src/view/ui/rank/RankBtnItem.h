// One of the rankings' four picture cards.
#pragma once

#include <string>

#include "ui/list/BasicMoveBox.h"

// The index picks the picture: 2 gives "btn_2". Equality compares both fields.
struct RankCard {
  int index = 0;
  std::string type;
  bool operator==(const RankCard&) const = default;
};

class RankBtnItem : public BasicMoveBox<RankCard> {
 public:
  RankBtnItem();

  const std::string& typeStr() const { return data().type; }

 protected:
  void showData() override;
  void showSelect() override;
  void mouseClickFun() override;

 private:
  // Null while the card has no data, so check it before use.
  Ref<Bitmap> highlight_;
};
