/*
 * Lists the alliance's activities as rows in a scrolling column and opens an activity from its
 * join button. TabActivety passes a list answer to PanelActivety, which sorts it and builds an
 * ItemActivety for each entry. The type number selects picture, title and action from kActivities,
 * while is_open decides whether joining is enabled. Row positions and scroll height both come from
 * kRowPitch, so they have to change together.
 */
#include "view/ui/alliance/allianceInfo/TabActivety.h"

#include <algorithm>

#include "core/ConfigManager.h"
#include "core/GameManager.h"
#include "core/Lan.h"
#include "core/scene/Screens.h"
#include "platform/data/Strings.h"
#include "platform/tween/Tween.h"
#include "ui/base/TimeOfDay.h"
#include "ui/button/PBmpButton.h"
#include "ui/movie/CMovieBigImagesTexiao.h"
#include "ui/scroll/SVSimpleScroll.h"
#include "ui/sheet/CBigImages.h"
#include "view/ui/alliance/AlliancePorts.h"
#include "view/ui/allianceActivity/AllianceActivities.h"

namespace {

constexpr int kConditionText = 31050;
constexpr int kComingText = 31103;
constexpr Size kView{940, 500};
constexpr double kBodyHeight = 128;
constexpr double kConditionRoom = 268;

struct Activity {
  int type;
  const char* picture;
  void (*join)();
};

// Ties a type number to its picture name and the action of its join button. Type 6 has no action
// because its row shows a waiting picture in place of the button. The second buttons, the glow and
// the weekend mark are not in this table but tested by type further down.
constexpr Activity kActivities[] = {
    {1, "fish", [] { Screens::open(GameManager::FISH); }},
    {2, "task", AllianceActivities::openTask},
    {3, "market", AllianceActivities::openMarket},
    {4, "bid", [] { Screens::open(GameManager::ALLIANCEBATTLE_BIDDING); }},
    {5, "war", [] { Screens::open(GameManager::ALLIANCE_BATTLE); }},
    {6, "sctz", nullptr},
    {7, "xysw", [] { Screens::open(GameManager::XIANGYANGKILL); }},
    {8, "xyjb", [] { Screens::open(GameManager::XIANGYANGKILL_AWARD); }},
};

const Activity* activityOf(int type) {
  // An unknown type gives null: its row then has no picture or title, and its join button does
  // nothing.
  const auto found = std::ranges::find(kActivities, type, &Activity::type);
  return found == std::end(kActivities) ? nullptr : found;
}

// Types whose join button is framed by a glow, though only while the activity is open.
bool glows(int type) { return type == 4 || type == 5 || type == 7 || type == 8; }

// One activity: its picture and title, the conditions, the time, the description and the join button.
class ItemActivety : public RSprite {
 public:
  ItemActivety(const ItemActivetyData& data, Ref<CBigImages> sheet) : RSprite(true) {
    addImage({}, "assets/images/ui/allianceInfo/list1/bg_item.png");
    const Activity* activity = activityOf(data.type);
    if (activity) {
      addPicture({14, 18}, sheet, concat("active/", activity->picture))->setScale(0.8);
      addPicture({185, 8}, sheet, concat("active/title_", activity->picture));
    }
    const std::string condition =
        data.type == 6 ? Lan::t(kComingText)
                       : Lan::t(kConditionText, "#e60000", data.need_alliance_level, "#e60000", data.need_level);
    // Set smaller where it is long, to end clear of the description beside it.
    addLabel({185, 56}, condition, {.color = 0x530E06, .size = 20, .width = kConditionRoom});
    // The hour of the week that the event opens at, as "Sat 20:00": no countdown.
    TimeOfDay::declare(*addLabel({185, 88}, escapeHtml(data.need_time), {.color = 0xFF6204, .size = 30, .bold = true}));
    // For the Vietnam area the description is left blank.
    const auto description = addLabel({462, 0}, ConfigManager::areaLan == kAreaVietnam ? "" : data.description,
                                      {.color = 0x00538D, .size = 22, .width = 256, .wrap = true});
    // Centred only after the label exists, since its height depends on how the text wraps: 60 high
    // gives y = 34.
    description->setY((kBodyHeight - description->height()) / 2);

    // With a second button the two stand one above the other at the right.
    const bool twoButtons = data.type == 7 || data.type == 8;
    // A lone join button sits at y = 38; with a second one at 72 it moves up to 10.
    const Point kJoin{726, twoButtons ? 10.0 : 38.0};
    const Point kSecond{726, 72};
    if (data.type == 6) {
      addPicture(kJoin, sheet, "active/wait");
    } else {
      // The captured pointer leads into the constant table, so it stays valid for as long as the
      // button lives.
      const auto join = addAt<PBmpButton>(kJoin, sheet, "active/btn_join", [activity] {
        if (activity && activity->join) activity->join();
      });
      join->moveClickNum = Tap::kTravel;
      join->setEnabled(data.is_open == 1);
      if (glows(data.type) && data.is_open == 1)
        addAt<CMovieBigImagesTexiao>({kJoin.x - 20, kJoin.y - 27}, "rect_160x100")->update(true);
    }
    if (data.type == 7) {
      addAt<PBmpButton>(kSecond, sheet, "active/butxysczk", [] { AlliancePorts::resultShow(); })->moveClickNum =
          Tap::kTravel;
    }
    if (data.type == 8) {
      addAt<PBmpButton>(kSecond, sheet, "active/butjbjg", [] { AlliancePorts::biddingResult(Value()); })->moveClickNum =
          Tap::kTravel;
    }
    if (data.type == 1 && data.weekend_event > 0) addImage({862, 6}, "assets/images/img/img_daji.png");
  }
};

// The column of activity rows, which slide in one after another.
class PanelActivety : public RSprite {
 public:
  explicit PanelActivety(Ref<CBigImages> sheet) : RSprite(true), sheet_(std::move(sheet)) {}

  void BindUI(const Value& rows) {
    // Without rows the column keeps what it already shows.
    if (!sheet_ || !rows.isList() || rows.empty()) return;
    disposeChildren();
    int i = 0;
    for (const ItemActivetyData& activity : TabActivety::sorted(rows)) {
      // Rows stand 150 apart from y = 10, so the third is at 310. Each starts sliding 150 ms after
      // the one above it.
      const auto row = addAt<ItemActivety>({0, 10 + TabActivety::kRowPitch * i}, activity, sheet_);
      tweenFrom(row, 300ms, {.x = -450.0},
                {.delay = std::chrono::duration_cast<Duration>(150ms * i), .ease = Ease::ExpoOut});
      ++i;
    }
  }

 private:
  Ref<CBigImages> sheet_;
};

}  // namespace

ItemActivetyData::ItemActivetyData(const Value& row)
    : type(row["type"].toInt()),
      need_level(row["need_level"].toInt()),
      need_time(row["need_time"].toString()),
      description(row["description"].toString()),
      is_open(row["is_open"].toInt()),
      weekend_event(row["weekend_event"].toInt()),
      need_alliance_level(row["need_alliance_level"].toInt()) {}

std::vector<ItemActivetyData> TabActivety::sorted(const Value& rows) {
  // Builds each element straight from its row, which the explicit constructor of ItemActivetyData
  // allows.
  std::vector<ItemActivetyData> activities(rows.begin(), rows.end());
  // Descending by is_open and stable: flags 0, 1, 0, 1 give the second, fourth, first and third
  // row.
  std::ranges::stable_sort(activities, std::greater<>(), &ItemActivetyData::is_open);
  return activities;
}

TabActivety::TabActivety(Ref<CBigImages> sheet) : RSprite(true), sheet_(std::move(sheet)) {
  addImage({}, "assets/images/ui/allianceInfo/bg");
  column_ = make<PanelActivety>(sheet_);
  scroller_ = addAt<SVSimpleScroll>({0, 10}, kView.width, kView.height, column_, kView.height);
  // Added after the scroller, so it lies over the rows that pass beneath the lower edge.
  addImage({0, kView.height - 30}, "assets/images/ui/allianceInfo/list1/bg_mask");
}

void TabActivety::BindData(const Value& content) {
  if (!content.isList() || content.empty()) return;
  // The header knows the column only as an RSprite, because PanelActivety is local to this source;
  // hence the cast.
  column_.as<PanelActivety>()->BindUI(content);
  // Eight rows make 1200 of content to scroll in a view 500 high.
  scroller_->updateContentHeight(kRowPitch * content.size());
}
