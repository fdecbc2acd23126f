/*
 * Draws one slot in one of two states: the condition, while nobody is chosen, or the chosen
 * disciple with a tick. The head lasts as long as the item and is updated in place, while
 * everything that differs between the states goes into a content layer that updateData empties and
 * fills anew. A blinking plus sign marks a fillable slot that is still empty.
 */
#include "view/scene/exchangeDizi/panel/NeedDiziItem.h"

#include <algorithm>

#include "core/rtools/Colors.h"
#include "model/rtools/Markup.h"
#include "model/tb/TbResourceManager.h"
#include "model/tb/hero/NPCTb.h"
#include "model/tb/skill/BuffTb.h"
#include "platform/data/Strings.h"
#include "platform/tween/Tween.h"
#include "ui/base/RFilter.h"
#include "ui/icon/head/NpcColorHead.h"
#include "ui/loaders/CImageCache.h"
#include "ui/rtools/Icons.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/exchangeDizi/model/ExchangeDiziConditionObj.h"
#include "view/ui/xiake/HeroParts.h"

namespace {

constexpr Rect kArea{0, 0, 168, 162};
constexpr Point kHeadAt{30, 6};
constexpr Point kNameMiddle{82, 42};
constexpr Point kColorWordMiddle{82, 30};
constexpr Point kMarkAt{64, 58};  // The plus sign and the tick.
constexpr Point kTraitLineAt{0, 128};
constexpr Point kTraitIconAt{4, 130};
constexpr Point kTraitNameAt{34, 131};
constexpr double kTraitNameWidth = 130;
constexpr auto kBlinkTime = 1s;

constexpr int kFirstColor = 2;
// Picture names in the sheet, in order of quality from kFirstColor on.
constexpr const char* kColorWords[] = {"green", "blue", "purple", "orange", "red"};

constexpr double kNameSlot = 100;        // The width of the head that a name is written over.
constexpr double kTwoLineNameSize = 20;  // So that two lines fit between the head's top and the plus sign.

// The length is counted in UTF-16 units, not bytes: up to three get a width of 80, four wrap
// within 60, and longer names get the head's full width.
LabelStyle nameStyle(const NPCTb& hero) {
  const int length = utf16Length(hero.name());
  return {.color = RTools::getTFColor(hero.colors),
          .width = length < 4    ? 80.0
                   : length == 4 ? 60.0
                                 : kNameSlot,
          .align = TextAlign::Center,
          .wrap = length == 4,
          .outline = RFilter::BORDER_WHITE};
}

// A long name of several words goes on two lines, broken at the space nearest its middle, and the label sets it
// smaller where a line is still wider than the head: lines are never broken inside a word.
std::string nameMarkup(std::string_view name, const LabelStyle& style) {
  // In "Old Man River", 13 bytes long, the spaces at 3 and 7 lie 3.5 and 0.5 off the middle, so
  // the lines are "Old Man" and "River". Of two equally near spaces the first wins.
  const auto offMiddle = [&](std::size_t space) { return std::abs(static_cast<double>(space) - name.size() / 2.0); };
  std::size_t split = std::string_view::npos;
  for (std::size_t at = name.find(' '); at != std::string_view::npos; at = name.find(' ', at + 1)) {
    if (split == std::string_view::npos || offMiddle(at) < offMiddle(split)) split = at;
  }
  // Names of up to four units keep their one style, for nameStyle gives them a narrower width. The
  // split comes before the escaping, so that positions refer to the plain name and no entity is
  // cut.
  if (style.wrap || style.width != kNameSlot || split == std::string_view::npos) return escapeHtml(name);
  return concat(escapeHtml(name.substr(0, split)), "<br>", escapeHtml(name.substr(split + 1)));
}

}  // namespace

NeedDiziItem::NeedDiziItem(Ref<CBigImages> sheet, bool fillable) : RSprite(true), sheet_(std::move(sheet)) {
  if (!fillable) setMouseEvent(false, InputOff::kShowOnly);
  graphics().fillRect(kArea, 0, 0);
  head_ = addAt<NpcColorHead>(kHeadAt);
  // Children added later lie on top: the content covers the head, and the plus sign covers both.
  content_ = add<RSprite>();
  // A slot that only shows leaves plus_ null, which updateData has to allow for.
  if (!fillable) return;
  plus_ = addAt<CImageCache>(kMarkAt, "assets/images/img/img_plus.png");
  // The tween owns the alpha and never ends, so the sign is hidden through its visibility instead.
  tween(plus_, kBlinkTime, {.alpha = 0}, {.repeat = TweenOptions::kForever, .yoyo = true});
}

NeedDiziItem::~NeedDiziItem() = default;

void NeedDiziItem::setSelect(bool selected) { head_->setSelected(selected); }

void NeedDiziItem::updateData(const ExchangeDiziConditionObj& condition) {
  // Name, quality word, tick and trait line all live in this layer; without the clearing they
  // would pile up with each update.
  content_->disposeChildren();
  if (plus_) plus_->setVisible(!condition.select_dizi);
  condition.select_dizi ? showDisciple(*condition.select_dizi) : showCondition(condition);
}

void NeedDiziItem::showCondition(const ExchangeDiziConditionObj& condition) {
  if (const auto hero = getTb<NPCTb>(condition.diziId)) {
    head_->updateIconID(0);
    // The hero's own quality colours the frame here, and the condition's quality is not read.
    head_->updateColor(hero->colors);
    LabelStyle style = nameStyle(*hero);
    const std::string markup = nameMarkup(hero->name(), style);
    // The name itself is escaped, so a break tag can only come from the split.
    if (markup.find("<br>") != std::string::npos) style.size = kTwoLineNameSize;
    const auto name = content_->addLabel({}, markup, style);
    // A label 52 high centred here spans 16 to 68, past the plus sign's top at 58, and so moves up
    // to 6. One higher than 58 starts at 0.
    name->centerOn(kNameMiddle);
    // A name on two lines rises, so that it stays clear of the plus sign below it.
    if (name->y() + name->height() > kMarkAt.y) name->setY(std::max(0.0, kMarkAt.y - name->height()));
  } else {
    head_->updateIconURL("");
    head_->updateColor(std::max(condition.diziColor, 1));  // Any quality: the plain frame.
    // Quality 4 takes entry 2, "purple". A quality outside 2 to 6 shows no word.
    if (condition.diziColor >= kFirstColor && condition.diziColor < kFirstColor + std::ssize(kColorWords)) {
      content_->addPicture({}, sheet_, kColorWords[condition.diziColor - kFirstColor])->centerOn(kColorWordMiddle);
    }
  }
  head_->updateLevel(condition.diziLevel);
  head_->updateStar(condition.diziRate);
  addTraitLine(condition.diziBuffer);
}

void NeedDiziItem::showDisciple(const DiziSimpleInfo& disciple) {
  head_->updateSystemID(disciple.systemId);
  // The quality is 0 when the hero table lacks the disciple's hero; the plain frame is used then.
  head_->updateColor(std::max(disciple.color, 1));
  head_->updateLevel(disciple.level);
  head_->updateStar(disciple.rate);
  // The tick takes the place of the plus sign, which updateData has just hidden.
  content_->addAt<CImageCache>(kMarkAt, "assets/images/img/duihao.png");
  addTraitLine(disciple.special_buff_id);
}

void NeedDiziItem::addTraitLine(int buffId) {
  const auto trait = getTb<BuffTb>(buffId);
  // A trait that the table lacks leaves out the whole line, background included.
  if (!trait) return;
  // The background goes in first, so that icon and name lie over it.
  content_->addPicture(kTraitLineAt, sheet_, "teji_bg");
  content_->addChild(RTools::getBuffIconByIconId(trait->icon_id), kTraitIconAt);
  content_->addLabel(kTraitNameAt, RTools::changeToHtmlTxt(trait->name()),
                     {.color = HeroParts::kInk, .size = 21, .bold = true, .width = kTraitNameWidth});
}
