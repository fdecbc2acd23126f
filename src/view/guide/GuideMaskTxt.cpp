#include "view/guide/GuideMaskTxt.h"

#include "ui/base/PMaskScreen.h"
#include "ui/grid9/PTxtGuid9Panel.h"
#include "view/guide/GuideMaskTxtData.h"

GuideMaskTxt::GuideMaskTxt(int pointID, Action onClosed) : GuideOverlay(std::move(onClosed)) {
  const GuideMaskTxtData& data = GuideMaskTxtData::getInstance();
  add<PMaskScreen>(data.getEmptyRectList(pointID));
  for (const auto& box : data.getTxtFullList(pointID))
    add<PTxtGuid9Panel>(box.html, box.position.x, box.position.y, box.width);
  fadeIn([this] { awaitTap(); });
}
