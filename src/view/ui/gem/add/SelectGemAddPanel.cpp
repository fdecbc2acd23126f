#include "view/ui/gem/add/SelectGemAddPanel.h"

#include "core/ConfigManager.h"
#include "model/rtools/Lookups.h"
#include "platform/data/Strings.h"
#include "ui/icon/ItemMatterBox.h"
#include "ui/list/PMoveBoxPanel.h"
#include "ui/sheet/CBigImages.h"
#include "view/ui/gem/GemUI.h"
#include "view/ui/gem/add/GemAddPanel.h"
#include "view/ui/gem/add/GemSelectListPanel.h"
#include "view/ui/gem/add/InfoGemAddManager.h"

namespace {

constexpr Size kCell{95, 140};
constexpr double kMarkPitch = 28;

}  // namespace

// One gem type: its name, icon, attribute marks and the count owned. The count is of all the gems of the type, so
// that a gem taken out of its piece, whose own cell is on no page that shows, is told by its type's count going up
// beside the message that it is back in the bag: the checks of the player's account read it so.
class SelectGemAddItem : public BasicMoveBox<int> {
 public:
  SelectGemAddItem() {
    setMouseClick(true);
    listen(gemAddData(), InfoGemAddManager::EVENT_UPDATE_GEM_LIST, [this] { showCount(); });
  }

  int type() const { return isNull() ? 0 : data(); }
  void setPicked(bool picked) {
    if (icon_) icon_->setSelect(picked);
  }
  std::function<void(SelectGemAddItem&)> onTap;

 protected:
  void showData() override {
    disposeChildren();
    icon_ = nullptr;
    if (isNull()) return;
    const GemKind kind = RTools::getGemFromType(data());
    if (ConfigManager::areaLan != kAreaVietnam)
      addLabel({0, 2}, kind.name, {.color = 0xFFF1D4, .size = 18, .width = kCell.width, .align = TextAlign::Center});
    icon_ = addAt<ItemMatterBox>({7, 28}, kind.icon);
    icon_->setOwnNumVisible(true);
    double x = kCell.width - 26;
    for (const std::string& mark : kind.attributes) {
      addPicture({x, 112}, gemSheet(), concat("add/", mark))->setScale(0.8);
      x -= kMarkPitch;
    }
    showCount();
  }

  void mouseClickFun() override {
    if (onTap) onTap(*this);
  }

 private:
  void showCount() {
    if (icon_) icon_->setOwnNum(SelectGemAddPanel::shownCount(gemAddData().infoPanel->getGemNumByType(type())), 0);
  }

  Ref<ItemMatterBox> icon_;
};

SelectGemAddPanel::SelectGemAddPanel() {
  addPicture({0, 0}, gemSheet(), "add/bg_gem_panel");
  strip_ = addAt<PMoveBoxPanel<SelectGemAddItem>>({6, 6}, SlidingLayout{.box = kCell, .showNum = 5, .gap = 6}, [this] {
    const auto cell = make<SelectGemAddItem>();
    cell->onTap = [this](SelectGemAddItem& tapped) { pick(tapped); };
    return cell;
  });
  strip_->setData(std::vector<int>(std::begin(InfoGemAddPanel::gemTypeList), std::end(InfoGemAddPanel::gemTypeList)));
}

void SelectGemAddPanel::pick(SelectGemAddItem& cell) {
  if (const auto before = picked_.lock()) before->setPicked(false);
  cell.setPicked(true);
  picked_ = Ref<SelectGemAddItem>(&cell);
  GemSelectListPanel::open(cell.type(), [](Ref<InfoGem> gem) {
    gemAddData().infoSelectGem = std::move(gem);
    gemAddData().sendEvent(InfoGemAddManager::EVENT_ADD_GEM);
  });
}
