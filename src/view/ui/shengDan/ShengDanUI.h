// The Christmas tree that the whole server blesses with candies: five colours climbed by the server's points, each
// with its award, the player's contribution and place, and the rankings.
#pragma once

#include <optional>

#include "view/ui/BasicUI.h"
#include "view/ui/shengDan/data/ShengDan_Info.h"

class MovieBigImages;
class PBmpButton;
class ShengDan_DataProxy;
class ShengDanBase;
namespace shengDan {
class Widgets;
}

class ShengDanUI : public BasicUI {
 public:
  static ShengDanUI& getInstance() { return singleton<ShengDanUI>(); }

  void dispose() override;

  Ref<BitmapData> getD(const std::string& name) const;
  Ref<Bitmap> getB(const std::string& name) const;
  const Ref<CBigImages>& getBIG() const { return sheet_; }

  void getInfo();
  void getAllRank();
  void getPastRank();
  void getRankAward(int kind = 1);
  void getAllAward();

  void updata(const ShengDan_Info& info);
  void showBlessNum();

  int contribution_min = 0;

 protected:
  void onShow(const Value& data) override;

 private:
  void build();
  void bless();
  void playUpgrade();

  Ref<CBigImages> stars_;
  Ref<ShengDan_DataProxy> proxy_;
  std::shared_ptr<shengDan::Widgets> widgets_;
  Ref<PBmpButton> blessButton_;
  Ref<TextField> settlement_;
  Ref<TextField> over_;  // Beside the greyed Bless once the event's days are over.
  Ref<RSprite> upgrade_;
  Ref<MovieBigImages> flight_;
  UniqueHandle upgradeDelay_;
  int candy_ = 0;
};
