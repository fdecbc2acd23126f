#include "view/guide/GuideMaskTxt.h"

#include <algorithm>

#include "core/GameManager.h"
#include "ui/base/PMaskScreen.h"
#include "ui/grid9/PTxtGuid9Panel.h"
#include "view/guide/GuideMaskTxtData.h"

GuideMaskTxt::GuideMaskTxt(int pointID, Action onClosed) : GuideOverlay(std::move(onClosed)) {
  const GuideMaskTxtData& data = GuideMaskTxtData::getInstance();
  add<PMaskScreen>(data.getEmptyRectList(pointID));
  for (const auto& box : data.getTxtFullList(pointID)) {
    const auto panel = add<PTxtGuid9Panel>(box.html, box.position.x, box.position.y, box.width);
    // The offsets were chosen for one layout; on another a box must not leave the screen with its words.
    const Rect shown = panel->bounds();
    panel->setPosition(std::clamp(shown.x, 0.0, std::max(0.0, GameManager::windowsWidth - shown.width)),
                       std::clamp(shown.y, 0.0, std::max(0.0, GameManager::windowsHeight - shown.height)));
  }
  fadeIn([this] { awaitTap(); });
}
