/*
 * Builds a fighter's battle tip from columns of one fixed width, each a text body that scrolls
 * inside its own panel. Each update disposes the old columns and builds new ones from the record.
 * The inner art, if there is one, takes the top, and the skills stand side by side below it.
 */
#include "view/scene/battle/hud/TipsBattleSkillList.h"

#include <algorithm>

#include "core/GameManager.h"
#include "model/battle/InfoNPCData.h"
#include "model/tb/skill/SkillTb.h"
#include "model/tb/skill/XinfaTb.h"
#include "ui/grid9/PGrid9Panel.h"
#include "ui/scroll/PScrollContainer.h"
#include "ui/scroll/PScrollSystemBar.h"
#include "ui/tips/skill/TipsSkillBasic.h"
#include "ui/tips/skill/TipsXinfaElement.h"

namespace {

constexpr double kColumnWidth = TipsBattleSkillList::TIPS_WIDTH;
constexpr double kSkillHeight = TipsBattleSkillList::TIPS_HEIGHT;
constexpr double kMargin = 10;
constexpr double kBodyWidth = kColumnWidth - 2 * kMargin;
// The bar runs in the margin right of the body, so that the lines keep their whole width beside it.
constexpr double kBarWidth = 5;

class ScrollingColumn : public RSprite {
 protected:
  ScrollingColumn() : RSprite(true) {}

  // The body must be filled before it comes here. The height includes both margins, so a column of
  // 450 leaves a view of 430.
  void show(const Ref<TipsElements>& body, double height) {
    const double viewHeight = height - 2 * kMargin;
    add<PGrid9Panel>(kColumnWidth, height, "img_tips");
    const auto content = make<PScrollContainer>(kBodyWidth, viewHeight);
    content->addItem(body);
    content->render();
    // The width adds up to 240 + 5 + 1 = 246, which from the margin at 10 ends at 256, still
    // inside the 260 of the panel.
    const auto view = add<PScrollSystemBar>(kMargin, kMargin, kBodyWidth + kBarWidth + 1, viewHeight, content, this);
    view->showScrollBar(viewHeight, kBarWidth);
    content->creatWidthHeight();
    setClipRect(Rect(0, 0, kColumnWidth, height));  // What is scrolled away must not count for the tip's size.
  }
};

class TipsBattleSkill : public ScrollingColumn {
 public:
  explicit TipsBattleSkill(const Ref<SkillTb>& skill) {
    const auto body = make<TipsSkillBasic>();
    body->setElementsWidth(kBodyWidth);
    body->addHead2();
    body->addDetails();
    body->update(skill);
    show(body, kSkillHeight);
  }
};

class TipsBattleXinfa : public ScrollingColumn {
 public:
  explicit TipsBattleXinfa(const Ref<XinfaTb>& art) {
    const auto body = make<TipsXinfaElement>(kBodyWidth);
    body->update(art);
    // As tall as the text needs, but no taller than the window leaves above a skill column; a
    // longer text scrolls.
    show(body, std::min(body->height() + 2 * kMargin, GameManager::windowsHeight - kSkillHeight));
  }
};

class Columns : public TipsElements {
 public:
  Columns() : TipsElements(true) {}

  void update(const TipsRecord& data) override {
    clear();
    const Ref<InfoNPCData> fighter = data.as<InfoNPCData>();
    const Ref<TipsBattleXinfa> innerArt = fighter->xinfa ? add<TipsBattleXinfa>(fighter->xinfa) : nullptr;
    Point at{0, innerArt ? innerArt->height() : 0};
    for (const auto& skill : fighter->skillList) {
      // An empty entry takes no column, so the next skill closes up.
      if (!skill) continue;
      addAt<TipsBattleSkill>(at, skill);
      // Moves along with each skill, so with three of them it ends at x = 520, above the last.
      if (innerArt) innerArt->setX(at.x);
      at.x += kColumnWidth;
    }
  }
  void clear() override { disposeChildren(); }
};

}  // namespace

TipsBattleSkillList::TipsBattleSkillList() { addElement(make<Columns>()); }
