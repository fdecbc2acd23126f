// The gold store: goods for gold in three tabs of cards, each bought in a quantity dialog.
#pragma once

#include <optional>
#include <vector>

#include "view/ui/BasicUI.h"
#include "view/ui/newshop/GoldStoreOffer.h"

class RTabListPanel;
struct InfoSystemJump;
template <class Cell>
class RPageMovePanel;
namespace newshop {
class ItemShow;
}

class NewShopUI : public BasicUI {
 public:
  static constexpr char SERVICE_GOLD_STORE_LIST[] = "GoldStoreService.itemList";

  static NewShopUI& getInstance() { return singleton<NewShopUI>(); }

  void dispose() override;

  // A picture of its own of the sheet; the sheet's shared pixels.
  Ref<Bitmap> getD(const std::string& name);
  Ref<BitmapData> getB(const std::string& name);
  Ref<CBigImages> bigImages;

 protected:
  void onShow(const Value& data) override;
  void onBtnClose() override;

 private:
  void build();
  void showTab(const std::string& tab);

  std::optional<std::vector<GoldStoreOffer>> list_;
  Ref<InfoSystemJump> jump_;
  Ref<RTabListPanel> tabs_;
  Ref<RPageMovePanel<newshop::ItemShow>> grid_;
};
