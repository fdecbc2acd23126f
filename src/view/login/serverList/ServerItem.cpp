/*
 * Draws one server as a picture button with a label, and reports a pick only when the pointer has
 * hardly moved up or down since the press. That lets the same touch serve for dragging the list.
 */
#include "view/login/serverList/ServerItem.h"

#include <cmath>

#include "core/ColorManager.h"
#include "core/ConfigManager.h"
#include "platform/data/Strings.h"
#include "platform/display/InputEvents.h"
#include "platform/display/Stage.h"
#include "ui/button/PBmpButton.h"

namespace {

constexpr Point kLabelPlace{70, 16};
constexpr uint32_t kLightText = ColorManager::TXT_COLOR_WHITE;
constexpr uint32_t kDarkText = ColorManager::TXT_COLOR_BLACK;
constexpr double kDragThreshold = 10;
constexpr char kPlainPictures[] = "item1";

std::string picturesOf(int recommendation) {
  switch (recommendation) {
    case 1: return "item2";
    case 2: return "item4";
    case 3: return "item3";
    default: return kPlainPictures;
  }
}

}  // namespace

ServerItem::ServerItem(CBigImages& sheet, const ServerItemData& server, ServerHandler onPick) : RSprite(true) {
  // Shared, because both handlers outlive the constructor and need the same number.
  const auto pressedY = std::make_shared<double>();
  on(Mouse::kDown, [pressedY](MouseEvent& event) { *pressedY = event.design.y; }, {.capture = true});

  const std::string pictures = picturesOf(server.recommend);
  const auto button = add<PBmpButton>(sheet, pictures, [=](MouseEvent& event) {
    // Pressed at 300, the button picks at 309 but not at 310.
    if (std::abs(event.design.y - *pressedY) < kDragThreshold) onPick(server);
  });
  // A stopped server can still be picked when TEST is 1.
  const bool closed = server.isStop && ConfigManager::TEST != 1;
  button->setEnabled(!closed);

  const std::string label = server.type.empty() ? server.name : concat(server.name, "(", server.type, ")");
  // Dark text marks closed servers as well as those with the plain picture.
  addLabel(kLabelPlace, label, {.color = closed || pictures == kPlainPictures ? kDarkText : kLightText});
}
