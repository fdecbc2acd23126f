// The arena: the player's group and standing, three opponents to challenge, the daily rank award, and the token shop.
#pragma once

#include "view/ui/BasicUI.h"

class ArenaBox;
class BitmapData;
class BoxLeft;
class BoxRight;
class CBigImages;
class CBmpNumEasy;
class RTabListPanel;
class Shop;
struct InfoArenaLogin;
struct InfoSystemJump;

class ArenaUI : public BasicUI {
 public:
  static constexpr char kLogin[] = "ChampionService.championLogin";
  static constexpr char kBuy[] = "ChampionService.championChallengeTimeBuy";

  static ArenaUI& getInstance() { return singleton<ArenaUI>(); }

  void callBack(const std::string& command, const Value& content) override;
  void showComplete() override;
  void dispose() override;

  // Asks for the whole standing again, under the busy indicator.
  void freshLoginData();
  // Buys more challenges at once: the player has already agreed to a server's offer.
  void addLastOKFun();
  void updateToken(int count);

  Ref<BitmapData> getD(const std::string& name) const;
  Ref<Bitmap> getB(const std::string& name, double x = 0, double y = 0) const;
  const Ref<CBigImages>& bigImages() const { return bigImages_; }

  const Ref<InfoArenaLogin>& infoData() const { return infoData_; }
  BoxLeft* boxLeft() const;
  BoxRight* boxRight() const;
  bool isShowCom() const { return isShowCom_; }

 protected:
  void onShow(const Value& data) override;
  void onBtnClose() override;

 private:
  void build();
  void showTab(const std::string& tab);

  Ref<CBigImages> bigImages_;
  Ref<InfoArenaLogin> infoData_;
  Ref<ArenaBox> arenaBox_;
  Ref<Shop> shop_;
  Ref<DisplayObject> bottom_;
  Ref<CBmpNumEasy> token_;
  Ref<RTabListPanel> tabs_;
  Ref<InfoSystemJump> jump_;
  bool isShowCom_ = false;
};
