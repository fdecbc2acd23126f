// The rescue's black market: goods bought with the rescue's own currency, a stock that the server renews on a timer,
// and a refresh that renews it at once, free while free refreshes last and for gold after that.
#pragma once

#include <string>

#include "core/scene/IScene.h"
#include "platform/data/Value.h"
#include "ui/base/RSprite.h"

class CBigImages;
class PBmpButton;
class PCountdown;
template <class Cell>
class RPageMovePanel;

namespace rescuegirls {

class ComYp;
class ItemShop;

class ShopScene : public RSprite, public IScene {
 public:
  static constexpr char GIRLSERVICE_STOREINFO[] = "GirlService.storeInfo";
  static constexpr char GIRLSERVICE_DOFREEREFRESH[] = "GirlService.doFreeRefresh";
  static constexpr char GIRLSERVICE_CLEANCD[] = "GirlService.cleanCd";
  static constexpr char GIRLSERVICE_DOCLEAN[] = "GirlService.doClean";
  static constexpr char GIRLSERVICE_EXCHANGE[] = "GirlService.exchange";
  static constexpr char kGoldKey[] = "rescueGirls_clean";

  static ShopScene& getInstance() { return singleton<ShopScene>(); }

  ShopScene() : RSprite(true) {}

  void show(Sprite& parent, const Value& data = {}) override;
  void close() override { dispose(); }
  void callBack(const std::string& command, const Value& content) override;
  void dispose() override;

  Ref<CBigImages> bigImages;
  int fromType() const { return fromType_; }

 private:
  void build();
  void sheetReady();
  void send(const std::string& request, Value::List args = {}, bool busy = true);
  void showStock(const Value& content);
  void refresh();
  void buy(ItemShop& cell);
  void back();

  Value stock_;
  int fromType_ = 0;
  bool firstAnswer_ = true;
  int freeLeft_ = 0;
  Ref<PCountdown> countdown_;
  Ref<RPageMovePanel<ItemShop>> grid_;
  Ref<PBmpButton> refresh_;
  Ref<ComYp> counter_;
  Weak<ItemShop> buying_;
};

}  // namespace rescuegirls
