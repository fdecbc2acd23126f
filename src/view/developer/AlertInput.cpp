/*
 * Draws a dialog from plain fills and text fields over a dark shade that covers the whole stage.
 * Both buttons close it, but only "ok" passes the text on.
 */
#include "view/developer/AlertInput.h"

#include "core/ColorManager.h"
#include "core/GameManager.h"
#include "core/StageArea.h"
#include "platform/display/InputEvents.h"
#include "platform/text/TextField.h"

namespace {

constexpr Rect kBox{0, 0, 600, 280};
constexpr Rect kInput{90, 108, 380, 30};
constexpr Rect kOk{50, 210, 120, 50};
constexpr Rect kCancel{430, 210, 120, 50};

void addButton(RSprite& box, const Rect& area, const std::string& caption, Action onClick) {
  const auto button = box.add<RSprite>(true);
  // The area is in the box's coordinates and the button itself stays at the origin, so the caption
  // is centred on the area: (110, 235) for "ok".
  button->graphics().fillRect(area, 0x999900);
  button->addLabel({}, caption)->centerOn(area.center());
  box.listen(button, Mouse::kClick, std::move(onClick));
}

}  // namespace

void AlertInput::open(TextHandler onOk, const std::string& initialText) {
  GameManager::lodingBox->add<AlertInput>(std::move(onOk), initialText);
}

AlertInput::AlertInput(TextHandler onOk, const std::string& initialText) : RSprite(true) {
  const Rect window = StageArea::whole();
  graphics().fillRect(window, 0x000000, 0.6);
  // Lines up the two centres: in a window of 1024 by 768 from the origin, the box starts at (212,
  // 244).
  const auto box = addAt<RSprite>(window.center() - kBox.center(), true);
  box->graphics().fillRect(kBox, 0x009999);

  const auto input =
      box->addAt<TextField>(kInput.topLeft(), TextFormat{.size = 20, .color = ColorManager::TXT_COLOR_BLACK});
  input->setSize(kInput.width, kInput.height);
  input->setEditable(true);
  input->setBorder(0x000000);
  input->setText(initialText);

  addButton(*box, kOk, "ok", [this, input, onOk] {
    // Reads the text at the click and hands it on before the dialog is discarded.
    onOk(input->text());
    discard();
  });
  addButton(*box, kCancel, "cancel", [this] { discard(); });
}
