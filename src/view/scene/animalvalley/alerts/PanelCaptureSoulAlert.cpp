/*
 * Shows the first drop of a search as an icon with its name and effect, in a dialog without a
 * close button. The dialog is opened before the drops are looked at, so an empty list still gives
 * a panel that a tap can close. Taps count only after the dialog reports that it is fully shown,
 * when listenForTaps sets its listener.
 */
#include "view/scene/animalvalley/alerts/PanelCaptureSoulAlert.h"

#include "core/Lan.h"
#include "core/rtools/Colors.h"
#include "core/rtools/Html.h"
#include "model/drop/DropItem.h"
#include "model/drop/RGetDropItem.h"
#include "model/tb/drop/OtherResourceTb.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/icon/ItemDropDataBox.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/animalvalley/AnimalValleyScene.h"

namespace {

constexpr int kWidth = 480, kHeight = 300;
constexpr uint32_t kTapToGoOn = 1049;

}  // namespace

Ref<PanelCaptureSoulAlert> PanelCaptureSoulAlert::open(const DropList& drops, Action onClose) {
  // The constructor uses the sheet unchecked, so this has to stand before it.
  if (!AnimalValleyScene::getInstance().bigImages()) return nullptr;
  return make<PanelCaptureSoulAlert>(drops, std::move(onClose));
}

PanelCaptureSoulAlert::PanelCaptureSoulAlert(const DropList& drops, Action onClose) : RSprite(true) {
  const auto& sheet = AnimalValleyScene::getInstance().bigImages();
  addPicture({0, 0}, sheet, "getAnimal/wen");
  const auto title = addPicture({}, sheet, "getAnimal/title");
  title->setPosition(std::floor((kWidth - title->width()) / 2), -15);
  addLabel({0, 240}, Lan::t(kTapToGoOn), {.color = 0x00538D, .size = 28, .width = kWidth, .align = TextAlign::Center});
  dialog_ = PAlertPanel::showPanel(this, kWidth, kHeight, {.close = false});
  if (const auto dialog = dialog_.lock()) {
    dialog->closeCompleteFun = std::move(onClose);
    listen(dialog, PAlertPanel::ALERT_SHOW_COMPLETE, [this] { listenForTaps(); });
  }
  if (drops.empty()) return;
  // Only the first drop is shown, whatever the list's length.
  icon_ = addAt<ItemDropDataBox>({40, 70}, drops.front(), 0, 0, 5);
  const auto shown = RGetDropItem::getDropItem(drops.front());
  if (!shown) return;
  const auto resource = shown->otherResourceTb;
  // A drop with a resource row has its name in that row's colour and its description below; others
  // show the plain name.
  const std::string name =
      resource ? RTools::textAddColor(shown->name, RTools::getHTMLColor(resource->colors)) : shown->name;
  addLabel({150, 70}, name, {.color = 0x530E06, .size = 28, .bold = true});
  addPicture({150, 115}, sheet, "getAnimal/use_effect");
  if (resource) {
    addLabel({150, 150}, resource->description, {.color = 0x530E06, .size = 24, .width = 230, .wrap = true});
  }
}

void PanelCaptureSoulAlert::listenForTaps() {
  const auto dialog = dialog_.lock();
  // A dialog already gone or taken off its layer has no parent to listen on.
  if (!dialog || !dialog->parent()) return;
  // The dialog's layer holds it and its shade, so a tap anywhere reaches it.
  taps_ = listen(*dialog->parent(), Mouse::kClick, [this](MouseEvent& event) {
    // The tap may land on a child deep inside the icon, so the search climbs from the target
    // through its parents.
    for (const DisplayObject* target = event.targetObject(); target; target = target->parent()) {
      if (icon_ && target == icon_.get()) return;  // The icon opens its own tip.
    }
    // Cancelled before closing, so that more taps while the dialog closes do not ask again.
    taps_.cancel();
    if (const auto open = dialog_.lock()) open->close();
  });
}

void PanelCaptureSoulAlert::close() {
  taps_.cancel();
  if (const auto dialog = dialog_.lock()) dialog->forceClose();
}

void PanelCaptureSoulAlert::dispose() {
  taps_.cancel();
  RSprite::dispose();
  icon_ = nullptr;
}
