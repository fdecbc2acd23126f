/*
 * Shows the disciples it was given in a paged grid, or a notice when there are none. A tap closes
 * the dialog and then hands the chosen record to the caller's handler.
 */
#include "view/scene/rescuegirls/yizhan/SendHerosAlert.h"

#include "core/GameManager.h"
#include "platform/display/Bitmap.h"
#include "ui/list/RPageMovePanel.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/rescuegirls/common/ItemChoseHero.h"
#include "view/scene/rescuegirls/common/NoListTips.h"

namespace rescuegirls {
namespace {

constexpr PageLayout kGrid{2, 3, ItemChoseHero::kSize, {750, 425}};

}  // namespace

SendHerosAlert::SendHerosAlert(Arg<CBigImages> bigImages, std::vector<Ref<VoNpc>> list,
                               std::function<void(const Ref<VoNpc>&)> onSelected)
    : BasicPanelAlert("SendHerosAlert"),
      sheet_(bigImages.get()),
      list_(std::move(list)),
      onSelected_(std::move(onSelected)) {}

void SendHerosAlert::build() {
  const double width = GameManager::stageWidth, height = GameManager::stageHeight;
  addChrome(0.9, sheet_->getBitmap("zyt/title_send"), [this] { dispose(); });
  const auto grid = addAt<RPageMovePanel<ItemChoseHero>>(
      {(width - kGrid.viewport.width) / 2, (height - kGrid.viewport.height) / 2}, kGrid);
  grid->openDian(true);
  grid->onTap = [this](ItemChoseHero& row) {
    // Handler and record are copied before dispose(), so that the call after it depends on neither
    // the dialog's fields nor the tapped row. The dialog is therefore closed before the handler
    // runs, which may open another one.
    const auto handler = onSelected_;
    const Ref<VoNpc> chosen = row.data();
    dispose();
    if (handler && chosen) handler(chosen);
  };
  if (list_.empty()) {
    addAt<NoListTips>({(width - NoListTips::kArea.width) / 2, (height - NoListTips::kArea.height) / 2}, 0);
    return;
  }
  grid->setData(list_);
}

}  // namespace rescuegirls
