/*
 * Shows what the next level of the alliance, its pond or its shop costs and brings, and sends the
 * upgrade. take puts up an empty tab and asks for its level; showLevel checks that the reply still
 * fits, refreshes the silver and lets the tab draw itself. The button in a tab only dispatches
 * ALLIANCE_UPDATE, which bubbles to the dialog, where upgrade sends the request and then asks for
 * the level again. That second reply redraws the tab and reports the changed silver. kind_ is what
 * replies are matched against.
 */
#include "view/ui/alliance/allianceInfo/PanelAllianceUpdateAlert.h"

#include "core/Lan.h"
#include "model/UserDataManager.h"
#include "platform/data/Strings.h"
#include "platform/tween/Tween.h"
#include "server/PHPServer.h"
#include "ui/alert/RAlert.h"
#include "ui/button/PBmpButton.h"
#include "ui/grid9/GridBitmapShape.h"
#include "ui/icon/ItemMatterIDBox.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/scroll/RVScrollBar.h"
#include "ui/sheet/CBigImages.h"
#include "ui/tab/RTabListPanel.h"
#include "view/ui/alliance/allianceInfo/AllianceEvent.h"
#include "view/ui/alliance/allianceInfo/AllianceInfoUI.h"
#include "view/ui/alliance/allianceInfo/IAllianceTab.h"

namespace {

constexpr int kPriceText = 31025;
constexpr int kActiveBonusText = 31108;
constexpr int kShopHonorText = 31112;
constexpr double kBesideHeading = 16;
constexpr double kAreaRight = 860;  // Where the tab's words end, short of its window's edge.
// Paired by index with kBonusFields: name i labels field i, so the two arrays must keep the same
// order and length.
constexpr int kBonusNames[] = {31041, 31042, 31043, 31044, 31045};
constexpr const char* kBonusFields[] = {"add_attack", "add_def", "add_hp", "add_leader_hp", "add_leader2_hp"};

// What differs between the kinds: the tab's type name, its picture (1 or 2 is appended), the text
// that takes a level, the message after an upgrade, and the field of `next` that holds the price.
struct KindRow {
  const char* tab;
  const char* picture;
  int levelTitle;
  int upgraded;
  const char* cost;
};

// Indexed by kind. The blank entry fills index 0, so the alliance stands at 1, the pond at 2 and
// the shop at 3.
constexpr KindRow kKinds[] = {
    {},
    {"type_alliance", "allianceUpdate/tab_alliance", 31022, 31026, "use_cost"},
    {"type_fish", "allianceUpdate/tab_fish", 31023, 31027, "fish_use_cost"},
    {"type_shop", "allianceUpdate/tab_shop", 31024, 31028, "store_use_cost"},
};

// Fetched anew at each use instead of being kept, since the panel drops its sheets when it is
// disposed; callers must test the result.
Ref<CBigImages> sheet2() { return AllianceInfoUI::getInstance().bigImages2(); }

// `pAdd` is the gain over `pNow`, not the next level's total.
struct BonusRow {
  std::string pName;
  int pNow;
  int pAdd;
};

// A bonus of the alliance: its name, what it is now and what the next level adds.
class ItemPropertiesAdd : public RSprite {
 public:
  explicit ItemPropertiesAdd(const BonusRow& row) {
    addLabel({0, 0}, row.pName, {.color = 0x530E06});
    addLabel({200, 0}, concat(row.pNow), {.color = 0x530E06});
    addLabel({360, 0}, concat("+ ", row.pAdd), {.color = 0x5DB10A});
  }
};

// The alliance's bonuses, 40 apart.
class PanelPropertiesAdd : public RSprite {
 public:
  void update(const std::vector<BonusRow>& rows) {
    // An empty update keeps the rows already drawn.
    if (rows.empty()) return;
    disposeChildren();
    for (std::size_t i = 0; i < rows.size(); ++i) addAt<ItemPropertiesAdd>({0, 40.0 * i}, rows[i]);
  }
};

// A fish that the next pond level brings.
class ItemFishIcon : public RSprite {
 public:
  ItemFishIcon(const std::string& path, const std::string& name) {
    // Without a picture path or a sheet the fish stays an empty sprite, name included.
    if (path.empty() || !sheet2()) return;
    addLabel({0, 0}, escapeHtml(name), {.color = 0x530E06, .size = 22, .width = 130, .align = TextAlign::Center});
    addPicture({0, 30}, sheet2(), "allianceUpdate/bg_fish");
    addAt<PSwfBitmap>({15, 45}, path);
  }
};

// One tab of the upgrade: the current and the next level, the price, and what the next level brings.
class UpgradeTab : public RSprite, public IAllianceTab {
 public:
  explicit UpgradeTab(int kind) : RSprite(true), kind_(kind) {}

  // Clears and redraws everything, so the same tab can be given a new answer after an upgrade. A
  // null answer leaves it blank.
  void BindData(const Value& content) override {
    disposeChildren();
    // The dialog may outlive the panel whose sheet it draws from.
    const Ref<CBigImages> sheet = sheet2();
    if (content.isNull() || !sheet) return;
    const auto area = make<Sprite>();
    // What goes into `area` scrolls inside an 885 by 400 window. The upgrade button is added to
    // the tab itself at y 420, so it stays put below the window.
    addChild(make<RVScrollBar>(0, 0, 885, 400, area));
    area->addChild(sheet->getBitmap("allianceUpdate/condition"), {20, 10});
    if (kind_ == PanelAllianceUpdateAlert::kFish)
      area->addChild(sheet->getBitmap("allianceUpdate/tips_addFishes"), {20, 150});
    // Kept because drawGoods places the honour text by this heading's bounds.
    if (kind_ == PanelAllianceUpdateAlert::kShop)
      goodsHeading_ = area->addChild(sheet->getBitmap("allianceUpdate/tips_addGoods"), {20, 150});
    const auto price = RTextField::label({480, 100}, Lan::t(kPriceText), {.color = 0x530E06});
    area->addChild(price);
    const auto now = RTextField::label({40, 60}, Lan::t(kKinds[kind_].levelTitle, content["now"]["level"].toInt()),
                                       {.color = 0x530E06, .size = 28, .bold = true});
    area->addChild(now);
    // The current level slides in from the left, from -60 to its place at 40; the next level comes
    // from the right in the same way.
    tweenFrom(now, 500ms, {.x = now->x() - 100});

    double y = 200;
    if (kind_ == PanelAllianceUpdateAlert::kAlliance) y = drawAllianceBonuses(*area, content, y);
    // At the top level there is no next one, so the button, the price and the gains of fish or
    // goods are all left out.
    if (content["isTop"].toInt() != 1) {
      // Other members see the same figures but get no button.
      if (content["is_leader"].toInt() == 1) {
        const auto button = addAt<PBmpButton>({700, 420}, sheet, "allianceUpdate/btn_update", [this] {
          // The event needs no fields, as the dialog knows from kind_ what is to be upgraded.
          AllianceEvent event;
          dispatch(AllianceEvent::ALLIANCE_UPDATE, event);
        });
        // Contrary to what the field's name suggests, 1 enables the button and other values
        // disable it.
        button->setEnabled(content["isGray"].toInt() == 1);
      }
      const Value& next = content["next"];
      const auto later = RTextField::label({480, 60}, Lan::t(kKinds[kind_].levelTitle, next["level"].toInt()),
                                           {.color = 0xFF6204, .size = 28, .bold = true});
      area->addChild(later);
      tweenFrom(later, 500ms, {.x = later->x() + 100});
      // Placed from the label's right edge, so a longer translation of the label pushes the price
      // along instead of running into it.
      area->addChild(RTextField::label({price->bounds().right() + 10, 100}, concat(next[kKinds[kind_].cost].toInt64()),
                                       {.color = 0xE60000, .bold = true}));
      if (kind_ == PanelAllianceUpdateAlert::kFish) drawFishes(*area, next["add_fish"]);
      if (kind_ == PanelAllianceUpdateAlert::kShop) drawGoods(*area, next);
    }
  }

  // Both bases declare a dispose; this override answers for the two of them with the sprite's own.
  void dispose() override { RSprite::dispose(); }

 private:
  // Draws downwards from `y` and returns the position below the last block. With three lines from
  // 200, the lines stand at 250, 285 and 320 and the properties heading at 375.
  double drawAllianceBonuses(Sprite& area, const Value& content, double y) {
    const Ref<CBigImages> sheet = sheet2();
    const Value& next = content["next"];
    // Without such lines the section is skipped and the properties move up into its place.
    if (next["add_active"].isList() && !next["add_active"].empty()) {
      const Value& lines = next["add_active"];
      const auto back = sheet->getBitmap("allianceUpdate/bg_add");
      // The plate grows by 35 for each line, the same step as lineY below.
      back->setSize(820, 40 + 35.0 * lines.size());
      area.addChild(back, {20, y + 36});
      area.addChild(sheet->getBitmap("allianceUpdate/tips_add"), {20, y});
      double lineY = y + 50;
      for (const Value& line : lines) {
        area.addChild(RTextField::label({50, lineY}, escapeHtml(line["description"].toString()), {.color = 0x530E06}));
        lineY += 35;
      }
      y = lineY + 20;
    }
    area.addChild(sheet->getBitmap("allianceUpdate/tips_properties"), {20, y});
    area.addChild(RTextField::label({20, y + 40}, Lan::t(kActiveBonusText), {.color = 0x00538D, .size = 22}));
    y += 80;
    // The plate is 260 high: five rows of 40 with 30 above and below, which is why the rows start
    // at y + 30.
    area.addChild(
        make<GridBitmapShape>(sheet->getBitmapData("allianceUpdate/bg_add"), Size{820, 5 * 40 + 60}, Padding(30)),
        {20, y});
    std::vector<BonusRow> rows;
    for (int i = 0; i < 5; ++i) {
      const int now = content["now"][kBonusFields[i]].toInt();
      // The next level's field is a total, so 50 now and 65 next shows a gain of 15. With no next
      // level the gain is 0.
      rows.push_back({Lan::t(kBonusNames[i]), now, next.isObject() ? next[kBonusFields[i]].toInt() - now : 0});
    }
    const auto bonuses = make<PanelPropertiesAdd>();
    bonuses->update(rows);
    area.addChild(bonuses, {60, y + 30});
    return y + 5 * 40 + 80;
  }

  void drawFishes(Sprite& area, const Value& fishes) {
    int i = 0;
    for (const Value& fish : fishes) {
      // Three to a row: the fifth fish, i = 4, goes to column 1 of row 1, at 280, 360.
      area.addChild(
          make<ItemFishIcon>(concat("assets/images/ui/fishUI/icon/", fish["icon"].toString()), fish["name"].toString()),
          {40 + 240.0 * (i % 3), 200 + 160.0 * (i / 3)});
      ++i;
    }
  }

  void drawGoods(Sprite& area, const Value& next) {
    // Beside the heading, on its line: over it, the line's first words stood on the heading's dark band.
    const Rect heading = goodsHeading_ ? goodsHeading_->bounds() : Rect{20, 150, 0, 40};
    const double x = heading.right() + kBesideHeading;
    // The text may run from the heading to kAreaRight and wraps there.
    const auto honour = RTextField::label({}, Lan::t(kShopHonorText, next["add_honor"].toInt(), "#ff6204"),
                                          {.color = 0x530E06, .width = kAreaRight - x, .wrap = true});
    // Positioned only now, because the height is known once the text has wrapped. A text 24 high
    // beside a heading 40 high at y 150 lands at 158.
    honour->setPosition(x, heading.y + (heading.height - honour->height()) / 2);
    area.addChild(honour);
    int i = 0;
    for (const Value& item : next["add_item"]) {
      // Also three to a row: the fourth item, i = 3, starts the second row at 40, 320.
      const Point at{40 + 210.0 * (i % 3), 200 + 120.0 * (i / 3)};
      const auto box = make<ItemMatterIDBox>(item["item_id"].toInt(), at.x, at.y, 4);
      box->openTips();
      area.addChild(box);
      const auto name = RTextField::label({at.x + box->width() + 6, at.y}, escapeHtml(item["name"].toString()),
                                          {.color = 0x530E06, .size = 20, .width = 90, .wrap = true});
      // Centres the name on its box, however many lines it wraps to.
      name->setY(at.y + (box->height() - name->height()) / 2);
      area.addChild(name);
      ++i;
    }
  }

  int kind_;
  Ref<DisplayObject> goodsHeading_;
};

// The three tabs differ only in their kind.
class PanelTabAlliance : public UpgradeTab {
 public:
  PanelTabAlliance() : UpgradeTab(PanelAllianceUpdateAlert::kAlliance) {}
};

class PanelTabFish : public UpgradeTab {
 public:
  PanelTabFish() : UpgradeTab(PanelAllianceUpdateAlert::kFish) {}
};

class PanelTabShop : public UpgradeTab {
 public:
  PanelTabShop() : UpgradeTab(PanelAllianceUpdateAlert::kShop) {}
};

// A kind that is neither pond nor shop gets the alliance tab.
Ref<UpgradeTab> makeTab(int kind) {
  if (kind == PanelAllianceUpdateAlert::kFish) return make<PanelTabFish>();
  if (kind == PanelAllianceUpdateAlert::kShop) return make<PanelTabShop>();
  return make<PanelTabAlliance>();
}

}  // namespace

PanelAllianceUpdateAlert::PanelAllianceUpdateAlert(const Value&) : RSprite(true) {
  const Ref<CBigImages> sheet = sheet2();
  // Without the sheet the dialog stays empty: no tabs, no listener and no request.
  if (!sheet) return;
  const auto label = addPicture({40, 70}, sheet, "allianceUpdate/allianceSilver");
  silver_ = addLabel({label->bounds().right() + 10, 72}, "", {.color = 0x530E06, .bold = true});
  const auto tabs = add<RTabListPanel>([this](const std::string& type) {
    // The bar reports a type name, which is looked up in the table to get back the kind.
    for (int kind = kAlliance; kind <= kShop; ++kind) {
      if (type == kKinds[kind].tab) take(kind);
    }
  });
  for (int kind = kAlliance; kind <= kShop; ++kind) {
    // The tabs stand at x 400, 570 and 740, with the unselected picture given first.
    tabs->addTabBitmapData(sheet->getBitmapData(concat(kKinds[kind].picture, 2)),
                           sheet->getBitmapData(concat(kKinds[kind].picture, 1)), kKinds[kind].tab,
                           400 + 170.0 * (kind - 1), 56);
  }
  tabs->selectTabType(kKinds[kAlliance].tab);
  addImage({20, 120}, "assets/images/ui/allianceInfo/bg_tab");
  // take adds the tab to this sprite, so it must exist before the first call below.
  holder_ = addAt<Sprite>({22, 130});
  // One listener on the dialog serves all three tabs, since the event bubbles up from whichever is
  // showing.
  on(AllianceEvent::ALLIANCE_UPDATE, [this] { upgrade(); });
  take(kAlliance);
}

void PanelAllianceUpdateAlert::dispose() {
  RSprite::dispose();
  // The first reply after this again only fills in the balance and reports no change.
  shownOnce_ = false;
  tabView_ = nullptr;
  tab_ = nullptr;
}

// Replaces the tab even when the kind is the same. The new one stays empty until its reply comes,
// and kind_ is set before the request because showLevel compares with it.
void PanelAllianceUpdateAlert::take(int kind) {
  if (tabView_) tabView_->dispose();
  const auto tab = makeTab(kind);
  holder_->addChild(tab);
  tabView_ = tab;
  tab_ = tab.get();
  kind_ = kind;
  PHPServer::getInstance().sendData(
      SERVER_ALLIANCE_SHOWUPLEVEL, {playerId(), kind},
      {.success = guard([this, kind](const Value& content) { showLevel(kind, content); })});
}

void PanelAllianceUpdateAlert::showLevel(int kind, const Value& content) {
  // A reply meant for another tab would find fields it cannot read.
  if (content.isNull() || kind != kind_) return;
  const int64_t silver = content["my"]["alliance_silver"].toInt64();
  // The balance on screen serves as the previous value: with 5000 shown and 3800 arriving, the
  // change is -1200.
  const int64_t change = silver - Value(silver_->text()).toInt64();
  // Before the first reply no balance is on screen, so without this flag the whole silver would be
  // reported as a change.
  if (shownOnce_ && change != 0) {
    AllianceEvent event;
    event.addSilverNum = static_cast<int>(change);
    // Filled only for the alliance's own level; for pond and shop it stays 0, which means none.
    if (kind == kAlliance) event.allianceLevel = content["now"]["level"].toInt();
    dispatch(AllianceEvent::UPDATE_ALLIANCE_SILVER, event);
  }
  // Written after the comparison above, as it overwrites the old balance.
  silver_->setHtml(concat(silver));
  tab_->BindData(content);
  shownOnce_ = true;
}

void PanelAllianceUpdateAlert::upgrade() {
  // Copied, because the player may change tabs before the reply arrives.
  const int kind = kind_;
  PHPServer::getInstance().sendData(
      SERVER_ALLIANCE_UPLEVEL, {playerId(), kind},
      {.success = guard([this, kind] {
         // The message names what was upgraded, even if another tab is showing by now.
         RAlert::floatMsg(Lan::t(kKinds[kind].upgraded));
         // Asking again would be pointless after a change of tab, since showLevel drops a reply
         // for another kind.
         if (kind != kind_) return;
         PHPServer::getInstance().sendData(
             SERVER_ALLIANCE_SHOWUPLEVEL, {playerId(), kind},
             {.success = guard([this, kind](const Value& content) { showLevel(kind, content); })});
       })});
}
