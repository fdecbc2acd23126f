/*
 * Draws a bar with the picture of the list's name and the count beside it, the count in red and
 * the total in the label's colour. update() can be called again for each list drawn.
 */
#include "view/scene/rescuegirls/drunkery/ChangeListTitle.h"

#include "platform/data/Strings.h"
#include "ui/grid9/PGrid9BasicPanel.h"
#include "ui/sheet/CBigImages.h"

namespace rescuegirls {
namespace {

constexpr Size kBar{260, 35};
constexpr int kTotals[] = {40, 60, 30, 9};

}  // namespace

ChangeListTitle::ChangeListTitle(Arg<CBigImages> sheet) : sheet_(sheet.get()) {
  add<PGrid9BasicPanel>(kBar.width, kBar.height, Padding(10), "assets/images/img/bg_tixing2.png");
  title_ = addAt<RSprite>({10, 2});
  text_ = addLabel({150, 2}, "", {.color = 0xE0CCA2, .size = 26, .bold = true});
}

// Disciples give 40, skills 60, pets 30 and inner arts 9; an unknown type gives 0.
int ChangeListTitle::total(int type) { return type >= 0 && type < 4 ? kTotals[type] : 0; }

void ChangeListTitle::update(int type, int num) {
  // The former picture goes first, or the titles would pile up.
  title_->disposeChildren();
  title_->addPicture({}, sheet_, concat("change/num_", type));
  text_->setHtml(concat("<font color='#E60000'>", num, "</font>/", total(type)));
}

}  // namespace rescuegirls
