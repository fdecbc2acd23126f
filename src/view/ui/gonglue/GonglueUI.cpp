/*
 * Loads the picture sheet, and only then builds the tabs, which draw from it. Both tabs share one
 * page sprite, whose contents are disposed of and built afresh at each switch, so a tab keeps no
 * state.
 */
#include "view/ui/gonglue/GonglueUI.h"

#include "ui/loaders/PSwfBitmap.h"
#include "ui/sheet/CBigImages.h"
#include "ui/tab/RTabListPanel.h"
#include "view/ui/gonglue/GLChuangdangUI.h"
#include "view/ui/gonglue/GLZiyuanUI.h"

namespace {

constexpr char kResourceTab[] = "ziyuan";
constexpr char kBossTab[] = "chuangdang";

}  // namespace

void GonglueUI::onShow(const Value&) {
  initUI();
  loadSheet("assets/images/ui/gonglue/gonglue", [this] { build(); });
}

void GonglueUI::build() {
  addImage({0, 610}, "assets/images/img/mrdown.swf");
  const auto page = add<RSprite>(true);
  const auto showTab = [this, page](const std::string& tab) {
    page->disposeChildren();
    if (tab == kResourceTab) {
      page->add<GLZiyuanUI>(sheet_);
    } else {
      page->add<GLChuangdangUI>(*sheet_);
    }
  };
  const auto tabs = add<RTabListPanel>(showTab);
  tabs->addSheetTab(sheet_, "资源介绍", kResourceTab, 12, 8);
  tabs->addSheetTab(sheet_, "闯荡攻略", kBossTab, 218, 8);
  tabs->selectTabType(kResourceTab);
  // Fills the page for the opening tab. Since showTab empties the page first, a repeated call
  // leaves just one copy.
  showTab(kResourceTab);
  raiseButtons();
}
