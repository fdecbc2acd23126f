/*
 * Lists the blueprints of one kind in a sliding strip and shows the details of the one the strip
 * stands on. The constructor builds the children and then waits for the blueprint data; its ready
 * event leads to start(), which picks the tab and fills the strip. From then on a tab or the check
 * box leads to showList(), and a move of the strip to showDetails(). A change to a single
 * blueprint goes through blueprintChanged(), which keeps the strip's place instead of filling it
 * anew.
 */
#include "view/ui/forge/synthesis/SynthesisPanel.h"

#include <algorithm>

#include "platform/data/Strings.h"
#include "platform/tween/Tween.h"
#include "ui/checkBox/RBmpCheckBox.h"
#include "ui/sheet/CBigImages.h"
#include "ui/tab/RTabListPanel.h"
#include "view/game/systemJump/InfoSystemJump.h"
#include "view/guide/GuideManager.h"
#include "view/ui/forge/ForgeUI.h"
#include "view/ui/forge/synthesis/FragmentDetails.h"
#include "view/ui/forge/synthesis/FragmentSources.h"
#include "view/ui/forge/synthesis/InfoSysnthesisManager.h"
#include "view/ui/forge/synthesis/SynthesisBotPanel2.h"
#include "view/ui/forge/synthesis/SynthesisBubbleTips.h"

namespace {

// Looked for when no product is asked for. A list without it leaves the strip where setData() put
// it.
constexpr int kDefaultProduct = 100300;
constexpr int kOpenTabPoint = 102702;

struct KindTab {
  const char* name;
  SynthesisKind kind;
  Point at;
};
constexpr KindTab kTabs[] = {{"equip", SynthesisKind::Equipment, {12, 78}},
                             {"shipin", SynthesisKind::Treasure, {12, 134}},
                             {"skill", SynthesisKind::Book, {12, 190}}};
constexpr Point kMarkerFromTab{104, 5};
constexpr Point kBadgeFromTab{-14, -10};
constexpr Point kCheckBox{12, 248};
constexpr Point kStripBackground{132, 76};
constexpr Point kStrip{132, 80};
constexpr Point kDetails{20, 292};

// A matter type that no tab claims falls back to Equipment.
SynthesisKind kindOfProduct(int matterType) {
  for (const KindTab& tab : kTabs) {
    if (isOfKind(matterType, tab.kind)) return tab.kind;
  }
  return SynthesisKind::Equipment;
}

SynthesisKind kindOfJump(const std::string& key) {
  if (key == "duanzao_canpian_baowu") return SynthesisKind::Treasure;
  return key == "duanzao_canpian_wugong" ? SynthesisKind::Book : SynthesisKind::Equipment;
}

}  // namespace

SynthesisPanel::SynthesisPanel(const Value& data) : RSprite(true) {
  GuideManager::getInstance().done({kOpenTabPoint});
  buildContent();
  emptyState_ = add<NonePanel>();
  buildKindTabs();

  InfoSysnthesisManager& blueprints = blueprintData();
  const auto& jump = ForgeUI::getInstance().infoJump;
  // A cached kind wins over a pending jump, and the jump over the product named in `data`.
  kind_ = blueprints.isCache() ? blueprints.type() : jump ? kindOfJump(jump->key) : kindOfProduct(data["type"].toInt());
  // Both listeners are in place before load(), so an event raised during that call is heard too.
  // The kind is captured by value: a tab tapped before the data is ready does not change what
  // start() opens.
  listen(blueprints, InfoSysnthesisManager::EVENT_READY,
         [this, kind = kind_, productId = data["re_effectID"].toInt()] { start(kind, productId); });
  listen(blueprints, InfoSysnthesisManager::EVENT_CHANGED,
         [this](const Ref<InfoSynthesisItem>& blueprint) { blueprintChanged(blueprint); });
  blueprints.load();
}

void SynthesisPanel::buildContent() {
  const auto& sheet = forgeSheet();
  content_ = add<RSprite>(true);
  content_->addPicture(kStripBackground, sheet, "synthesis/img_boxPanel_bg");
  strip_ = content_->addAt<PMoveBoxPanel<SynthesisMatterBox>>(
      kStrip, SlidingLayout{.box = SynthesisMatterBox::kSize, .showNum = 5});
  listen(strip_, SlidingList::EVENT_BOX_CHANGE, [this] { showDetails(); });
  craftableOnly_ = content_->addAt<RBmpCheckBox>(kCheckBox, sheet->getBitmapData("synthesis/show2"),
                                                 sheet->getBitmapData("synthesis/show1"));
  listen(craftableOnly_, RCheckBox::CHANGE_EVENT, [this] { showList(); });
  // The two detail views share one place, and showDetails() lets only one of them be seen.
  fragmentDetails_ = content_->addAt<FragmentDetails>(kDetails);
  recipeDetails_ = content_->addAt<SynthesisBotPanel2>(kDetails);
  recipeDetails_->setVisible(false);
}

void SynthesisPanel::buildKindTabs() {
  tabs_ = add<RTabListPanel>([this](const std::string& name) {
    // The result is used unchecked, so a tab's name must be one from kTabs, as in the loop below.
    const KindTab& tab = *std::ranges::find(kTabs, name, &KindTab::name);
    // Only y moves, as the tabs share one x. For the Book tab the marker ends at 190 + 5 = 195.
    tween(marker_, 0.5s, {.y = tab.at.y + kMarkerFromTab.y});
    kind_ = tab.kind;
    showList();
  });
  for (const KindTab& tab : kTabs) {
    const std::string name = concat("synthesis/tab_", tab.name);
    tabs_->addStateTab(forgeSheet(), name, tab.name, tab.at.x, tab.at.y);
    addAt<SynthesisBubbleTips>(tab.at + kBadgeFromTab, tab.kind);
  }
  marker_ = addPicture(kTabs[0].at + kMarkerFromTab, forgeSheet(), "else/img_leftArrow");
}

void SynthesisPanel::start(SynthesisKind kind, int productId) {
  const KindTab& tab = *std::ranges::find(kTabs, kind, &KindTab::kind);
  kind_ = kind;
  tabs_->selectTabType(tab.name);
  // Ends any slide that selecting the tab has begun, so that the marker stands at its place from
  // the start.
  Tween::kill(marker_);
  marker_->setPosition(tab.at + kMarkerFromTab);
  // The filter is cleared before the list is fetched, or it could hide the very product that was
  // asked for.
  craftableOnly_->setSelected(false);
  showList(productId);
}

// A productId of 0 stands for the default product.
void SynthesisPanel::showList(int productId) {
  const auto list = blueprintData().getItemList(kind_, craftableOnly_->selected());
  strip_->setData(list);
  content_->setVisible(!list.empty());
  emptyState_->setVisible(list.empty());
  if (list.empty()) return emptyState_->updateType(kind_);

  const auto wanted =
      std::ranges::find(list, productId ? productId : kDefaultProduct, [](const auto& each) { return each->matterID; });
  // The position in the list is the strip's index: a product found third gives 2.
  if (wanted != list.end()) strip_->setIndex(static_cast<int>(wanted - list.begin()));
}

// With no current box the details stay as they were.
void SynthesisPanel::showDetails() {
  const auto blueprint = strip_->curBoxData().value_or(nullptr);
  if (!blueprint) return;
  fragmentDetails_->setVisible(!blueprint->isRecipe());
  recipeDetails_->setVisible(blueprint->isRecipe());
  blueprint->isRecipe() ? recipeDetails_->update(blueprint) : fragmentDetails_->update(blueprint);
}

void SynthesisPanel::blueprintChanged(const Ref<InfoSynthesisItem>& blueprint) {
  // A blueprint pieced from fragments drops out of the filtered list once its fragments are gone;
  // this test never drops a recipe.
  const bool filteredOut = craftableOnly_->selected() && !blueprint->isRecipe() && blueprint->fragmentsList.empty();
  const bool leaves = filteredOut || !blueprintData().holds(*blueprint);
  for (const auto& box : strip_->boxList()) {
    box->update();  // Recipes share their materials.
    if (!leaves || box->data() != blueprint) continue;
    strip_->deleteValue(blueprint);
    // Leaves the loop at once, because the deletion has changed the list being walked. When
    // nothing remains, showList() brings up the empty state.
    return strip_->data().empty() ? showList() : strip_->setIndex(box->index + 1);
  }
  showDetails();
}
