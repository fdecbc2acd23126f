// The celebrity house: the map of the eleven areas on the GPU layer, and over it the exchange counter, the privilege
// icons and the area panel with its cards. The house owns the celebrity record that map, panel and cards change in
// place, and sends every request of theirs.
#pragma once

#include <optional>

#include "core/scene/ITequanOpen.h"
#include "model/celebrity/InfoMingren.h"
#include "view/scene/BasicScene.h"
#include "view/scene/celebrity/CelebrityPrivilegeIcons.h"

class Celebrity_City_Bar_Panel_Item;
class CelebrityHouseScene3D;
class JiaoLiuInfo;
class PSwfLoaderButton;
struct InfoSystemJump;

class CelebrityHouseScene : public BasicScene, public ITequanOpen {
 public:
  static constexpr int kExchangePrivilege = CelebrityPrivilegeIcons::kExchangePrivilege;
  static constexpr int kGiftPrivilege = CelebrityPrivilegeIcons::kGiftPrivilege;
  static constexpr int kGuide = 1018;
  static constexpr int kClosePoint = 101805;
  static constexpr int kNoChange = -999;
  // The title, the atlas, the privilege icons and the close stand along the screen's top within this height.
  static constexpr double kTopRow = 80;

  static CelebrityHouseScene& getInstance() { return singleton<CelebrityHouseScene>(); }

  void close() override;
  void dispose() override;
  std::vector<int> uiTypeList() const override { return {}; }
  void openTequan(bool open, int id) override;
  void callBack(const std::string& command, const Value& content) override;

  bool isShown() const { return parent() != nullptr; }

  void initSever();
  void onBtnAddJiaoliuHandler();
  void onBuyJiaoliu();
  void onBtnJiaoliuHandler(Celebrity_City_Bar_Panel_Item& card);
  void onBtnGetJiaoliuHandler(Celebrity_City_Bar_Panel_Item& card);
  void onAddBtnHandler(Celebrity_City_Bar_Panel_Item& card);
  void onBtnJiejiaoHandler(Celebrity_City_Bar_Panel_Item& card);

  void setTitle(bool show);
  void updateJiaoLiu(int num, int max, int x, int y);
  void resetJiaoLiu();
  Ref<CelebrityHouseScene3D> getscene3D();

  // The record of the eleven areas: one looked up by id in them, or none.
  Ref<InfoMingrenTeacher> findTeacher(int systemID) const;

  Ref<InfoMingren> _infoMingren;
  Ref<CBigImages> _bigImages;
  Ref<RSprite> _2d;
  Ref<PSwfLoaderButton> btn_close;
  std::optional<Point> movePoint;
  Value data;                                // The area that the city hands back, while the house reopens it.
  Weak<Celebrity_City_Bar_Panel_Item> item;  // The card whose invitation went last.

 protected:
  void onShow(const Value& data) override;
  void showComplete() override;

 private:
  void build();
  void send(const std::string& command, Value::List arguments, bool busy);
  void failed(const std::string& command, int code);
  void showList(const Value& content);
  void exchangeStarted(const Value& content);
  void exchangeCollected(const Value& content);
  void cooldownQuoted(int systemID, const Value& content);
  void cooldownCleared(const Value& content);
  void bought(const Value& content);
  void clearCooldown(int systemID, int price);
  void redrawCard(int systemID);
  void leave();

  Ref<InfoSystemJump> infoJump_;
  Ref<JiaoLiuInfo> counter_;
  Ref<Bitmap> title_;
  CelebrityPrivilegeIcons icons_;
  Ref<PSwfLoaderButton> atlasButton_;
  Ref<InfoMingrenTeacher> inviting_;  // The celebrity of the invitation that went last.
};
