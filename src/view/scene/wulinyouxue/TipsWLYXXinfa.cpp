/*
 * Lays out an inner art's tip as one row inside a scalable container: the level given, then the
 * highest level of the same kind, then where to study it. The highest level is not part of the art
 * handed in; topLevel() looks it up in the table each time the row is filled.
 */
#include "view/scene/wulinyouxue/TipsWLYXXinfa.h"

#include "core/ColorManager.h"
#include "core/Lan.h"
#include "model/rtools/Markup.h"
#include "model/tb/TbResourceManager.h"
#include "model/tb/skill/XinfaTb.h"
#include "ui/tips/TipsBgContainer.h"
#include "ui/tips/TipsContainerScalabel.h"
#include "ui/tips/TipsRow.h"

namespace {

constexpr uint32_t kTextLevelShown = 39024;
constexpr uint32_t kTextTopLevel = 39025;
constexpr uint32_t kTextWhereToStudy = 39026;
constexpr char kTitleColor[] = "#ff9878";

class TipsWLYXXinfaElement : public TipsRow<XinfaTb> {
 private:
  void fill(const Ref<XinfaTb>& art) override {
    // For an art already at its highest level this is the art itself, and both blocks show the
    // same text.
    const Ref<XinfaTb> top = TipsWLYXXinfa::topLevel(art);
    stackSummary(art->icon_url(), art->type_name, ColorManager::TXT_COLOR_XINJIN_PINK, {});
    stackTitle(Lan::t(kTextLevelShown, kTitleColor, art->xinfa_level));
    stackText(RTools::changeToHtmlTxt(art->xinfa_des));
    stackLine();
    stackTitle(Lan::t(kTextTopLevel, kTitleColor, top->xinfa_level));
    stackText(RTools::changeToHtmlTxt(top->xinfa_des));
    stackLine();
    stackText(Lan::t(kTextWhereToStudy));
  }
};

}  // namespace

TipsWLYXXinfa::TipsWLYXXinfa() {
  const auto body = make<TipsBgContainer>();
  body->append<TipsContainerScalabel>()->append<TipsWLYXXinfaElement>();
  addElement(body);
  openAutoDispose();
}

Ref<XinfaTb> TipsWLYXXinfa::topLevel(const Ref<XinfaTb>& art) {
  Ref<XinfaTb> top = art;
  // Each step asks for exactly one level more. From level 3 of a kind that ends at 5 it finds 4
  // and 5, gets no row for 6 and returns 5. A gap in the levels would end the walk there, and a
  // null art comes back as null.
  while (top) {  // The level rises at each step, so the walk ends.
    const Value::List rows = TbResourceManager::getSQL(
        "SELECT * FROM t_system_xinfa WHERE type = ? AND xinfa_level = ?", {top->type, top->xinfa_level + 1});
    if (rows.empty()) break;
    top = make<XinfaTb>(rows.front());
  }
  return top;
}
