#include "view/ui/fish/fishing/FishAlert2.h"

#include "core/Lan.h"
#include "core/rtools/Colors.h"
#include "model/drop/DropRecord.h"
#include "model/rtools/DropTexts.h"
#include "model/rtools/Markup.h"
#include "model/tb/TbResourceManager.h"
#include "model/tb/alliance/FishTb.h"
#include "platform/data/Strings.h"
#include "platform/display/InputEvents.h"
#include "platform/display/Stage.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/award/AwardDropPanel.h"
#include "ui/award/CAwardShow.h"
#include "ui/digits/CBmpNumEasy.h"
#include "ui/icon/ItemDropDataBox.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/scroll/PScroll.h"
#include "ui/sheet/CBigImages.h"
#include "ui/tips/CTipsBox.h"
#include "view/ui/fish/FishUI.h"

namespace {

constexpr int kHeadlineText = 31119;
constexpr int kFooterText = 31120;
constexpr int kActivityAwardText = 31012;
constexpr int kHonourText = 31065;
constexpr double kCellGap = 20;
// The resource that the alliance's honour is paid as.
constexpr int kHonourResource = 49;
// The frame of the fish's picture, whose lower band, below the fish, tells the honour that the catch earned.
constexpr Rect kFrame{230, 110, 150, 150};
constexpr double kHonourTop = 222;

Ref<CBigImages> sheet() { return FishUI::getInstance().bigImages(); }

}  // namespace

bool FishAlert2::closesOnTapAt(Point local) {
  const bool inBand =
      local.x > kAwardBand.x && local.x < kAwardBand.right() && local.y > kAwardBand.y && local.y < kAwardBand.bottom();
  return !inBand;
}

FishAlert2::FishAlert2(Action onShown) : RSprite(true), onShown_(std::move(onShown)) {
  const auto mark = addPicture({60, 70}, sheet(), "fishAward/叹号");
  headline_ = addLabel({mark->bounds().right() + 10, 74}, "", {.color = 0x530E06, .size = 26});
  addPicture(kFrame.topLeft(), sheet(), "fishAward/BG框");
  picture_ = addAt<RSprite>({245, 125});
  honour_ = addLabel({kFrame.x, kHonourTop}, "",
                     {.color = 0xFFF1D4, .size = 20, .width = kFrame.width, .align = TextAlign::Center});
  desc_ =
      addLabel({40, 290}, "", {.color = 0x530E06, .size = 22, .width = 535, .align = TextAlign::Center, .wrap = true});
  addPicture({0, kAwardBand.y}, sheet(), "fishAward/奖励BG");
  awards_ = make<Sprite>();
  strip_ = addChild(
      make<PScroll>(18, kAwardBand.y + 14, 580, 100, awards_, nullptr, PScroll::AUTO_LEFT, PScroll::MOVE_LEFT_RIGHT));
  addLabel({0, 486}, Lan::t(kFooterText),
           {.color = 0x165B9B, .size = 22, .width = kSize.width, .align = TextAlign::Center});
}

void FishAlert2::dispose() {
  // The dialog that closes frees its content: this one lives on for the next catch.
  tapToClose_.cancel();
  removeFromParent();
}

void FishAlert2::dispose2() { RSprite::dispose(); }

void FishAlert2::show(const Value& content) {
  const auto fish = getTb<FishTb>(content["fish_id"].toInt());
  headline_->setHtml(fish ? Lan::t(kHeadlineText, RTools::getHTMLColor(fish->colors, false), escapeHtml(fish->name))
                          : "");
  picture_->disposeChildren();
  picture_->addImage({}, concat("assets/images/ui/fishUI/icon/", content["fish_icon"].toString()));
  desc_->setHtml(fish ? RTools::changeToHtmlTxt(fish->desc) : "");
  // The honour is told with the fish rather than floated: the dialog leaves no band clear above or below it on a
  // small screen, and a floating line stood on its words or on the pond's title.
  const int64_t honour = content["add_honor"].toInt64();
  honour_->setHtml(honour > 0 ? Lan::t(kHonourText, honour) : "");

  for (int i = awards_->numChildren() - 1; i >= 0; --i) awards_->childAt(i)->dispose();
  awards_->removeChildren();
  const DropList drops(content["fish_award"]);
  double x = 0;
  for (const DropRecord& drop : drops) {
    // The cell takes input, or its icon could not open its tip.
    const auto cell = make<RSprite>(true);
    cell->addChild(make<ItemDropDataBox>(drop, 0, 0, 5));
    // In the tips' colours, which read on the strip's dark wood as on a tip's.
    cell->addLabel({90, 8}, RTools::dropToName(drop, true, true), {.size = 20});
    cell->addAt<CBmpNumEasy>({90, 44}, static_cast<double>(drop.num), 2);
    awards_->addChild(cell, {x, 0});
    x += cell->width() + kCellGap;
  }
  strip_->update();
  strip_->scrollTo(0, 0);
  activeAward_ = content["active_award"];

  const auto dialog = PAlertPanel::showSimplePanel("fish_alert", this, kSize.width, kSize.height);
  dialog->setTitle(sheet()->getBitmap("fishAward/title_award"));
  FishUI::getInstance().restBelowTitle(dialog);
  const Weak<PAlertPanel> held = dialog;
  dialog->showCompleteFun = [this, held] { shown(held); };
  dialog->closeCompleteFun = [active = activeAward_] {
    if (const DropList awards(active); !awards.empty()) CAwardShow::show(awards, {.txt = Lan::t(kActivityAwardText)});
  };
  dialog->autoShow();
  // Credited at once, and told by the dialog that comes with them rather than by floating lines over it.
  AwardDropPanel::showAward(drops, {}, false);
  DropList told = drops;
  if (honour > 0) told.emplace_back(DropRecord::kUser, kHonourResource, honour);
  AwardDropPanel::announced(told);
}

void FishAlert2::shown(Weak<PAlertPanel> dialog) {
  if (onShown_) onShown_();
  tapToClose_ = listen(Stage::get(), Stage::kPointerPressed, [this, dialog](MouseEvent& event) {
    if (!dialog || !closesOnTapAt(globalToLocal(event.stage))) return;
    // A tip that an award opened stands over the dialog: a press on it, as on its close button, is the tip's.
    for (const DisplayObject* at = &Stage::get().targetAt(event.stage); at; at = at->parent()) {
      if (dynamic_cast<const CTipsBox*>(at)) return;
    }
    tapToClose_.cancel();
    dialog->close();
  });
}
