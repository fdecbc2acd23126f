/*
 * Builds a hero's sheet from a background, two headings and rows that pair a buff's icon with its
 * text. The constructor puts the ordinary traits in a scrolling list and the special one below it;
 * the caller adds the name afterwards. Each step also appends what it made to details_, so the
 * order of the calls is the order of the reveal.
 */
#include "view/scene/recruit/items/HeroProfile.h"

#include "core/rtools/Colors.h"
#include "core/rtools/Html.h"
#include "model/rtools/Markup.h"
#include "model/tb/TbResourceManager.h"
#include "model/tb/skill/BuffTb.h"
#include "platform/data/Strings.h"
#include "ui/loaders/CImageCache.h"
#include "ui/rtools/Icons.h"
#include "ui/scroll/RVScrollBar.h"
#include "view/scene/recruit/items/HallStyle.h"

namespace {

constexpr double kNameMiddleY = 46;
constexpr Point kTraitsHeading{24, 84};
constexpr Point kTraits{12, 126};
constexpr Point kSpecialHeading{24, 280};
constexpr Point kSpecial{12, 326};
constexpr Point kIcon{20, 2};
constexpr Point kBullet{56, 8};
constexpr Point kText{78, 0};
constexpr LabelStyle kTextStyle{.color = ColorManager::TXT_COLOR_BLACK, .size = 20, .width = 480, .wrap = true};

// Empty for a buff that the table lacks.
template <class Describe>
Ref<RSprite> makeRow(int buffId, Describe describe) {
  // The callers differ in the text alone, which describe makes from the buff that was found.
  const auto row = make<RSprite>();
  if (const auto buff = getTb<BuffTb>(buffId)) {
    row->addChild(RTools::getBuffIconByIconId(buff->icon_id), kIcon);
    row->addLabel(kText, describe(*buff), kTextStyle);
  }
  return row;
}

}  // namespace

HeroProfile::HeroProfile(const Look& look, const RecruitedHero& hero) : RSprite(true) {
  add<CImageCache>(look.background);
  addPicture(kTraitsHeading, look.sheet, look.regionPrefix + "title_1");
  addPicture(kSpecialHeading, look.sheet, look.regionPrefix + "title_2");
  if (hero.dizi_buff.empty()) {
    // Stands where the first row's text would begin, at {90, 126}, and counts as a detail to
    // reveal.
    details_.push_back(addPicture(kTraits + kText, look.sheet, look.regionPrefix + "noskill"));
  } else {
    addTraits(look, hero.dizi_buff);
  }
  // An id of 0 means that the hero has no special trait.
  if (hero.special_buff_id != 0) addSpecialTrait(hero.special_buff_id);
}

void HeroProfile::addName(const std::string& name, int quality) {
  const auto picture = RTextField::initBmpTextField(0, 0, escapeHtml(name), RTools::getTFColor(quality), 50, true,
                                                    RFilter::BORDER_BLACK);
  addChild(picture)->centerOn({kWidth / 2, kNameMiddleY});
  details_.push_back(picture);
}

void HeroProfile::addTraits(const Look& look, const std::vector<int>& traits) {
  const auto list = make<RSprite>(true);
  double y = 0;
  for (const int id : traits) {
    const auto row = makeRow(
        id, [](const BuffTb& buff) { return RTools::changeToHtmlTxt(concat(buff.name(), "：", buff.description())); });
    // This test must precede the bullet, which would make an empty row count as filled. An unknown
    // buff thus leaves no gap in the list.
    if (row->numChildren() == 0) continue;
    row->addPicture(kBullet, look.sheet, look.regionPrefix + "img_1");
    details_.push_back(list->addChild(row, {0, y}));
    // Wrapped text makes the heights differ: after rows of 30 and 54 the third begins at 84.
    y += row->height();
  }
  add<RVScrollBar>(kTraits.x, kTraits.y, look.list.width, look.list.height, list, true);
}

void HeroProfile::addSpecialTrait(int buffId) {
  const auto row = makeRow(buffId, [](const BuffTb& buff) {
    return concat(RTools::textAddColor(buff.name(), ColorManager::HTML_COLOR_BLACK), "&nbsp;&nbsp;",
                  RTools::textAddColor(buff.description(), ColorManager::HTML_COLOR_BLUE));
  });
  details_.push_back(addChild(row, kSpecial));
}
