/*
 * Builds the whole card once in the constructor; afterwards update switches between empty_ and the
 * pair content_ and buffs_ and refills what depends on the disciple. info_ is set there and
 * decides whether a tap on content_ reaches the click handler. The selection has no field of its
 * own: it is the visibility of selection_.
 */
#include "view/scene/teamInstance/ItemHero.h"

#include "core/rtools/Colors.h"
#include "core/rtools/Html.h"
#include "model/disciple/InfoDiziNpc.h"
#include "model/rtools/Power.h"
#include "model/tb/TbResourceManager.h"
#include "model/tb/skill/BuffTb.h"
#include "platform/data/Strings.h"
#include "ui/digits/CBmpNumEasy.h"
#include "ui/grid9/PGrid9BasicPanel.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/rtools/Display.h"
#include "ui/rtools/Icons.h"
#include "ui/tips/BasicTips.h"
#include "ui/tips/disciple/TipsDiziTeji.h"

namespace teamInstance {

namespace {

constexpr Padding kFrameBorder(25);
constexpr Rect kBust{8.5, 7, 273, 272};
constexpr double kBustFirstScale = 273.0 / 340;
constexpr Point kIndexAt{14, 12};
constexpr Point kPlateAt{13, 198};
constexpr Point kNameCentre{145, 212};
constexpr double kNameWidth = 230;
constexpr Point kLevelAt{40, 240};
constexpr Point kPowerAt{150, 240};
constexpr Rect kBuffColumn{240, 10, 40, 80};
constexpr double kBuffPitch = 35;
constexpr int kLevelStyle = 2;
constexpr int kPowerStyle = 8;

}  // namespace

ItemHero::ItemHero(int index, ClickHandler onClick) : RSprite(true), index_(index), onClick_(std::move(onClick)) {
  add<PGrid9BasicPanel>(kSize.width, kSize.height, kFrameBorder, "assets/images/img/img_guid9_63.swf", "img_guid9_63")
      ->setMouseEvent(false);
  // Centred inside the callback, where the picture's own size can be read: one of 100 by 86 goes
  // to (95, 100).
  empty_ = add<PSwfBitmap>("assets/images/ui/teamInstance/role/none.png", 0, 0, [](PSwfBitmap& picture) {
    picture.setPosition((kSize.width - picture.width()) / 2, (kSize.height - picture.height()) / 2);
  });

  content_ = add<RSprite>(true);
  bust_ = content_->addAt<RSprite>({kBust.x, kBust.y});
  content_->addImage(kIndexAt, concat("assets/images/ui/teamInstance/role/index_work_", index_, ".png"));
  content_->addImage(kPlateAt, "assets/images/ui/teamInstance/role/img_zhanli.png");
  // The label starts at 145 - 230 / 2 = 30 and centres its text, so names of different lengths
  // keep the same middle.
  name_ = content_->addLabel({kNameCentre.x - kNameWidth / 2, kNameCentre.y - 14}, {},
                             {.size = 24, .width = kNameWidth, .align = TextAlign::Center});
  level_ = content_->addAt<CBmpNumEasy>(kLevelAt, 0, kLevelStyle);
  power_ = content_->addAt<CBmpNumEasy>(kPowerAt, 0, kPowerStyle);
  content_->on(Mouse::kClick, [this] {
    if (info_ && onClick_) onClick_(*this);
  });
  content_->setVisible(false);

  // A child of the card and not of content_, so update must show and hide it separately, and a tap
  // on the column does not bubble into content_'s click handler.
  buffs_ =
      addChild(RTools::getAlphaSprite(true, kBuffColumn.width, kBuffColumn.height), {kBuffColumn.x, kBuffColumn.y});
  buffIcons_ = buffs_->add<RSprite>();
  buffs_->setVisible(false);

  selection_ = add<PGrid9BasicPanel>(kSize.width, kSize.height, kFrameBorder, "assets/images/img/img_guid9_62.swf",
                                     "img_guid9_62");
  // The frame covers the whole card, so it must let the mouse through to content_ and buffs_
  // below.
  selection_->setMouseEvent(false);
  selection_->setVisible(false);
}

void ItemHero::update(Ref<InfoDiziNpc> disciple) {
  // Dropped before the null check, so an emptied place keeps no tooltip of the previous disciple.
  buffs_->setTipsFun({});
  info_ = std::move(disciple);
  if (!info_) {
    selection_->setVisible(false);
    content_->setVisible(false);
    buffs_->setVisible(false);
    empty_->setVisible(true);
    return;
  }
  empty_->setVisible(false);
  content_->setVisible(true);
  buffs_->setVisible(true);
  bust_->disposeChildren();
  bust_->add<PSwfBitmap>(info_->getBustsURL(), 0, 0, [](PSwfBitmap& picture) {
    picture.setScale(kBustFirstScale);
    picture.setSize(kBust.width, kBust.height);
  });
  level_->update(info_->level);
  power_->update(RTools::getZhanliInfo(info_));
  name_->setHtml(RTools::plainInColor(info_->npcName, RTools::getHTMLColor_2(info_->colors)));

  // The trait column: the special trait first, then the others, without gaps for ids the table lacks.
  buffIcons_->disposeChildren();
  // A copy, because the special trait is put in front for the icons while the tooltip below gets
  // the two apart.
  std::vector<int> ids = info_->dizi_buff;
  if (info_->special_buff_id > 0) ids.insert(ids.begin(), info_->special_buff_id);
  int shown = 0;
  for (const int id : ids) {
    const auto buff = getTb<BuffTb>(id);
    if (!buff) continue;
    // shown grows only for ids found in the table: with ids 7, 3, 9 and no row for 3, the icons
    // stand at 0 and 35.
    buffIcons_->addChild(RTools::getBuffIconByIconId(buff->icon_id, 0, shown++ * kBuffPitch));
  }
  const auto tip = make<InfoTipsDiziTeji>();
  tip->name = info_->npcName;
  tip->colors = info_->colors;
  tip->teji = info_->special_buff_id;
  tip->buff = info_->dizi_buff;
  buffs_->setTipsFun([tip] { return BasicTips::open<TipsDiziTeji>(tip); });
}

// Does not look at info_. A selection survives the change from one disciple to another and is
// cleared by update with null.
void ItemHero::setSelect(bool selected) { selection_->setVisible(selected); }

bool ItemHero::selected() const { return selection_->visible(); }

}  // namespace teamInstance
