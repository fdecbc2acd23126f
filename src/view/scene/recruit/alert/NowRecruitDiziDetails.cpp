/*
 * Lists the t_system_buff records whose is_teji is 1, one row each, in a scroller inside a dialog,
 * all within the constructor. The rows are built before the scroller because their running y also
 * becomes its content height.
 */
#include "view/scene/recruit/alert/NowRecruitDiziDetails.h"

#include "model/rtools/Markup.h"
#include "model/tb/TbResourceManager.h"
#include "model/tb/skill/BuffTb.h"
#include "platform/data/Strings.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/rtools/Icons.h"
#include "ui/scroll/SVSimpleScroll.h"
#include "view/scene/recruit/NowRecruitScene.h"
#include "view/scene/recruit/items/HallStyle.h"

namespace {

constexpr int kWidth = 840;
constexpr int kHeight = 540;
constexpr Rect kList{30, 110, 780, 400};
constexpr double kFirstRowY = 5;
constexpr double kRowPitch = 50;

}  // namespace

NowRecruitDiziDetails::NowRecruitDiziDetails() : RSprite(true) {
  const auto rows = make<RSprite>(true);
  double y = kFirstRowY;
  bool odd = true;
  for (const auto& trait : queryTb<BuffTb>("SELECT * FROM t_system_buff WHERE is_teji = 1")) {
    rows->addPicture({0, y}, hallSheet(), std::exchange(odd, !odd) ? "all/bg_bar" : "all/bg_bar_2");
    rows->addChild(RTools::getBuffIconByIconId(trait->icon_id), {16, y + 9});
    rows->addLabel({56, y + 6},
                   concat(RTools::changeToHtmlTxt(trait->name()), "：", RTools::changeToHtmlTxt(trait->description())),
                   HallStyle::kOnPaper);
    y += kRowPitch;
  }

  addPicture({kList.x, 66}, hallSheet(), "all/tips");
  // After n rows y is 5 + 50 * n, so three rows give a content height of 155. An empty list takes
  // the view's own height of 400.
  addAt<SVSimpleScroll>(kList.topLeft(), kList.width, kList.height, rows, rows->numChildren() > 0 ? y : kList.height);
  const auto fade = addAt<RSprite>({kList.x, kList.bottom()})->addPicture({}, hallSheet(), "all/mask");
  // The mask hangs upward from the list's lower edge at y 510, so its height must be known before
  // it is placed.
  fade->setY(-fade->height());
  PAlertPanel::showPanel(this, kWidth, kHeight, {.background = "img_guid9_2"})
      ->setTitle(hallSheet()->getBitmap("all/title"));
}
