/*
 * Lays out one event from its table row and sends the player's choice out through DiscoveryEvent
 * instead of handling it. The pictures come from the sheet DiscoveryScene holds, so without that
 * sheet the view stays empty. An ItemSelectDiscovery row carries each choice's text and click.
 */
#include "view/scene/discovery/EventAlertDisplayObject.h"

#include <cmath>

#include "model/rtools/Markup.h"
#include "model/tb/IconPath.h"
#include "model/tb/TbResourceManager.h"
#include "model/tb/pet/PetEventsTb.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/sheet/CBigImages.h"
#include "view/guide/GuideManager.h"
#include "view/scene/discovery/DiscoveryEvent.h"
#include "view/scene/discovery/DiscoveryScene.h"
#include "view/scene/discovery/ItemSelectDiscovery.h"

namespace {

constexpr char kSilhouette[] = "assets/images/ui/discovery/black_man.png";
constexpr char kArrow[] = "assets/images/img/img_arrow_right.png";
constexpr double kBustBottom = 340, kSilhouetteX = -35;
constexpr Point kTitleTextAt{330, 80}, kFirstChoiceAt{300, 200}, kSecondChoiceAt{300, 290};
constexpr double kTitleWidth = 500, kArrowX = 40;

}  // namespace

EventAlertDisplayObject::EventAlertDisplayObject(int eventId) : RSprite(true) {
  const auto& sheet = DiscoveryScene::getInstance().bigImages();
  if (!sheet) return;
  addPicture({}, sheet, "bg_event");
  // Ids below 1 skip the table; without a row only the background is shown.
  const auto row = eventId >= 1 ? TbResourceManager::getTb<PetEventsTb>(eventId) : nullptr;
  if (!row) return;
  // A figure of no picture, written as nothing or as 0, stands as a silhouette.
  const bool figure = !row->icon.empty() && row->icon != "0";
  // The y depends on the picture's height, so the callback sets it: a bust 300 high stands at y 40
  // and ends at 340.
  add<PSwfBitmap>(figure ? bustPath(row->icon) : kSilhouette, figure ? 0 : kSilhouetteX, 0,
                  [](PSwfBitmap& bust) { bust.setY(kBustBottom - bust.height()); });
  const auto title = addPicture({}, sheet, row->event_type > 1 ? "title_bossEvent" : "title_event");
  // Rounded down to a whole pixel: a title 301 wide gives 299, not 299.5.
  title->setPosition(std::floor((kWidth - title->width()) / 2), 10);
  addLabel(kTitleTextAt, RTools::changeToHtmlTxt(row->event_title()),
           {.color = 0xFFF1D4, .size = 24, .bold = true, .width = kTitleWidth, .wrap = true});
  const auto first = add<ItemSelectDiscovery>(kFirstChoiceAt.x, kFirstChoiceAt.y);
  first->update(row->choice_desc_1());
  first->onClick = [] { DiscoveryEvent::getInstance().emit(DiscoveryEvent::EVENT_CHOICE1); };
  // An empty first choice loses only its arrow, while an empty second choice gets no row at all.
  addImage({kFirstChoiceAt.x + kArrowX, kFirstChoiceAt.y + 22}, kArrow)->setVisible(!row->choice_desc_1().empty());
  if (row->choice_desc_2().empty()) return;
  const auto second = add<ItemSelectDiscovery>(kSecondChoiceAt.x, kSecondChoiceAt.y);
  second->update(row->choice_desc_2());
  second->onClick = [] { DiscoveryEvent::getInstance().emit(DiscoveryEvent::EVENT_CHOICE2); };
  addImage({kSecondChoiceAt.x + kArrowX, kSecondChoiceAt.y + 25}, kArrow);
}

void EventAlertDisplayObject::dispose() {
  // The guide point was registered on this view by PanelEventAlert::showPanel, so it is cleared
  // before the view goes.
  GuideManager::getInstance().clear({kPanelPoint});
  RSprite::dispose();
}
