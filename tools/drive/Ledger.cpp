#include "drive/Ledger.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <typeinfo>
#include <utility>

#include "core/GameManager.h"
#include "core/Lan.h"
#include "core/rtools/Format.h"
#include "core/scene/SystemEventManager.h"
#include "drive/Finger.h"
#include "drive/PseudoLanguage.h"
#include "drive/Screen.h"
#include "model/Heartbeat.h"
#include "model/UserDataManager.h"
#include "model/disciple/InfoDiziNpc.h"
#include "model/drop/RGetDropItem.h"
#include "model/item/GemKinds.h"
#include "model/rtools/Lookups.h"
#include "model/rtools/Power.h"
#include "model/tb/TbResourceManager.h"
#include "model/tb/drop/OtherResourceTb.h"
#include "model/tb/item/MatterTb.h"
#include "model/tb/player/LevelTb.h"
#include "platform/base/Loop.h"
#include "platform/data/Strings.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/text/Html.h"
#include "standin/Player.h"
#include "standin/Standin.h"
#include "ui/alert/PAlert.h"
#include "ui/alert/RAlert.h"
#include "ui/amounts/RUserAssetsTF.h"
#include "ui/award/AwardDropPanel.h"
#include "ui/award/CAwardShow.h"
#include "ui/base/ChosenCount.h"
#include "ui/base/HeldCount.h"
#include "ui/chooser/LfRtSeletPanel.h"
#include "ui/chooser/SAccelerateSteper.h"
#include "ui/digits/CBmpNumEasy.h"
#include "ui/icon/ItemDropDataBox.h"
#include "ui/icon/ItemMatterTbBox.h"
#include "ui/message/SFloatTextEff.h"
#include "view/LoadingManager.h"
#include "view/game/bars/top/ComTeamPower.h"
#include "view/scene/supersuit/model/StoneDataManger.h"
#include "view/ui/bag/PackMatterBox.h"
#include "view/ui/dizi/data/DiziDataManager.h"
#include "view/ui/dizi/widgets/DiziPlate.h"

namespace drive {
namespace {

using Player = UserDataManager;

// The balances that the ledger keeps, by the model's type key and the field of the server's "user_info".
constexpr struct {
  const char* type;
  const char* field;
} kBalances[] = {
    {Player::TYPE_SILVER, "silver"},    {Player::TYPE_GOLD, "gold"},         {Player::TYPE_SOCIAL, "social_exp"},
    {Player::TYPE_WUHUN, "action_exp"}, {Player::TYPE_PHYSICAL, "physical"}, {Player::TYPE_CREDIT, "credit"},
    {Player::TYPE_EXP, "exp"}};

// How long an animation may hold back what the answer brought: a pop-up's, or a fight that plays before its result
// shows what the fight's answer gave.
constexpr Duration kPatience = 30s;
// How long a gain that passed untold may yet be told by a pop-up: a box's or a chest's opening.
constexpr Duration kLateTelling = 10s;
// A fight credits its award as it ends, and one watched in full, its rounds played again, lasts minutes: the screens
// are let lag as long as it shows, up to this.
constexpr Duration kFightPatience = 5min;
// An award that an animation tells once it has played (a box that opens, a ring of lights that runs to the drawn
// cell, the wandering wheel that runs three and a half seconds to its encounter's dialog) shows so long after the
// answer that booked it, at most.
constexpr Duration kAnimatedAwardPatience = 5s;

// The staged key of the powers and counts that the screens show.
constexpr char kStagedFigures[] = "figures";

// The recruit hall's hero tokens, which the player model does not keep: the server's count alone is judged, under
// the name that the hall's message of tokens gained gives them ("Hero tokens +10").
constexpr char kTokens[] = "hero-tokens";
constexpr uint32_t kTokensGainedText = 9055;

std::string tokensName() {
  std::string name = Lan::t(kTokensGainedText, "");
  while (!name.empty() && (name.back() == ' ' || name.back() == '+')) name.pop_back();
  return name;
}

// The daily tasks' activity tokens, which the player model keeps only while their panel is open: the server's count
// alone is judged, under the name of the resource that a claim's pop-up shows them as ("Activity Token 15").
constexpr char kActivityTokens[] = "activity-tokens";
constexpr int kActivityTokenResource = 710;

std::string activityTokensName() {
  const auto row = getTb<OtherResourceTb>(kActivityTokenResource);
  return row && !row->name.empty() ? row->name : std::string(kActivityTokens);
}

// The arena's tokens, which the player model does not keep: the server's count alone is judged, under the name of
// the resource that the daily award's pop-up shows them as ("Arena Token 150").
constexpr char kArenaTokens[] = "arena-tokens";
constexpr int kArenaTokenResource = 720;

std::string arenaTokensName() {
  const auto row = getTb<OtherResourceTb>(kArenaTokenResource);
  return row && !row->name.empty() ? row->name : std::string(kArenaTokens);
}

// The pagoda's two tokens, which the player model holds only once the pagoda has been opened: the server's counts
// alone are judged, under the names of their resources, as the floors' and the store's awards show them.
constexpr struct {
  int resource;
  const char* key;
  const char* path;
} kPagodaTokens[] = {{360, "pagoda-scrolls", "tower.user_tower.token_1"},
                     {370, "pagoda-tokens", "tower.user_tower.token_2"}};

// The other balances that the screens tell the player he gains or spends, which the player model keeps not at all or
// only while their screen is open: the server's count alone is judged, under the name that the screens tell it by (the
// model's, a language text's, or else the words given here). A count of tries is told by its new figure on the
// screen, as action points are. A count that its screen shows as it stands, elsewhere, rather than telling each move
// (the New Year flag's points, which its ranking shows) is judged by what is told of it alone: a move that nothing
// tells is not judged.
struct KeptBalance {
  const char* key;
  const char* path;   // In the stand-in's record of the player.
  const char* type;   // The model's type key, whose name it goes by; or null.
  uint32_t nameText;  // Else the language text of its name; or 0.
  const char* words;  // Else its name.
  enum Telling { kByMessage, kByFigure, kCountOnly } telling;
  // Whether a figure beside its name in a question's or a tip's words is its price or promise. The alliance's
  // contribution is not: the city battle names its own contribution so ("earns you 20 contribution"), a count of
  // that battle apart from the alliance's.
  bool asked = true;
  // The item that its cells and drops show it as, whose name it goes by ("Silver Needle"); or 0.
  int matter = 0;
};
constexpr KeptBalance kKeptBalances[] = {
    {"alliance-honour", "shop.honor", Player::TYPE_HONOR, 0, "Honour", KeptBalance::kByMessage},
    {"alliance-contribution", "alliance.contribute", nullptr, 31081, "Contribution", KeptBalance::kByMessage, false},
    {"flag-points", "flag.point", nullptr, 0, "New Year flag points", KeptBalance::kCountOnly},
    {"wheel-tickets", "luckywheel.tickets", nullptr, 33007, "Wheel tickets", KeptBalance::kByMessage},
    {"trade-tickets", "voyage.ticket", nullptr, 0, "trade tickets", KeptBalance::kByMessage},
    {"arena-tries", "arena.match_num", nullptr, 0, "Arena tries", KeptBalance::kByFigure},
    {"ladder-tries", "ladder.pk_num", nullptr, 0, "Ladder challenges", KeptBalance::kByFigure},
    {"team-instance-tries", "teamInstance.fight_num", nullptr, 0, "Team instance tries", KeptBalance::kByFigure},
    {"gem-hammers", "gem.hammer_num", nullptr, 0, "Hammers", KeptBalance::kByFigure},
    {"christmas-candies", "xmas.candy_num", nullptr, 0, "Christmas candies", KeptBalance::kByFigure},
    {"christmas-contribution", "xmas.contribution", nullptr, 0, "Christmas contribution", KeptBalance::kCountOnly,
     false},
    {"rescue-tokens", "rescue.store.sys_res", nullptr, 0, "rescue tokens", KeptBalance::kByMessage},
    {"merit", "xiangyang.gongxun", nullptr, 0, "merit", KeptBalance::kByMessage},
    {"wheel-shop-tickets", "luckywheel.jf_tickets", nullptr, 0, "shop tickets", KeptBalance::kByFigure},
    {"wheel-spins", "luckywheel.used_today", nullptr, 0, "Tickets used today", KeptBalance::kCountOnly, false},
    {"voyage-tokens", "voyage.token", nullptr, 0, "voyage tokens", KeptBalance::kByFigure},
    {"price-cards", "voyage.cards", nullptr, 0, "price cards", KeptBalance::kByFigure},
    {"clinic-energy", "clinic.energy", nullptr, 0, "Energy", KeptBalance::kCountOnly},
    {"clinic-needles", "clinic.needles", nullptr, 0, "needles", KeptBalance::kByFigure, true, 90001009},
    {"clinic-pills", "clinic.pills", nullptr, 0, "pills", KeptBalance::kByFigure},
    {"clinic-elixirs", "clinic.yuandan", nullptr, 0, "elixirs", KeptBalance::kByFigure},
    {"furnace-shenfu", "furnace.shenfu", nullptr, 1000023, "Shenfu", KeptBalance::kByFigure},
    {"draw-points", "sign.draw_point", nullptr, 0, "draw points", KeptBalance::kCountOnly},
    {"blessing", "flowers.bless", nullptr, 0, "Blessing", KeptBalance::kByFigure, false},
    {"arrows", "archery.arrows", nullptr, 0, "arrows", KeptBalance::kByFigure},
    {"slash-score", "kill.score", nullptr, 0, "Score", KeptBalance::kByFigure, false},
    {"bun-plays", "baozipu.plays", nullptr, 0, "Plays left", KeptBalance::kByFigure},
    {"free-strikes", "gem.tequan_free", nullptr, 0, "Free strikes", KeptBalance::kByFigure},
};
// The furnace's stones, which the player model keeps only while the furnace is open: the server's counts in its
// store are judged as items of their own, under the names of their matter, and told by the new figure of their
// counters, as a count of tries is.
constexpr const char* kFurnaceStones[] = {"furnace.furnstone", "furnace.matterstone"};
// A drop of this resource pays the alliance's honour.
constexpr int kHonourResource = 49;

const KeptBalance* keptBalance(const std::string& key) {
  const auto found = std::ranges::find_if(kKeptBalances, [&](const KeptBalance& kept) { return key == kept.key; });
  return found == std::end(kKeptBalances) ? nullptr : &*found;
}

std::string keptName(const std::string& key) {
  const auto* kept = keptBalance(key);
  if (kept->matter) {
    if (const std::string name = MatterTb::getOrBlank(kept->matter)->name(); !name.empty()) return name;
  }
  std::string name = kept->type ? Player::getSingleName(kept->type) : kept->nameText ? Lan::t(kept->nameText) : "";
  while (!name.empty() && (name.back() == ' ' || name.back() == ':')) name.pop_back();
  return name.empty() ? std::string(kept->words) : name;
}

std::string itemKey(int id) {
  const auto kept =
      std::ranges::find_if(kKeptBalances, [&](const KeptBalance& balance) { return balance.matter == id && id != 0; });
  return kept == std::end(kKeptBalances) ? concat("item:", id) : std::string(kept->key);
}
bool isItem(const std::string& key) { return key.starts_with("item:"); }
int itemOf(const std::string& key) { return std::atoi(key.c_str() + 5); }

// Experience counted from the first level, so that a level gained on the way does not read as experience lost.
double totalExperience(int level, double exp) {
  double total = exp;
  for (int below = 1; below < level; ++below) {
    if (const auto row = getTb<LevelTb>(below)) total += row->need_exp;
  }
  return total;
}

std::string nameOf(const std::string& key) {
  if (key == kTokens) return tokensName();
  if (key == kActivityTokens) return activityTokensName();
  if (key == kArenaTokens) return arenaTokensName();
  if (keptBalance(key)) return keptName(key);
  for (const auto& token : kPagodaTokens) {
    if (key != token.key) continue;
    const auto row = getTb<OtherResourceTb>(token.resource);
    return row && !row->name.empty() ? row->name : key;
  }
  if (!isItem(key)) return Player::getSingleName(key);
  const auto row = MatterTb::getOrBlank(itemOf(key));
  return row->name().empty() ? key : row->name();
}

// The names that a message may give it: its own, and under the pseudo-language also the words that the data tables
// write, which are not made over ("You found Silver x3000." names a wandering entry of the table).
std::vector<std::string> namesOf(const std::string& key) {
  std::vector<std::string> names{nameOf(key)};
  if (std::string source = sourceText(names.front()); !source.empty() && source != names.front())
    names.push_back(std::move(source));
  return names;
}

// The key that a pop-up's or an award line's reward moves; empty for one that holds no count (a skill, a celebrity).
std::string keyOf(const DropRecord& drop, int64_t& num) {
  const auto reward = RGetDropItem::getDropItem(drop);
  if (!reward) return {};
  num = reward->num;
  if (drop.type == DropRecord::kUser && drop.id == kHonourResource) return kKeptBalances[0].key;
  if (reward->type == DropRecord::kMatter && reward->matterTb) return itemKey(reward->matterTb->sys_matter_id);
  if (reward->otherResourceTb && reward->otherResourceTb->id == kActivityTokenResource) return kActivityTokens;
  if (reward->otherResourceTb && reward->otherResourceTb->id == kArenaTokenResource) return kArenaTokens;
  for (const auto& token : kPagodaTokens) {
    if (reward->otherResourceTb && reward->otherResourceTb->id == token.resource) return token.key;
  }
  for (const auto& balance : kBalances) {
    if (reward->type == balance.type) return balance.type;
  }
  return {};
}

// The whole numbers of a text: "27,310" is one, "-140" is negative where the sign stands right before its digits.
std::vector<long long> numbersIn(const std::string& text) {
  std::vector<std::pair<std::string, double>> units = {{RTools::wanWord(), 1e4}, {RTools::yiWord(), 1e8}};
  const std::vector<std::string> thousands = RTools::thousandWords();
  for (size_t word = 0; word < thousands.size(); ++word) units.emplace_back(thousands[word], std::pow(1e3, word + 1));
  std::erase_if(units, [](const auto& unit) { return unit.first.empty(); });
  std::vector<long long> numbers;
  for (size_t i = 0; i < text.size();) {
    if (!std::isdigit(static_cast<unsigned char>(text[i]))) {
      ++i;
      continue;
    }
    const bool negative = i > 0 && text[i - 1] == '-';
    long long number = 0;
    for (; i < text.size(); ++i) {
      if (std::isdigit(static_cast<unsigned char>(text[i]))) {
        number = number * 10 + (text[i] - '0');
      } else if (text[i] != ',' || i + 1 >= text.size() || !std::isdigit(static_cast<unsigned char>(text[i + 1]))) {
        break;
      }
    }
    // A figure in units, as large balances and prices are shown: "2 W" or "1.2W" in tens of thousands, the word of a
    // hundred million in hundred millions, or "250K" or "1.235M" where the language counts in thousands. The unit ends
    // its word.
    size_t at = i;
    double fraction = 0;
    if (at + 1 < text.size() && text[at] == '.' && std::isdigit(static_cast<unsigned char>(text[at + 1]))) {
      for (double place = 0.1; ++at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])); place /= 10)
        fraction += (text[at] - '0') * place;
    }
    if (const size_t unit = text.find_first_not_of(' ', at); unit < text.size()) {
      for (const auto& [word, size] : units) {
        const size_t end = unit + word.size();
        // Right after its digits a unit letter may be small, as a button's "Bid 10k".
        const bool small = unit == at && word.size() == 1 && std::isupper(static_cast<unsigned char>(word[0])) &&
                           text[unit] == static_cast<char>(std::tolower(static_cast<unsigned char>(word[0])));
        if ((text.compare(unit, word.size(), word) != 0 && !small) ||
            (end < text.size() && std::isalpha(static_cast<unsigned char>(text[end]))))
          continue;
        numbers.push_back((negative ? -1 : 1) * std::llround((static_cast<double>(number) + fraction) * size));
        break;
      }
    }
    numbers.push_back(negative ? -number : number);
  }
  return numbers;
}

// The amount that a floating line tells of a name: the number right after it, as "Silver +420", "Steamed Bun x3" or
// the market's "Frostmoon Sword Shard X 10" write it. A number further on belongs to something else, as the price in
// "Sold Star Steel for 200 silver".
std::optional<long long> amountOf(const std::string& line, size_t at, const std::string& name) {
  size_t i = at + name.size();
  while (i < line.size() && (line[i] == ' ' || line[i] == ':')) ++i;
  if (i < line.size() && (line[i] == 'x' || line[i] == 'X' || line[i] == '+')) {
    size_t digits = i + 1;
    while (digits < line.size() && line[digits] == ' ') ++digits;
    // A letter that begins a word is no count's sign.
    if (digits < line.size() && (std::isdigit(static_cast<unsigned char>(line[digits])) || line[i] == '+')) i = digits;
  }
  if (i >= line.size() || !(std::isdigit(static_cast<unsigned char>(line[i])) || line[i] == '-')) return std::nullopt;
  const auto numbers = numbersIn(line.substr(i));
  return numbers.empty() ? std::nullopt : std::optional(numbers.front());
}

std::string signed_(double amount) { return concat(amount > 0 ? "+" : "", static_cast<long long>(amount)); }

std::string listed(const std::set<long long>& amounts) {
  std::vector<std::string> texts;
  for (const long long amount : amounts) texts.push_back(signed_(static_cast<double>(amount)));
  return join(texts, " or ");
}

template <class T>
std::vector<const T*> shownOf() {
  std::vector<const T*> found;
  for (const Sight& sight : visibleObjects()) {
    if (const auto* object = dynamic_cast<const T*>(sight.object);
        object && std::ranges::find(found, object) == found.end())
      found.push_back(object);
  }
  return found;
}

// The figures of what the bag holds of an item beside no cell of it (an event's chips), by item key.
std::map<std::string, std::set<long long>> heldCounts() {
  std::map<std::string, std::set<long long>> counts;
  for (const Sight& sight : visibleObjects()) {
    if (const auto count = HeldCount::of(*sight.object)) counts[itemKey(count->item)].insert(count->held);
  }
  return counts;
}

// The counts that the item cells on the screen show, by item key: a cell of one shows no count; and the figures of
// what the bag holds.
std::map<std::string, std::set<long long>> cellCounts() {
  std::map<std::string, std::set<long long>> counts = heldCounts();
  for (const ItemMatterTbBox* cell : shownOf<ItemMatterTbBox>()) {
    const auto& digits = cell->ownNumText();
    if (!cell->matterTb() || !digits) continue;
    const double shown = digits->visible() ? digits->num() : 1;
    if (!std::isnan(shown)) counts[itemKey(cell->matterTb()->sys_matter_id)].insert(std::llround(shown));
  }
  return counts;
}

// The inlay's strip has a cell for each gem type, which counts the gems of that type that the player owns: by type,
// the totals that those cells show.
std::map<int, std::set<long long>> gemTypeCounts() {
  std::map<int, std::set<long long>> counts;
  for (const ItemIconBox* cell : shownOf<ItemIconBox>()) {
    const auto& digits = cell->ownNumText();
    if (!digits || !digits->visible() || std::isnan(digits->num())) continue;
    for (const int type : GemKinds::kTypes) {
      if (cell->url() == RTools::getGemFromType(type).icon) counts[type].insert(std::llround(digits->num()));
    }
  }
  return counts;
}

// The gem type of an item, and the server's total of that type's gems; no type for an item that is no gem.
std::optional<std::pair<int, long long>> gemTypeTotal(const std::string& key,
                                                      const std::map<std::string, double>& held) {
  static const GemKinds::ByType kinds = GemKinds::read();
  for (const auto& [type, gems] : kinds) {
    if (std::ranges::none_of(gems, [&](const Ref<InfoGem>& gem) { return itemKey(gem->sysMatterId) == key; })) continue;
    double total = 0;
    for (const Ref<InfoGem>& gem : gems) {
      if (const auto count = held.find(itemKey(gem->sysMatterId)); count != held.end()) total += count->second;
    }
    return std::pair{type, std::llround(total)};
  }
  return std::nullopt;
}

// The line-up's power by the client's own rule: the disciple screen's line-up where it is open, else the line-up that
// the server keeps, each fighter read as the client reads him.
long long lineUpPower(const standin::Player& server) {
  const DiziDataManager& screen = DiziDataManager::getInstance();
  long long total = 0;
  bool open = false;
  for (const auto& [position, id] : screen.DicZhenwei.dic()) {
    if (const auto disciple = screen.DicDizis.getValue(id); position > 0 && disciple) {
      total += RTools::getZhanliInfo(disciple);
      open = true;
    }
  }
  if (open) return total;
  for (const Value& record : server.get("disciples")) {
    if (record["position"].toInt() > 0) total += RTools::getZhanliInfo(make<InfoDiziNpc>(record));
  }
  return total;
}

// The top bar's power is the sum of the line-up's.
void teamPowerDiffers(const standin::Player& server, std::vector<std::string>& faults) {
  const auto bars = shownOf<ComTeamPower>();
  if (bars.empty()) return;
  const long long power = lineUpPower(server);
  for (const ComTeamPower* bar : bars) {
    if (bar->shown() != RTools::numToWan(static_cast<double>(power)))
      faults.push_back(concat("figures-differ: the top bar shows \"Power\" at ", bar->shown(),
                              " where the line-up's disciples weigh ", power));
  }
}

// A disciple's plate shows his power as his stats weigh, in the screen's list and on the server.
void disciplePowerDiffers(const standin::Player& server, std::vector<std::string>& faults) {
  for (const DiziPlate* plate : shownOf<DiziPlate>()) {
    const Ref<const InfoDiziNpc>& disciple = plate->disciple();
    if (!disciple) continue;
    const long long shown = std::llround(plate->shownPower());
    const auto differs = [&](int power, const char* where) {
      if (shown == power) return false;
      faults.push_back(concat("figures-differ: the plate shows \"", disciple->npcName, "\" at ", shown,
                              " power where his stats weigh ", power, where));
      return true;
    };
    if (differs(RTools::getZhanliInfo(disciple), "")) continue;
    for (const Value& record : server.get("disciples")) {
      if (record["id"].toInt() == disciple->npcID)
        differs(RTools::getZhanliInfo(make<InfoDiziNpc>(record)), " on the server");
    }
  }
}

// A bag cell shows the count of its stack as the bag holds it, and as the server does.
void itemCountDiffers(const standin::Player& server, std::vector<std::string>& faults) {
  for (const PackMatterBox* cell : shownOf<PackMatterBox>()) {
    const Ref<InfoPackItem> item = cell->isNull() ? nullptr : cell->data();
    const auto& digits = cell->icon()->ownNumText();
    if (!item || !digits) continue;
    const double shown = digits->visible() ? digits->num() : 1;
    if (std::isnan(shown)) continue;  // Past what a cell shows.
    std::optional<int> held;
    for (const Value& stack : server.get("items")) {
      if (stack["id"].toInt() == item->id) held = stack["own_num"].toInt();
    }
    // A stack of one shows no count.
    const auto drawn = [](int count) { return std::max(std::min(count, ItemIconBox::kMaxCount), 1); };
    const auto differs = [&](const char* holder, int count) {
      if (std::llround(shown) == drawn(count)) return false;
      faults.push_back(concat("figures-differ: the bag's cell shows \"", item->name, "\" x",
                              static_cast<long long>(shown), " where the ", holder, " holds ", count));
      return true;
    };
    if (!differs("bag", item->ownNum) && held) differs("server", *held);
  }
  // A figure of what the bag holds of an item, beside no cell of it (an event's chips), counts the server's stacks.
  for (const Sight& sight : visibleObjects()) {
    const auto count = HeldCount::of(*sight.object);
    if (!count) continue;
    long long held = 0;
    for (const Value& stack : server.get("items")) {
      if (stack["sys_matter_id"].toInt() == count->item) held += stack["own_num"].toInt();
    }
    if (held != count->held) {
      const Ref<MatterTb> item = MatterTb::getOrBlank(count->item);
      faults.push_back(concat("figures-differ: the screen counts \"", item->name(), "\" ", count->held,
                              " held where the server holds ", held));
    }
  }
}

// The largest share of the screen that one offer covers: a row, a card or a dialog, not a panel of many.
constexpr double kLargestOffer = 0.4;
// The smallest card of a list, as shares of the screen's width and height: a row or a tile, larger than a button.
constexpr struct {
  double width, height;
} kSmallestCard{0.15, 0.1};

// The count that an icon's digits show: a pack of so many.
std::optional<long long> countOn(const ItemIconBox& icon) {
  const auto& digits = icon.ownNumText();
  if (!digits || !digits->visible() || std::isnan(digits->num())) return std::nullopt;
  return std::max(1LL, std::llround(digits->num()));
}

std::string amountsOf(const std::set<long long>& amounts) {
  std::vector<std::string> texts;
  for (const long long amount : amounts) texts.push_back(concat(amount));
  return texts.empty() ? std::string("none") : join(texts, ", ");
}

// The balances that a question may ask as its price.
std::vector<std::string> priceKeys() {
  std::vector<std::string> keys;
  for (const auto& balance : kBalances) {
    if (std::string_view(balance.type) != Player::TYPE_EXP) keys.emplace_back(balance.type);
  }
  keys.emplace_back(kTokens);
  keys.emplace_back(kActivityTokens);
  for (const auto& kept : kKeptBalances) {
    if (kept.asked) keys.emplace_back(kept.key);
  }
  return keys;
}

bool isLetter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }
bool isDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// Letters of the Latin alphabet in small type: the other bytes of a text stay as they are, and where they stand.
std::string lowered(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

// The prices that a question's words ask, by balance: a figure right before or right after a balance's name ("Spend 80
// gold to invite this guard?", "Spend Gold 60", "Silver: 500"). A figure beside another word asks nothing (a count, a
// level, a time), nor does a balance's name that begins the name of a good ("Silver Needle", "Gold Chest"), nor a
// count of it ("Silver x3000").
void pricesIn(const std::string& text, std::map<std::string, std::set<long long>>& prices) {
  const std::string lower = lowered(text);
  for (const std::string& key : priceKeys()) {
    const std::string name = lowered(nameOf(key));
    if (name.empty()) continue;
    for (size_t at = lower.find(name); at != std::string::npos; at = lower.find(name, at + 1)) {
      size_t end = at + name.size();
      if (end < lower.size() && lower[end] == 's' && (end + 1 == lower.size() || !isLetter(lower[end + 1]))) ++end;
      if ((at > 0 && isLetter(lower[at - 1])) || (end < lower.size() && isLetter(lower[end]))) continue;
      const size_t next = text.find_first_not_of(' ', end);
      if (next != std::string::npos && next > end && std::isupper(static_cast<unsigned char>(text[next]))) continue;
      size_t before = at;
      while (before > 0 && (lower[before - 1] == ' ' || lower[before - 1] == ':')) --before;
      std::optional<long long> figure;
      // A figure written as a count after the name tells what is had, not what is paid: a find's "Silver x3000", an
      // award's "Gold +50".
      size_t sign = end;
      while (sign < lower.size() && (lower[sign] == ' ' || lower[sign] == ':')) ++sign;
      if (sign < lower.size() && (lower[sign] == 'x' || lower[sign] == '+') &&
          amountOf(text, at, text.substr(at, end - at)))
        continue;
      if (before > 0 && isDigit(lower[before - 1])) {
        size_t start = before;
        while (start > 0 &&
               (isDigit(lower[start - 1]) || (lower[start - 1] == ',' && start > 1 && isDigit(lower[start - 2]))))
          --start;
        if (const auto numbers = numbersIn(text.substr(start, before - start)); !numbers.empty())
          figure = numbers.back();
      } else {
        figure = amountOf(text, at, text.substr(at, end - at));
      }
      if (figure && *figure != 0) prices[key].insert(std::llabs(*figure));
    }
  }
}

// A figure that a picture of a balance stands before, as a gold question's "Spend", gold's picture and "60": the
// nearest figure to its right on its line.
void pricesByPictures(const std::vector<const Sight*>& sights, std::map<std::string, std::set<long long>>& prices) {
  for (const Sight* picture : sights) {
    const std::string image = picture->object->imageName();
    if (image.empty()) continue;
    for (const std::string& key : priceKeys()) {
      std::string file = Player::getSingleIcon(key);
      if (file.empty()) continue;
      file = file.substr(file.rfind('/') + 1);
      file = file.substr(0, file.rfind('.'));
      if (image.find(file) == std::string::npos) continue;
      const Rect& icon = picture->bounds;
      std::optional<std::pair<double, long long>> nearest;
      for (const Sight* other : sights) {
        const Rect& at = other->bounds;
        const double gap = at.x - (icon.x + icon.width / 2);
        const double apart = std::abs((at.y + at.height / 2) - (icon.y + icon.height / 2));
        if (other == picture || gap < 0 || gap > 3 * icon.width || apart > std::max(icon.height, at.height) / 2)
          continue;
        std::optional<long long> figure;
        if (const auto* digits = dynamic_cast<const CBmpNumEasy*>(other->object);
            digits && !std::isnan(digits->num())) {
          figure = std::llround(digits->num());
        } else if (const std::string text = trim(other->text()); !text.empty() && isDigit(text.front())) {
          figure = numbersIn(text).front();
        }
        if (figure && *figure != 0 && (!nearest || gap < nearest->first)) nearest = std::pair{gap, std::llabs(*figure)};
      }
      if (nearest) prices[key].insert(nearest->second);
    }
  }
}

std::string askedOf(const std::map<std::string, std::set<long long>>& prices) {
  std::vector<std::string> texts;
  for (const auto& [key, amounts] : prices) texts.push_back(concat("\"", nameOf(key), "\" ", amountsOf(amounts)));
  return join(texts, " or ");
}

// A clock's time ("00:29:59", "12:05") counts down or up by itself: its figures are no price.
std::string withoutTimes(std::string text) {
  const auto digit = [&](size_t at) { return at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])); };
  for (size_t colon = text.find(':'); colon != std::string::npos; colon = text.find(':', colon + 1)) {
    if (colon == 0 || !digit(colon - 1) || !digit(colon + 1) || !digit(colon + 2)) continue;
    size_t from = colon;
    while (from > 0 && digit(from - 1)) --from;
    size_t to = colon + 1;
    while (to < text.size() && (digit(to) || (text[to] == ':' && digit(to + 1)))) ++to;
    text.replace(from, to - from, to - from, ' ');
  }
  return text;
}

// How far a figure moved from one set of figures to another; one that is missing is nothing.
double movedBetween(const std::map<std::string, double>& was, const std::map<std::string, double>& is,
                    const std::string& key) {
  const auto before = was.find(key), after = is.find(key);
  return (after == is.end() ? 0 : after->second) - (before == was.end() ? 0 : before->second);
}

// A count over its most ("48/130", a ship's load or a page of pages) says how full something is: its figures are no
// price.
std::string withoutCountsOverTheirMost(std::string text) {
  const auto digit = [&](size_t at) { return at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])); };
  for (size_t slash = text.find('/'); slash != std::string::npos; slash = text.find('/', slash + 1)) {
    if (slash == 0 || !digit(slash - 1) || !digit(slash + 1)) continue;
    size_t from = slash;
    while (from > 0 && digit(from - 1)) --from;
    size_t to = slash + 1;
    while (digit(to)) ++to;
    text.replace(from, to - from, to - from, ' ');
  }
  return text;
}

// A figure of what the player holds, as a dialog's gold beside its icon: it stood before the move and stands after
// it, and tells nothing of it.
bool standsForAHolding(const DisplayObject& object) {
  for (const DisplayObject* at = &object; at; at = at->parent()) {
    if (const auto* assets = dynamic_cast<const RUserAssetsTF*>(at)) return assets->follows();
  }
  return false;
}

// The figures that a text on the screen tells, as a price or a gain may be told: not those of a clock, of a count over
// its most or of what the player holds.
std::set<long long> figuresOf(const Sight& sight) {
  std::set<long long> figures;
  if (standsForAHolding(*sight.object)) return figures;
  for (const long long number : numbersIn(withoutCountsOverTheirMost(withoutTimes(sight.told()))))
    figures.insert(std::llabs(number));
  return figures;
}

}  // namespace

Ledger::Ledger(standin::Standin& standin) : standin_(standin) {
  AwardDropPanel::observe([this](const DropList& drops) {
    told_.insert(told_.end(), drops.begin(), drops.end());
    newsAt_ = Loop::elapsed();
  });
  SFloatTextEff::observe([this](const std::string& html) {
    floats_.push_back(html);
    newsAt_ = Loop::elapsed();
  });
  RAlert::observeRememberedGold([this](int gold) { agreedGold_.push_back(gold); });
  RAlert::observeRememberedQuestion([this](const std::string& words) { answeredUnasked(htmlToText(words)); });
  watchPresses(this, [this](Point at) { press(at); });
  mark();
}

Ledger::~Ledger() {
  AwardDropPanel::observe(nullptr);
  SFloatTextEff::observe(nullptr);
  RAlert::observeRememberedGold(nullptr);
  RAlert::observeRememberedQuestion(nullptr);
  watchPresses(this, nullptr);
}

Ledger::Holdings Ledger::holdingsNow() const {
  Holdings now;
  const Player& model = Player::getInstance();
  const standin::Player& server = standin_.currentPlayer();
  // The model speaks for the player who logged in last, and for no one before the first login.
  // Before it the tables may not be open yet, and there is no account to keep.
  now.loggedIn = model.uid != 0 && model.uid == server.id();
  if (!now.loggedIn) return now;
  for (const auto& balance : kBalances) now.shown[balance.type] = model.getSingle(balance.type);
  now.shown[Player::TYPE_EXP] = totalExperience(model.level, model.exp);
  now.level = model.level;
  const Value info = server.get("user_info");
  // The server's figure as the model keeps it: past a cap that the model applies (action points), what the server
  // holds shows as the cap.
  for (const auto& balance : kBalances)
    now.server[balance.type] = Player::kept(balance.type, info[balance.field].toNumber());
  now.server[Player::TYPE_EXP] = totalExperience(info["level"].toInt(), info["exp"].toNumber());
  now.server[kTokens] = server.get("hall.tokens").toNumber();
  now.server[kActivityTokens] = server.get("dailyTask.activity").toNumber();
  now.server[kArenaTokens] = server.get("arena.lingpai").toNumber();
  for (const auto& token : kPagodaTokens) now.server[token.key] = server.get(token.path).toNumber();
  for (const auto& kept : kKeptBalances) now.server[kept.key] = server.get(kept.path).toNumber();
  for (const char* list : {"items", "equipment"}) {
    for (const Value& item : server.get(list)) {
      now.server[itemKey(item["sys_matter_id"].toInt())] += list[0] == 'i' ? item["own_num"].toNumber() : 1;
    }
  }
  for (const char* store : kFurnaceStones) {
    for (const Value& stone : server.get(store))
      now.server[itemKey(stone["sys_matter_id"].toInt())] += stone["num"].toNumber();
  }
  // An award that a control on the screen holds out, as a quick battle's award button, is on its way: the server has
  // booked it, and the tap credits and tells it. Until then it counts as not yet given.
  for (const auto& [key, num] : heldOut()) now.server[key] -= num;
  return now;
}

std::map<std::string, double> Ledger::heldOut() const {
  std::map<std::string, double> held;
  for (const Sight& sight : visibleObjects()) {
    for (const DropRecord& drop : AwardDropPanel::offeredBy(*sight.object)) {
      int64_t num = 0;
      if (const std::string key = keyOf(drop, num); !key.empty()) held[key] += static_cast<double>(num);
    }
  }
  return held;
}

void Ledger::mark() {
  marked_ = holdingsNow();
  ++marks_;
  // A staged balance is the player's again once the screens and the server agree on it; a staged item from the next
  // account on.
  std::erase_if(staged_, [&](const std::string& key) {
    if (key == kStagedFigures) return false;
    const auto shown = marked_.shown.find(key), server = marked_.server.find(key);
    return shown == marked_.shown.end() || server == marked_.server.end() ||
           std::llround(shown->second) == std::llround(server->second);
  });
  told_.clear();
  floats_.clear();
  askedWords_.clear();
  if (question_) question_->told = question_->floats = 0;
  for (Question& question : answered_) question.told = question.floats = 0;
  cellsSeen_.clear();
  heldSeen_.clear();
  offerFaults_.clear();
  offerPrices_.clear();
  shownNumbers_.clear();
  shownFigures_.clear();
  agreedGold_.clear();
  markedAt_ = Loop::elapsed();
  serverPieces_.clear();
  shownPieces_.clear();
  glanced_ = marked_;
  toldGlanced_ = 0;
  floatsGlanced_ = 0;
  // What shows now stood before the next gesture: a price on its button.
  if (marked_.loggedIn) noteNumbers();
  markedGlance_ = glances_;
  numbersBefore_ = shownNumbers_;
  visibleBefore_ = shownNumbers_;
}

void Ledger::press(Point at) {
  if (!marked_.loggedIn) return;
  // The press's own moves are those since the glance before it.
  glance();
  pressedAt_ = glances_;
  const std::set<long long> pressedBefore = std::exchange(pressedFigures_, {});
  const std::set<long long> aroundBefore = std::exchange(pressedAround_, {});
  const std::map<std::string, std::set<long long>> namedBefore = std::exchange(pressedNamed_, {});
  const std::vector<Sight> sights = visibleObjects();
  Stage& stage = Stage::get();
  // What the press goes to, not what is drawn there: a tip that lets taps through holds out nothing that is pressed.
  DisplayObject* const taker = &stage.targetAt(at);
  const double screen = static_cast<double>(stage.stageWidth()) * stage.stageHeight();
  // From it out to ever larger holders, the first that holds goods out is the offer. What a holder holds follows it
  // in drawing order, deeper than it.
  std::optional<Offer> found;
  const auto offerOf = [&](size_t from) {
    Offer offer;
    for (size_t i = from; i < sights.size() && (i == from || sights[i].depth > sights[from].depth); ++i) {
      const DisplayObject* object = sights[i].object;
      if (const auto* box = dynamic_cast<const ItemDropDataBox*>(object); box && box->data()) {
        int64_t num = 0;
        if (const std::string key = keyOf(*box->data(), num); !key.empty()) {
          offer.goods[key].insert(std::max<int64_t>(num, 1));
          if (const auto count = countOn(*box)) offer.goods[key].insert(*count);
        }
      } else if (const auto* cell = dynamic_cast<const ItemMatterTbBox*>(object); cell && cell->matterTb()) {
        // A cell of one shows no count.
        offer.goods[itemKey(cell->matterTb()->sys_matter_id)].insert(countOn(*cell).value_or(1));
      }
      if (const auto* stepper = dynamic_cast<const SAccelerateSteper*>(object)) offer.chosen = stepper->num_curr();
      // A row's own count between its arrows, which no chooser of the kit holds.
      if (const auto count = ChosenCount::of(*object)) offer.chosen = *count;
      if (const auto* chooser = dynamic_cast<const LfRtSeletPanel*>(object))
        offer.chosen = std::llround(chooser->num_curr());
      if (const auto* digits = dynamic_cast<const CBmpNumEasy*>(object); digits && !std::isnan(digits->num()))
        offer.figures.insert(std::llabs(std::llround(digits->num())));
      for (const long long number : numbersIn(sights[i].told())) offer.figures.insert(std::llabs(number));
    }
    return offer;
  };
  const auto indexOf = [&](const DisplayObject* object) -> std::optional<size_t> {
    const auto at = std::ranges::find(sights, object, &Sight::object);
    return at == sights.end() ? std::nullopt : std::optional(static_cast<size_t>(at - sights.begin()));
  };
  // A holder of several cards alike is a list: a press on a card of it that holds no goods (a face-down draw) presses
  // no offer of the others, nor of what lies beside the list. A card is as large as a row or a tile, not a button.
  const auto cardSized = [&](const DisplayObject* object) {
    const auto at = object ? indexOf(object) : std::nullopt;
    return at && sights[*at].bounds.width >= kSmallestCard.width * stage.stageWidth() &&
           sights[*at].bounds.height >= kSmallestCard.height * stage.stageHeight();
  };
  const auto listOf = [&](const DisplayObject* holder, const DisplayObject* card) {
    const Sprite* sprite = holder->asSprite();
    if (!sprite || !cardSized(card)) return false;
    return std::ranges::any_of(sprite->children(), [&](const auto& other) {
      return other.get() != card && typeid(*other) == typeid(*card) && indexOf(other.get());
    });
  };
  // Outside a dialog, a card of its own beside such a list in one holder, as the wandering board's encounter amid its
  // ring of boxes, presses none of the list's cards: their figures (the finds of the boxes turned before) tell nothing
  // of it. A button beside a list is no card, as a chapter's Claim beside its awards.
  const auto besideAList = [&](const DisplayObject* holder, const DisplayObject* pressed) {
    const Sprite* sprite = holder->asSprite();
    if (!sprite || !cardSized(pressed)) return false;
    return std::ranges::any_of(sprite->children(), [&](const auto& card) {
      return typeid(*card) != typeid(*pressed) && listOf(holder, card.get());
    });
  };
  // A press that goes to no button but to a catcher of taps as large as the screen (a dialog's shade, a talk's "tap to
  // go on") is no card's, and has no line of its own: what stood about the press before it still stands.
  bool onACatcher = false;
  if (taker != &stage) {
    const DisplayObject* card = nullptr;
    // The figures that a text or a row of digits states.
    const auto statedBy = [&](const Sight& sight) {
      const auto figures = figuresOf(sight);
      pressedAround_.insert(figures.begin(), figures.end());
      if (!standsForAHolding(*sight.object)) pricesIn(withoutTimes(sight.told()), pressedNamed_);
      if (const auto* digits = dynamic_cast<const CBmpNumEasy*>(sight.object); digits && !std::isnan(digits->num()))
        pressedAround_.insert(std::llabs(std::llround(digits->num())));
    };
    std::optional<size_t> control;  // The first holder of the press that shows, its button.
    bool onADialog = false;         // Whether the press went to a dialog, out to which its holders go.
    for (const DisplayObject* holder = taker; holder && !onADialog; holder = holder->parent())
      onADialog = dynamic_cast<const PAlert*>(holder) != nullptr;
    const DisplayObject *list = nullptr, *ownCard = nullptr;  // A list that the press went to, and its card pressed.
    // The offer is sought out to the largest holder that an offer covers; the price that the press states, out to its
    // dialog however large. Neither goes into the other cards of a list.
    bool seeksOffer = true, statesPrice = true;
    for (const DisplayObject* holder = taker; holder && (seeksOffer || statesPrice);
         card = holder, holder = holder->parent()) {
      const auto at = indexOf(holder);
      if (!at) continue;
      if (!control) control = at;
      if (listOf(holder, card) || (!onADialog && besideAList(holder, card))) {
        list = holder;
        ownCard = card;
        break;
      }
      if (sights[*at].bounds.width * sights[*at].bounds.height > kLargestOffer * screen) {
        seeksOffer = false;
        statesPrice = statesPrice && onADialog;
      }
      if (statesPrice) {
        // What the press went to, out to its dialog or card, states the price of the press: the button's own line, the
        // cost beside or under it. A dialog is about what it asks, however large.
        pressedAround_.clear();
        pressedNamed_.clear();
        for (size_t i = *at; i < sights.size() && (i == *at || sights[i].depth > sights[*at].depth); ++i)
          statedBy(sights[i]);
        if (dynamic_cast<const PAlert*>(holder)) statesPrice = false;
      }
      if (!seeksOffer || found) continue;
      Offer offer = offerOf(*at);
      // The row pressed tells its own figures, goods or none: "1200 silver" beside its Claim.
      if (pressedFigures_.empty()) pressedFigures_ = offer.figures;
      if (!offer.goods.empty()) found = offer;
    }
    onACatcher = control && !onADialog &&
                 sights[*control].bounds.width * sights[*control].bounds.height > kLargestOffer * screen;
    // A cost written just over or under the button or on its line, though the panel that holds both is larger than an
    // offer: "4000 Insight" under its Invite.
    if (control && !onACatcher) {
      const Rect& button = sights[*control].bounds;
      for (const Sight& sight : sights) {
        const Rect& text = sight.bounds;
        const bool across = text.x < button.x + button.width && text.x + text.width > button.x;
        const double middle = text.y + text.height / 2;
        const bool under = across && middle > button.y + button.height && text.y < button.y + 2 * button.height;
        const bool over = across && middle < button.y && text.y + text.height > button.y - button.height;
        const bool onItsLine = middle > button.y && middle < button.y + button.height &&
                               text.x < button.x + 2 * button.width && text.x + text.width > button.x - button.width;
        if (!under && !over && !onItsLine) continue;
        // Not a figure on another card of the list pressed. One that the list holds beside its cards is the pressed
        // card's where it stands under, over or beside it: the money shop's "Cost: 100" under each tier's button.
        const auto onAnotherCard = [&] {
          for (const DisplayObject* at = sight.object; at; at = at->parent()) {
            if (at->parent() == list) return at != ownCard && typeid(*at) == typeid(*ownCard);
          }
          return false;
        };
        if (list && onAnotherCard()) continue;
        statedBy(sight);
      }
    }
    // A question's own words are its own: what they name is judged at its yes, and promise nothing beyond it.
    if (onADialog) pressedNamed_.clear();
  }
  if (onACatcher && !found) {
    pressedFigures_ = pressedBefore;
    pressedAround_ = aroundBefore;
    pressedNamed_ = namedBefore;
  }
  if (found) pressedFigures_ = found->figures;
  // The player reads the row, card or dialog that he pressed as one: what stands about the press tells what it gives
  // as it tells what it takes.
  pressedFigures_.insert(pressedAround_.begin(), pressedAround_.end());
  // A press on no offer, as a question's OK, judges none: the question may be of another purchase than the row
  // pressed before it (a fight's button that asks to buy action points).
  offer_ = std::move(found);

  // A yes to a question takes the price that the question asks, whatever row opened it.
  judgeQuestion(false);
  question_.reset();
  const std::optional<Question> askedBefore = std::exchange(askedAgain_, std::nullopt);
  const PAlert* dialog = nullptr;
  for (const DisplayObject* object = taker; object && object != &stage; object = object->parent()) {
    if (const auto* alert = dynamic_cast<const PAlert*>(object->parent())) {
      if (alert->btnOK().get() == object) dialog = alert;
      break;
    }
  }
  if (!dialog) return;
  std::vector<const Sight*> asked;
  for (const Sight& sight : sights) {
    for (const DisplayObject* holder = sight.object->parent(); holder; holder = holder->parent()) {
      if (holder == dialog) {
        if (sight.object != dialog->btnOK().get()) asked.push_back(&sight);
        break;
      }
    }
  }
  Question question{.traffic = standin_.traffic().size(), .told = told_.size(), .floats = floats_.size()};
  for (const Sight* sight : asked) {
    askedWords_.push_back(sight->text());
    question.words.push_back(sight->text());
    pricesIn(sight->text(), question.prices);
    for (const long long figure : numbersIn(sight->text())) question.figures.insert(std::llabs(figure));
    if (const auto* stepper = dynamic_cast<const SAccelerateSteper*>(sight->object))
      question.chosen = stepper->num_curr();
    if (const auto* chooser = dynamic_cast<const LfRtSeletPanel*>(sight->object))
      question.chosen = std::llround(chooser->num_curr());
  }
  // One beside a balance's picture asks its price even where it is all that he holds: "Spend", gold's picture, "20",
  // with 20 gold left.
  dropHeldFigures(question);
  pricesByPictures(asked, question.prices);
  std::erase_if(question.prices, [](const auto& each) { return each.second.empty(); });
  // The server's question in answer to a yes, naming no price of its own, asks the price of the yes before it.
  if (question.prices.empty() && askedBefore) {
    question.prices = askedBefore->prices;
    question.chosen = askedBefore->chosen;
    question.promisesOnly = askedBefore->promisesOnly;
    question.figures.insert(askedBefore->figures.begin(), askedBefore->figures.end());
  }
  // A question of no price asks to go on with the press that opened it ("The first piece loses its attributes. Go
  // on?"): its yes gives and pays what stood about that press, as the press would have without a question between,
  // and gives what it promised ("Sells for 300 silver").
  if (question.prices.empty()) {
    pressedAround_.insert(pressedBefore.begin(), pressedBefore.end());
    pressedFigures_.insert(pressedBefore.begin(), pressedBefore.end());
    question.prices = namedBefore;
    question.promisesOnly = true;
    dropHeldFigures(question);
    std::erase_if(question.prices, [](const auto& each) { return each.second.empty(); });
  }
  if (!question.prices.empty()) question_ = std::move(question);
}

void Ledger::dropHeldFigures(Question& question) const {
  for (auto& [key, prices] : question.prices) {
    for (const auto* figures : {&glanced_.shown, &glanced_.server}) {
      if (const auto held = figures->find(key); held != figures->end()) prices.erase(std::llround(held->second));
    }
  }
}

void Ledger::answeredUnasked(const std::string& words) {
  if (!marked_.loggedIn) return;
  // It is answered within the gesture that pressed for it, after its press: the moves since are its answer's.
  judgeQuestion(false);
  Question question{.traffic = standin_.traffic().size(), .told = told_.size(), .floats = floats_.size()};
  askedWords_.push_back(words);
  question.words.push_back(words);
  pricesIn(words, question.prices);
  for (const long long figure : numbersIn(words)) question.figures.insert(std::llabs(figure));
  dropHeldFigures(question);
  std::erase_if(question.prices, [](const auto& each) { return each.second.empty(); });
  if (!question.prices.empty()) question_ = std::move(question);
}

void Ledger::noteQuestion(const Holdings& before, const Holdings& now) {
  if (!question_) return;
  std::set<std::string> keys;
  for (const auto* figures : {&before.server, &now.server}) {
    for (const auto& [key, _] : *figures) keys.insert(key);
  }
  for (const std::string& key : keys) {
    const auto was = before.server.find(key), is = now.server.find(key);
    const double move = (is == now.server.end() ? 0 : is->second) - (was == before.server.end() ? 0 : was->second);
    if (std::llround(move) == 0) continue;
    question_->moved = true;
    if (isItem(key))
      question_->goods[key] += move;
    else if (key != Player::TYPE_EXP)
      question_->moves[key] += move;
  }
  // The question's price times the count that it chose tells the whole, which no text need show.
  const long long chosen = std::max(1LL, question_->chosen.value_or(1));
  for (const auto& [key, prices] : question_->prices) {
    const auto move = question_->moves.find(key);
    const long long taken = move == question_->moves.end() ? 0 : -std::llround(move->second);
    if (taken > 0 && taken % chosen == 0 && prices.contains(taken / chosen)) offerPrices_[key].insert(taken);
  }
  if (question_->moved) return;
  // A balance that a scripted answer set apart is the journey's: a yes to its price is not judged by what moved.
  if (std::ranges::any_of(question_->prices, [&](const auto& each) { return staged_.contains(each.first); }))
    return question_.reset();
  // The answer may be on its way, or the yes opened a further step. Once the call that it sent was granted, a yes
  // that moved nothing took nothing of what it asked. A call that its gesture did not send is another's, as the
  // heartbeat's after a yes that the screen refused ("Type a name first.").
  const auto& traffic = standin_.traffic();
  if (!question_->sentBy) question_->sentBy = traffic.size();
  for (size_t i = question_->traffic; i < std::min(*question_->sentBy, traffic.size()); ++i) {
    // The heartbeat beats on its clock, and may go out with the yes's own gesture: it answers no question.
    if (traffic[i].kind != standin::Exchange::Kind::kCall || traffic[i].name == Heartbeat::REFRESH) continue;
    // A question of no price that moved nothing promised nothing: a notice of a find, whose OK fetches the window.
    const bool granted = traffic[i].answer.isObject() && traffic[i].answer["result"].toInt() == 0;
    if (granted && !question_->promisesOnly)
      offerFaults_.push_back(concat("price-not-the-question: the question asked ", askedOf(question_->prices),
                                    ", and the answer to ", traffic[i].name, " took nothing"));
    else if (!granted)
      askedAgain_ = std::move(*question_);
    question_.reset();
    return;
  }
  // Nothing sent and nothing moved: the yes was refused on the screen, or opened a further step.
  if (*question_->sentBy == question_->traffic) question_.reset();
}

void Ledger::judgeQuestion(bool settled) {
  if (question_ && question_->moved) {
    answered_.push_back(*question_);
    question_.reset();
  }
  std::erase_if(answered_, [&](const Question& question) {
    std::vector<std::string> faults = questionFaults(question);
    if (!faults.empty() && !settled) return false;
    offerFaults_.insert(offerFaults_.end(), faults.begin(), faults.end());
    return true;
  });
}

std::vector<std::string> Ledger::questionFaults(const Question& question) const {
  // A balance that staging set apart is the journey's: what the question asked of it is not judged.
  if (std::ranges::any_of(question.prices, [&](const auto& each) { return staged_.contains(each.first); })) return {};
  // What the pop-ups and the floating messages told of the answer's awards, by balance: a pack bought for 120 gold
  // that holds 80 moves the balance by 40.
  std::map<std::string, double> popped, floated;
  for (size_t i = std::min(question.told, told_.size()); i < told_.size(); ++i) {
    int64_t num = 0;
    if (const std::string key = keyOf(told_[i], num); !key.empty() && num > 0) popped[key] += static_cast<double>(num);
  }
  for (size_t i = std::min(question.floats, floats_.size()); i < floats_.size(); ++i) {
    const std::string text = htmlToText(replaceAll(replaceAll(floats_[i], "<br/>", "\n"), "<br>", "\n"));
    for (const auto& [key, _] : question.moves) {
      for (const std::string& name : namesOf(key)) {
        for (size_t at = name.empty() ? std::string::npos : text.find(name); at != std::string::npos;
             at = text.find(name, at + 1)) {
          if (const auto amount = amountOf(text, at, name); amount && *amount > 0)
            floated[key] += static_cast<double>(*amount);
        }
      }
    }
  }
  const long long chosen = question.chosen.value_or(1);
  const std::string asked = concat("the question asked ", askedOf(question.prices));
  if (question.promisesOnly) return promiseFaults(question);
  // Whether the words name a good or a balance, by its name or the last word of it ("buns", "tickets").
  const auto namedIn = [&](const std::string& key) {
    const std::string name = lowered(nameOf(key));
    const size_t space = name.rfind(' ');
    const std::string lastWord = space == std::string::npos ? name : name.substr(space + 1);
    return std::ranges::any_of(question.words, [&](const std::string& words) {
      return lowered(words).find(lastWord.size() >= 3 ? lastWord : name) != std::string::npos;
    });
  };
  std::vector<std::string> faults;
  bool paysOne = false, asksAPrice = false;
  std::set<std::string> keys;
  for (const auto& [key, _] : question.prices) keys.insert(key);
  for (const auto& [key, _] : question.moves) keys.insert(key);
  for (const std::string& key : keys) {
    if (staged_.contains(key)) continue;
    const auto moved = question.moves.find(key);
    const long long move = moved == question.moves.end() ? 0 : std::llround(moved->second);
    const long long pop = std::llround(popped[key]), line = std::llround(floated[key]);
    // What the answer took: what it gave, as told, less what the balance moved by.
    std::set<long long> taken;
    for (const long long given : {0LL, pop, line, pop + line}) {
      if (given - move > 0) taken.insert(given - move);
    }
    const auto prices = question.prices.find(key);
    if (prices == question.prices.end()) {
      // A fight that the yes starts spends its action points; tickets that the words name with no figure go with the
      // gold that they ask for the rest ("Not enough tickets. Pay the rest in gold?").
      if (move < 0 && key != Player::TYPE_PHYSICAL && pop == 0 && line == 0 && !(keptBalance(key) && namedIn(key)))
        faults.push_back(
            concat("price-not-the-question: ", asked, ", and the answer took \"", nameOf(key), "\" ", -move));
      continue;
    }
    const bool asks = std::ranges::any_of(taken, [&](long long amount) {
      return std::ranges::any_of(prices->second,
                                 [&](long long price) { return price == amount || price * chosen == amount; });
    });
    if (asks) {
      paysOne = true;
      continue;
    }
    // A balance that the question names and the answer gives is its gain, "Spend 20 gold for 500 silver?": what it
    // promised, once or times the count chosen, or more.
    if (move > 0) {
      const bool asPromised = std::ranges::any_of(prices->second, [&](long long promised) {
        return move == promised || move == promised * chosen || move >= std::max(promised, promised * chosen);
      });
      if (!asPromised)
        faults.push_back(concat("gain-not-the-promise: the question promised \"", nameOf(key), "\" ",
                                amountsOf(prices->second), ", and the answer gave ", move));
      continue;
    }
    asksAPrice = true;
    if (move < 0)
      faults.push_back(
          concat("price-not-the-question: ", asked, ", and the answer took \"", nameOf(key), "\" ", -move));
  }
  // A question may ask goods as another way to pay, by their count: "Open the next hole for 8 awls, or for 8 gold?".
  const bool paysInGoods = std::ranges::any_of(question.goods, [&](const auto& each) {
    const long long taken = -std::llround(each.second);
    return taken > 0 && (question.figures.contains(taken) ||
                         (chosen > 1 && taken % chosen == 0 && question.figures.contains(taken / chosen)));
  });
  // Goods that the answer took and the words do not name are what the yes gave for the figure that they name: "Sell
  // for 120 silver?". Goods that they name are asked as a price of their own.
  std::vector<std::string> takenGoods;
  bool gainedAny = false;
  for (const auto& [key, move] : question.goods) {
    if (std::llround(move) > 0) gainedAny = true;
    if (std::llround(move) >= 0) continue;
    if (!namedIn(key)) takenGoods.push_back(concat("\"", nameOf(key), "\" ", -std::llround(move)));
  }
  for (const auto& [_, move] : question.moves) gainedAny = gainedAny || std::llround(move) > 0;
  if (faults.empty() && asksAPrice && !paysOne && !paysInGoods) {
    if (!takenGoods.empty() && !gainedAny)
      faults.push_back(concat("gain-not-the-promise: the question promised ", askedOf(question.prices),
                              ", and the answer gave none of it for ", join(takenGoods, " and ")));
    else
      faults.push_back(concat("price-not-the-question: ", asked, ", and the answer took none of it"));
  }
  return faults;
}

std::vector<std::string> Ledger::promiseFaults(const Question& question) const {
  // Judged only where the answer took something and gave nothing but what was named: a good's words beside its price
  // ("Restores 10 action points.") say what it does, not what its purchase pays.
  bool took = false;
  std::vector<std::string> taken;
  for (const auto& [key, move] : question.goods) {
    if (std::llround(move) > 0) return {};
    if (std::llround(move) < 0) taken.push_back(concat("\"", nameOf(key), "\" ", -std::llround(move)));
  }
  for (const auto& [key, move] : question.moves) {
    if (std::llround(move) > 0 && !question.prices.contains(key)) return {};
    took = took || std::llround(move) < 0;
  }
  if (!took && taken.empty()) return {};
  std::vector<std::string> faults;
  const long long chosen = std::max(1LL, question.chosen.value_or(1));
  for (const auto& [key, promised] : question.prices) {
    const auto moved = question.moves.find(key);
    const long long move = moved == question.moves.end() ? 0 : std::llround(moved->second);
    if (move < 0) continue;  // A price that the press stated.
    if (std::ranges::any_of(promised, [&](long long each) { return move == each || move == each * chosen; })) continue;
    if (move > 0 && std::ranges::all_of(promised, [&](long long each) { return move > each * chosen; })) continue;
    faults.push_back(move == 0 ? concat("gain-not-the-promise: the press promised \"", nameOf(key), "\" ",
                                        amountsOf(promised), ", and the answer gave none of it for ",
                                        taken.empty() ? std::string("its price") : join(taken, " and "))
                               : concat("gain-not-the-promise: the press promised \"", nameOf(key), "\" ",
                                        amountsOf(promised), ", and the answer gave ", move));
  }
  return faults;
}

void Ledger::judgeOffer(const Holdings& before, const Holdings& now) {
  if (!offer_ || offer_->judged) return;
  std::map<std::string, double> gained, paid;
  for (const auto* figures : {&before.server, &now.server}) {
    for (const auto& [key, _] : *figures) {
      if (staged_.contains(key) || key == Player::TYPE_EXP) continue;
      const auto was = before.server.find(key), is = now.server.find(key);
      const double move = (is == now.server.end() ? 0 : is->second) - (was == before.server.end() ? 0 : was->second);
      if (std::llround(move) > 0) gained[key] = move;
      if (std::llround(move) < 0) paid[key] = -move;
    }
  }
  if (gained.empty() && paid.empty()) {
    offer_->judged = true;  // It opened a chooser, a tip or a question.
    return;
  }
  const Offer offer = *offer_;
  offer_.reset();
  // Only a purchase or an exchange is judged: what paid a currency and gained at once. One that spends goods (a bag's
  // stack used, a forge's or a compound's materials) or action points (a fight, whose awards the offer shows as what
  // it may drop) buys nothing that the offer shows.
  const auto currency = [](const std::string& key) {
    return !isItem(key) && key != Player::TYPE_PHYSICAL && key != Player::TYPE_EXP;
  };
  if (gained.empty() || paid.empty() || std::ranges::any_of(paid, [&](const auto& each) {
        return !currency(each.first) || offer.goods.contains(each.first);
      }))
    return;
  std::vector<std::string> goods;
  for (const auto& [key, _] : offer.goods) goods.push_back(concat("\"", nameOf(key), "\""));
  const std::string pressed = concat("the tap pressed the offer of ", join(goods, " and "));
  const long long chosen = offer.chosen.value_or(1);
  const std::string times = offer.chosen ? concat(" times the count chosen, ", chosen) : std::string();
  for (const auto& [key, move] : gained) {
    const long long amount = std::llround(move);
    const auto held = offer.goods.find(key);
    if (held == offer.goods.end()) {
      offerFaults_.push_back(concat("not-the-offer: ", pressed, ", and it gave \"", nameOf(key), "\" ", signed_(move)));
      continue;
    }
    // A unit is what its icon holds, or a count that the offer shows beside it ("x2" on its card).
    std::set<long long> units = held->second;
    units.insert(offer.figures.begin(), offer.figures.end());
    if (std::ranges::none_of(units, [&](long long unit) { return unit * chosen == amount; }))
      offerFaults_.push_back(concat("count-not-the-offer: ", pressed, ", and it gave \"", nameOf(key), "\" ",
                                    signed_(move), " where a unit is ", amountsOf(held->second), times));
  }
  // An offer whose price is scrolled out of view shows no figure but its count: the purchase's message, which says
  // what it took ("Bought: Plum Blossom Manual for 300 arena tokens."), tells the price.
  std::set<long long> figures = offer.figures;
  if (offer.chosen) figures.erase(*offer.chosen);
  std::set<long long> toldTaken;
  if (figures.empty()) {
    for (const std::string& html : floats_) {
      for (const long long number : numbersIn(htmlToText(html))) toldTaken.insert(std::llabs(number));
    }
  }
  for (const auto& [key, move] : paid) {
    const long long amount = std::llround(move);
    // A price on the offer, so many times as were chosen, or the total that it shows for them. That a total stands
    // for the count chosen is the count's to show: the goods must be so many.
    const bool shown = toldTaken.contains(amount) || std::ranges::any_of(offer.figures, [&](long long price) {
                         return price * chosen == amount || price == amount;
                       });
    if (!shown) {
      offerFaults_.push_back(concat("price-not-the-offer: ", pressed, ", and it took \"", nameOf(key), "\" ", amount,
                                    " where its figures are ", amountsOf(offer.figures), times));
    } else {
      // The row's price and the count beside it tell the whole, which no text need show: two of a row at 20 are 40.
      offerPrices_[key].insert(amount);
    }
  }
}

void Ledger::glance() {
  if (!marked_.loggedIn) {
    // The account opens with the first log-in, and again after a log-out.
    if (Player::getInstance().uid != 0 && Player::getInstance().uid == standin_.currentPlayer().id()) mark();
    return;
  }
  // An award held out since a gesture is that gesture's: what told it then tells it when the screen lets it go.
  const std::map<std::string, double> held = heldOut();
  for (const auto& [key, _] : held) heldOutSince_.try_emplace(key, pressedAt_);
  released_.clear();
  std::erase_if(heldOutSince_, [&](const auto& each) {
    if (held.contains(each.first)) return false;
    released_[each.first] = each.second;
    return true;
  });
  notePieces(holdingsNow(), noteNumbers());
  for (const auto& [key, counts] : cellCounts()) cellsSeen_[key].insert(counts.begin(), counts.end());
  for (const auto& [key, counts] : heldCounts()) heldSeen_[key].insert(counts.begin(), counts.end());
}

std::set<long long> Ledger::noteNumbers() {
  ++glances_;
  std::set<long long> visible;
  std::set<std::string> texts;
  // Each text whole: a question's price may stand at the end of a long sentence, or a page of explanation drawn. What
  // the player holds and a clock stand there too, and tell no price.
  for (const Sight& sight : visibleObjects()) {
    const std::string told = withoutTimes(sight.told());
    const std::vector<long long> numbers = numbersIn(told);
    if (numbers.empty()) continue;
    for (const long long number : numbers) shownFigures_.insert(std::llabs(number));
    if (standsForAHolding(*sight.object)) continue;
    // What shows at the first glance stood there before any gesture.
    const bool appeared = glances_ > 1 && !textsGlanced_.contains(told);
    texts.insert(told);
    for (const long long number : figuresOf(sight)) {
      visible.insert(number);
      if (appeared) appearedAt_[number] = glances_;
    }
  }
  textsGlanced_ = std::move(texts);
  shownNumbers_.insert(visible.begin(), visible.end());
  return visible;
}

bool Ledger::askedPrice(const std::string& key, long long amount) const {
  const auto asks = [&](const Question& question) {
    const auto prices = question.prices.find(key);
    const long long chosen = std::max(1LL, question.chosen.value_or(1));
    return prices != question.prices.end() && std::ranges::any_of(prices->second, [&](long long price) {
             return price == amount || price * chosen == amount;
           });
  };
  return (question_ && asks(*question_)) || std::ranges::any_of(answered_, asks);
}

bool Ledger::toldSince(long long amount, size_t glance, const std::set<long long>& pressed) const {
  const auto appeared = appearedAt_.find(amount);
  return pressed.contains(amount) || (appeared != appearedAt_.end() && appeared->second > glance);
}

void Ledger::notePieces(const Holdings& now, std::set<long long> visible) {
  // The calls that crossed since the last glance answered this gesture; a stand-in started anew keeps a record of its
  // own.
  const auto& traffic = standin_.traffic();
  std::vector<std::string> calls;
  for (size_t i = trafficGlanced_ <= traffic.size() ? trafficGlanced_ : 0; i < traffic.size(); ++i) {
    if (traffic[i].kind == standin::Exchange::Kind::kCall) calls.push_back(traffic[i].name);
  }
  trafficGlanced_ = traffic.size();
  if (now.loggedIn && glanced_.loggedIn) {
    const auto note = [&](const std::map<std::string, double>& was, const std::map<std::string, double>& is,
                          std::map<std::string, std::vector<Piece>>& pieces) {
      std::set<std::string> keys;
      for (const auto* figures : {&was, &is}) {
        for (const auto& [key, _] : *figures) keys.insert(key);
      }
      for (const std::string& key : keys) {
        const auto before = was.find(key), after = is.find(key);
        const double move = (after == is.end() ? 0 : after->second) - (before == was.end() ? 0 : before->second);
        if (std::llround(move) == 0) continue;
        std::multiset<long long> own;
        for (size_t i = std::min(toldGlanced_, told_.size()); i < told_.size(); ++i) {
          int64_t num = 0;
          if (keyOf(told_[i], num) == key) own.insert(num);
        }
        const auto news = floats_.begin() + static_cast<std::ptrdiff_t>(std::min(floatsGlanced_, floats_.size()));
        const auto released = released_.find(key);
        // What appeared before the mark told the accounts before, but an award held out since.
        const size_t from = std::max(pressedAt_, markedGlance_);
        const size_t since = released == released_.end() ? from : std::min(from, released->second);
        // What stood about a press tells the moves of its own account: a judgement has passed those of a press before.
        const bool pressedSinceTheMark = pressedAt_ > markedGlance_;
        pieces[key].push_back({move,
                               visibleBefore_,
                               pressedSinceTheMark ? pressedFigures_ : std::set<long long>(),
                               pressedSinceTheMark ? pressedAround_ : std::set<long long>(),
                               since,
                               std::move(own),
                               calls,
                               {news, floats_.end()}});
      }
    };
    const auto moves = [](const std::map<std::string, std::vector<Piece>>& pieces) {
      size_t count = 0;
      for (const auto& [_, each] : pieces) count += each.size();
      return count;
    };
    const size_t booked = moves(serverPieces_);
    note(glanced_.server, now.server, serverPieces_);
    // A new move on the server is news as an award told is: the screens of a purchase made again lag anew.
    if (moves(serverPieces_) != booked) newsAt_ = Loop::elapsed();
    note(glanced_.shown, now.shown, shownPieces_);
    judgeOffer(glanced_, now);
    noteQuestion(glanced_, now);
  }
  glanced_ = now;
  visibleBefore_ = std::move(visible);
  toldGlanced_ = told_.size();
  floatsGlanced_ = floats_.size();
}

Ledger::Staging Ledger::beginStaging(bool laysOnServer) const {
  return {holdingsNow(), told_.size(), floats_.size(), laysOnServer, false, marks_};
}

void Ledger::endStaging(const Staging& staging) {
  const Holdings after = holdingsNow();
  if (!marked_.loggedIn || !after.loggedIn || !staging.before.loggedIn) return glance();
  // Where the journey laid nothing on the server, what the server booked is the player's, with what the screens
  // credited of it.
  std::set<std::string> booked;
  if (!staging.laysOnServer) {
    for (const auto* figures : {&staging.before.server, &after.server}) {
      for (const auto& [key, _] : *figures) {
        if (std::llround(movedBetween(staging.before.server, after.server, key)) != 0) booked.insert(key);
      }
    }
  }
  const auto shift = [&](std::map<std::string, double>& marked, const std::map<std::string, double>& before,
                         const std::map<std::string, double>& now) {
    std::set<std::string> keys;
    for (const auto* figures : {&before, &now}) {
      for (const auto& [key, _] : *figures) keys.insert(key);
    }
    for (const std::string& key : keys) {
      const double move = movedBetween(before, now, key);
      if (move != 0 && !booked.contains(key)) marked[key] += move;
    }
  };
  // A step that marked the account afresh, as a `state` does once it has laid its state, holds its moves already.
  if (staging.marks == marks_) {
    shift(marked_.server, staging.before.server, after.server);
    shift(marked_.shown, staging.before.shown, after.shown);
    if (!booked.contains(Player::TYPE_EXP)) marked_.level += after.level - staging.before.level;
  }
  // What a `state` or a push step told is the journey's: a pushed reward. A scripted answer's gift the stand-in booked,
  // and its telling is judged.
  if (!staging.judgesTold) {
    for (size_t i = staging.told; i < told_.size(); ++i) {
      int64_t num = 0;
      if (const std::string key = keyOf(told_[i], num); !key.empty()) staged_.insert(key);
    }
    if (staging.told < told_.size())
      told_.erase(told_.begin() + static_cast<std::ptrdiff_t>(staging.told), told_.end());
    if (staging.floats < floats_.size())
      floats_.erase(floats_.begin() + static_cast<std::ptrdiff_t>(staging.floats), floats_.end());
  }
  // A balance that the step set apart; not one that the server booked, which the screens may credit later on (a fight
  // that plays before its result).
  for (const auto& [key, figure] : after.shown) {
    const auto server = after.server.find(key);
    if (server != after.server.end() && !booked.contains(key) && std::llround(figure) != std::llround(server->second))
      staged_.insert(key);
  }
  // A power or a count laid on the server stays apart from the screens' until they agree again.
  staged_.insert(kStagedFigures);
  if (staging.judgesTold) {
    // A scripted answer is the server's word to the player's own gesture: what it booked is that gesture's move, judged
    // against the offer that he pressed and the question that he said yes to, as any other answer's.
    if (staging.marks == marks_) {
      shift(glanced_.server, staging.before.server, after.server);
      shift(glanced_.shown, staging.before.shown, after.shown);
    }
    return glance();
  }
  glanced_ = after;
  toldGlanced_ = told_.size();
  floatsGlanced_ = floats_.size();
  // What the staged step moved answers the journey, not the offer pressed nor the question answered.
  offer_.reset();
  question_.reset();
}

bool Ledger::screensAhead(const Holdings& now) const {
  // A credit that the server did not book, or a price that it took and the screens have yet to pay: a price is paid as
  // it is granted, though the award that it buys waits for an animation.
  const bool fightUnpaid = fightsPriceLags(now);
  return std::ranges::any_of(now.shown, [&](const auto& entry) {
    const auto server = now.server.find(entry.first);
    return !staged_.contains(entry.first) && server != now.server.end() &&
           std::llround(entry.second) > std::llround(server->second) &&
           !(fightUnpaid && entry.first == Player::TYPE_PHYSICAL);
  });
}

bool Ledger::fightsPriceLags(const Holdings& now) const {
  const std::string key = Player::TYPE_PHYSICAL;
  // The fight's cover stands until its report has come and its fighters enter.
  if (!SystemEventManager::getInstance().isOnStage(GameManager::PK) || !LoadingManager::getInstance().onStage() ||
      staged_.contains(key) || !now.shown.contains(key) || !marked_.shown.contains(key) || !now.server.contains(key))
    return false;
  return std::llround(movedBetween(marked_.shown, now.shown, key)) == 0 &&
         std::llround(now.shown.at(key)) > std::llround(now.server.at(key));
}

std::vector<std::string> Ledger::judgeSettled(const std::function<void()>& waitAMoment) {
  const Duration began = Loop::elapsed();
  for (;;) {
    glance();
    const Holdings now = holdingsNow();
    if (!now.loggedIn || !marked_.loggedIn) break;
    bool behind = false;
    std::vector<std::string> faults = assess(now, behind);
    if (!now.shown.empty() && !staged_.contains(kStagedFigures)) {
      teamPowerDiffers(standin_.currentPlayer(), faults);
      disciplePowerDiffers(standin_.currentPlayer(), faults);
      itemCountDiffers(standin_.currentPlayer(), faults);
    }
    const bool fighting = SystemEventManager::getInstance().isOnStage(GameManager::PK);
    // Screens that show more than the server booked are not waited for: a beat that sets them right excuses nothing.
    if (faults.empty() || screensAhead(now) || Loop::elapsed() - began >= (fighting ? kFightPatience : kPatience))
      break;
    waitAMoment();
  }
  return judge(false);
}

std::vector<std::string> Ledger::judge(bool patient) {
  glance();
  const Holdings now = holdingsNow();
  if (!now.loggedIn || !marked_.loggedIn) {
    mark();
    return {};
  }
  bool behind = false;
  std::vector<std::string> faults = assess(now, behind);
  const bool fighting = SystemEventManager::getInstance().isOnStage(GameManager::PK);
  // The patience runs from the mark, or from the last award told or move booked since: awards that fly in one by one,
  // as ten firecrackers', and plays made one after another, each lagging on the screens, take longer than it in all.
  const Duration since = Loop::elapsed() - std::max(markedAt_, newsAt_);
  const bool waits =
      !faults.empty() && patient && behind && !screensAhead(now) && since < (fighting ? kFightPatience : kPatience);
  if (waits) faults.clear();
  // An offer's faults are told with the account's, once it is judged: a fault of its gesture is kept till then.
  if (!waits) {
    judgeQuestion(true);
    faults.insert(faults.end(), offerFaults_.begin(), offerFaults_.end());
  }
  // The figures that the screens show of power and of counts, of what shows now. A patient judgement tells one that
  // the judgement before found as well: an answer on its way or a count that runs up has come to rest by then.
  std::vector<std::string> shown;
  if (!now.shown.empty()) {
    teamPowerDiffers(standin_.currentPlayer(), shown);
    disciplePowerDiffers(standin_.currentPlayer(), shown);
    itemCountDiffers(standin_.currentPlayer(), shown);
  }
  // Staging set them apart: they are judged again once they agree.
  if (staged_.contains(kStagedFigures)) {
    if (shown.empty()) staged_.erase(kStagedFigures);
    shown.clear();
  }
  for (const std::string& fault : shown) {
    if (!patient || std::ranges::find(shownBefore_, fault) != shownBefore_.end()) faults.push_back(fault);
  }
  shownBefore_ = shown;
  whereOf_.clear();
  for (const std::string& fault : faults) whereOf_[fault] = evidenceOf(fault);
  if (!waits) {
    // The gains told late in this account are told; those that passed untold may be told in the next ones.
    std::vector<LateTelling> carried;
    for (size_t i = 0; i < toldLate_.size(); ++i) {
      if (std::ranges::find(lateTold_, i) == lateTold_.end() && Loop::elapsed() - toldLate_[i].at < kLateTelling)
        carried.push_back(toldLate_[i]);
    }
    carried.insert(carried.end(), passedUntold_.begin(), passedUntold_.end());
    toldLate_ = std::move(carried);
    mark();
  }
  return faults;
}

std::string Ledger::whereOf(const std::string& fault) const {
  const auto found = whereOf_.find(fault);
  return found == whereOf_.end() ? std::string() : found->second;
}

std::string Ledger::evidenceOf(const std::string& fault) const {
  // A fault names its balance or item first, in quotes.
  const size_t open = fault.find('"'), close = open == std::string::npos ? open : fault.find('"', open + 1);
  if (close == std::string::npos) return {};
  const std::string name = fault.substr(open + 1, close - open - 1);
  std::vector<std::string> moved, told;
  for (const auto& [key, pieces] : serverPieces_) {
    if (nameOf(key) != name) continue;
    for (const Piece& piece : pieces) {
      moved.push_back(
          concat(piece.calls.empty() ? std::string("no request") : join(piece.calls, "+"), " ", signed_(piece.move)));
    }
  }
  for (const DropRecord& drop : told_) {
    int64_t num = 0;
    if (const std::string key = keyOf(drop, num); !key.empty() && nameOf(key) == name)
      told.push_back(concat("a pop-up's ", signed_(static_cast<double>(num))));
  }
  const std::string source = sourceText(name);
  for (const std::string& html : floats_) {
    const std::string text = trim(htmlToText(replaceAll(replaceAll(html, "<br/>", " "), "<br>", " ")));
    if (text.find(name) != std::string::npos || (!source.empty() && text.find(source) != std::string::npos))
      told.push_back(concat("a message's \"", text, "\""));
  }
  return concat("the server moved \"", name, "\" by ", moved.empty() ? std::string("nothing") : join(moved, ", "),
                "; told by ", told.empty() ? std::string("nothing") : join(told, ", "));
}

// Experience is kept counted from the first level; it is told as the level and the experience within it, which may be
// the same on both sides where the levels differ.
std::string Ledger::figureOf(const std::string& key, bool shown) const {
  if (key != Player::TYPE_EXP) {
    const Holdings now = holdingsNow();
    return concat(static_cast<long long>((shown ? now.shown : now.server).at(key)));
  }
  const Value info = standin_.currentPlayer().get("user_info");
  const Player& model = Player::getInstance();
  const int level = shown ? model.level : info["level"].toInt();
  const long long exp = static_cast<long long>(shown ? model.exp : info["exp"].toNumber());
  const int otherLevel = shown ? info["level"].toInt() : model.level;
  return level == otherLevel ? concat(exp) : concat(exp, " at level ", level);
}

std::vector<std::string> Ledger::assess(const Holdings& now, bool& behind) {
  // What the pop-ups and award lines told, by key; then what the floating messages told, read from their words. A
  // pop-up or a message that tells a gain of an account before, which nothing told by name then, tells that gain: the
  // inn's box that opens on its present, the wandering's find named as the window closes on the box that showed it.
  std::map<std::string, double> popped;
  std::map<std::string, std::multiset<long long>> poppedEach;
  passedUntold_.clear();
  lateTold_.clear();
  const auto toldOfAnEarlierGain = [&](const std::string& key, long long num) {
    // Unless a gain of its own account is as large: a purchase's pop-up after a gift that its cell told.
    const auto pieces = serverPieces_.find(key);
    const bool ownGain = pieces != serverPieces_.end() && std::ranges::any_of(pieces->second, [&](const Piece& piece) {
                           return std::llround(piece.move) == num;
                         });
    const auto late = std::ranges::find_if(toldLate_, [&](const LateTelling& gain) {
      const size_t at = static_cast<size_t>(&gain - toldLate_.data());
      return !ownGain && gain.key == key && gain.amount == num && std::ranges::find(lateTold_, at) == lateTold_.end();
    });
    if (late == toldLate_.end()) return false;
    lateTold_.push_back(static_cast<size_t>(late - toldLate_.begin()));
    return true;
  };
  for (const DropRecord& drop : told_) {
    int64_t num = 0;
    const std::string key = keyOf(drop, num);
    if (toldOfAnEarlierGain(key, num)) continue;
    if (!key.empty()) {
      popped[key] += static_cast<double>(num);
      poppedEach[key].insert(num);
    }
  }
  std::set<std::string> keys;
  for (const auto& [key, _] : now.server) keys.insert(key);
  for (const auto& [key, _] : marked_.server) keys.insert(key);
  for (const auto& [key, _] : popped) keys.insert(key);
  // Each key by each of its names, the longest name first.
  std::vector<std::pair<std::string, std::string>> longestFirst;
  for (const std::string& key : keys) {
    for (std::string& name : namesOf(key)) {
      if (!name.empty()) longestFirst.emplace_back(key, std::move(name));
    }
  }
  std::ranges::stable_sort(longestFirst, std::greater{}, [](const auto& named) { return named.second.size(); });
  std::map<std::string, double> floated;
  std::map<std::string, std::vector<long long>> floatedEach;
  std::set<std::string> named;
  std::map<std::string, int> namedTimes;  // How many lines named each without its count.
  std::set<long long> floatNumbers;
  // Each figure that a floating message counts and no name stands right before, once for each time it does: a message
  // may tell a gain by its figure alone, as "You claimed 300 gold." does.
  std::multiset<long long> floatFigures;
  // A message that names nothing and counts nothing, as "The compound succeeded!", and each such message's html.
  bool plainNews = false;
  std::set<std::string> plainMessages;
  for (const std::string& html : floats_) {
    const std::string text = htmlToText(replaceAll(replaceAll(html, "<br/>", "\n"), "<br>", "\n"));
    const std::vector<long long> numbers = numbersIn(text);
    for (const long long number : numbers) {
      floatNumbers.insert(std::llabs(number));
      floatFigures.insert(std::llabs(number));
    }
    bool namesAny = false;
    for (const std::string& line : split(text, "\n")) {
      // The longest name that the line holds: "Steamed Bun Basket" before "Steamed Bun".
      // Each name that the line holds, the longest first where one holds another ("Steamed Bun Basket").
      struct Found {
        size_t at;
        std::string key, name;
      };
      std::vector<Found> found;
      for (const auto& [key, name] : longestFirst) {
        for (size_t at = line.find(name); at != std::string::npos; at = line.find(name, at + 1)) {
          const bool within = std::ranges::any_of(found, [&](const Found& other) {
            return other.at <= at && at + name.size() <= other.at + other.name.size();
          });
          if (!within) found.push_back({at, key, name});
        }
      }
      namesAny = namesAny || !found.empty();
      for (const auto& [at, key, name] : found) {
        if (const auto amount = amountOf(line, at, name)) {
          // Told by its name: no other gain's figure.
          if (const auto figure = floatFigures.find(std::llabs(*amount)); figure != floatFigures.end())
            floatFigures.erase(figure);
          if (*amount > 0 && toldOfAnEarlierGain(key, *amount)) continue;
          floated[key] += static_cast<double>(*amount);
          floatedEach[key].push_back(*amount);
        } else {
          named.insert(key);  // Named without its count: "Sold Star Steel for 200 silver".
          ++namedTimes[key];
        }
      }
    }
    if (numbers.empty() && !namesAny && !trim(text).empty()) {
      plainNews = true;
      plainMessages.insert(html);
    }
  }
  // A question said yes to that names an item without its count tells that it goes: "Sell Dragon Pearl for 3600
  // silver?". What it asks of the balances is the question's own judgement.
  for (const std::string& words : askedWords_) {
    for (const auto& [key, name] : longestFirst) {
      const size_t at = words.find(name);
      if (at != std::string::npos && isItem(key) && !amountOf(words, at, name) && named.insert(key).second)
        ++namedTimes[key];
    }
  }

  // A gold cost that the player agreed to once, ticking "do not ask again", is paid unasked: he was told it then.
  std::set<long long> agreed;
  long long agreedInAll = 0;
  for (const long long gold : agreedGold_) {
    agreed.insert(gold);
    agreed.insert(agreedInAll += gold);
  }

  // A price that stood on the screen before the gesture, less what its result shows given back, as a quick play's
  // "Cost 25000" and "Given back: 1500": the screen tells the loss of 23500. The balance's own figures before and
  // after tell nothing of it, though they differ by as much.
  const auto paidLessGivenBack = [&](const std::string& key, long long paid, const std::set<long long>& before) {
    std::set<long long> own;
    for (const Holdings* holdings : {static_cast<const Holdings*>(&marked_), &now}) {
      for (const auto* figures : {&holdings->shown, &holdings->server}) {
        if (const auto figure = figures->find(key); figure != figures->end()) own.insert(std::llround(figure->second));
      }
    }
    return std::ranges::any_of(before, [&](long long price) {
      const long long back = price - paid;
      return back > 0 && !own.contains(price) && !own.contains(back) && shownNumbers_.contains(back);
    });
  };

  std::vector<std::string> faults;
  const bool levelMoved = now.level != marked_.level;
  // The model keeps no more experience than two levels' worth and tells the player so; past that what was told is not
  // judged, but the server must hold the same figure.
  const Player& model = Player::getInstance();
  const auto level = getTb<LevelTb>(model.level);
  const bool expCapped = level && model.level > 0 && model.exp >= 2.0 * level->need_exp;
  const bool fighting = SystemEventManager::getInstance().isOnStage(GameManager::PK);
  const auto countsNow = cellCounts();
  auto counts = countsNow;
  auto heldNow = heldCounts();
  const auto gemCounts = gemTypeCounts();
  for (const auto& [key, seen] : cellsSeen_) counts[key].insert(seen.begin(), seen.end());
  // Whether each gesture that moved an item's stack on the server took from it and brought a message that names and
  // counts nothing, as the news of a use does.
  const auto usedAtTheirMessages = [&](const std::string& key) {
    const auto of = serverPieces_.find(key);
    return of != serverPieces_.end() && std::ranges::all_of(of->second, [&](const Piece& piece) {
             return piece.move < 0 &&
                    std::ranges::any_of(
                        piece.news, [&](const std::string& html) { return plainMessages.contains(html); });
           });
  };
  const std::vector<Sight> sights = visibleObjects();
  const bool awardShows = std::ranges::any_of(
      sights, [](const Sight& sight) { return dynamic_cast<const CAwardShow*>(sight.object) != nullptr; });
  for (const std::string& key : keys) {
    if (staged_.contains(key)) continue;
    const size_t faultsBefore = faults.size();
    const bool judgesMoves = key != Player::TYPE_EXP || !expCapped;
    const bool balance = !isItem(key);
    const double server = movedBetween(marked_.server, now.server, key);
    const bool shownKept = balance && now.shown.contains(key) && marked_.shown.contains(key);
    const double shown = shownKept ? movedBetween(marked_.shown, now.shown, key) : server;
    std::set<long long> told;
    const auto pop = popped.find(key);
    const auto line = floated.find(key);
    if (pop != popped.end()) told.insert(std::llround(pop->second));
    if (line != floated.end()) told.insert(std::llround(line->second));
    if (pop != popped.end() && line != floated.end()) {
      told.insert(std::llround(pop->second + line->second));
      // A pop-up's award that also floats up is told once: what the other lines add to it.
      std::multiset<long long> unrepeated = poppedEach[key];
      double added = 0;
      for (const long long amount : floatedEach[key]) {
        if (const auto same = unrepeated.find(amount); same != unrepeated.end()) {
          unrepeated.erase(same);
        } else {
          added += static_cast<double>(amount);
        }
      }
      told.insert(std::llround(pop->second + added));
    }
    const std::string name = concat("\"", nameOf(key), "\"");
    // A price as the player read it at a gesture that moved the balance: what tells a gain, a figure within what its
    // press went to, out to its dialog or card (the cost beside its button), or the price of a question said yes to.
    // A figure that stood elsewhere on the screen (a balance, a tip, a table, another card) tells none.
    const auto toldAsPrice = [&](long long price, size_t since, const std::set<long long>& pressed,
                                 const std::set<long long>& around) {
      return around.contains(price) || toldSince(price, since, pressed) || askedPrice(key, price);
    };
    const auto toldAtAPress = [&](long long price) {
      return std::ranges::any_of(std::array{&serverPieces_, &shownPieces_}, [&](const auto* pieces) {
        const auto of = pieces->find(key);
        return of != pieces->end() && std::ranges::any_of(of->second, [&](const Piece& piece) {
                 return toldAsPrice(price, piece.glance, piece.pressed, piece.around);
               });
      });
    };
    // What was told less a price that the player read at its gesture, or that a question asked once: a hit that cost
    // gold and dropped some pays the one and gives the other in a single answer.
    const auto toldLessPrice = [&](double move) {
      const long long amount = std::llround(move);
      if (told.contains(amount)) return true;
      if (!balance) return false;
      // A price as large as the gain leaves nothing moved: that is a gain that never came, whose own figure stands in
      // the message that tells it. Nor is an award told a price: one gain told twice is two gains told, not a gain
      // and a price of its own figure.
      const auto toldAsAnAward = [&](long long price) {
        const auto each = poppedEach.find(key);
        const auto lines = floatedEach.find(key);
        return (each != poppedEach.end() && each->second.contains(price)) ||
               (lines != floatedEach.end() && std::ranges::find(lines->second, price) != lines->second.end());
      };
      return std::ranges::any_of(told, [&](long long gain) {
        const long long price = gain - amount;
        return price > 0 && price != gain && !toldAsAnAward(price) &&
               (toldAtAPress(price) || (key == Player::TYPE_GOLD && agreed.contains(price)));
      });
    };
    // A move that the screen told by its amount: a message's figure; a gain, by a figure that came in answer to its
    // gesture or that the row pressed for it showed (a figure that stood elsewhere, as a tip or a table, tells none);
    // a price, as a gain is told, by a figure within what its press went to, the price of the offer pressed times the
    // count that it chose, a price agreed to once, a price less what the result shows given back (a price that stood
    // before that gesture).
    const auto toldByAmount = [&](double move, const std::set<long long>& before, size_t since,
                                  const std::set<long long>& pressed, const std::set<long long>& around) {
      const long long amount = std::llabs(std::llround(move));
      if (amount == 0 || floatNumbers.contains(amount)) return true;
      if (move > 0) return toldSince(amount, since, pressed);
      const auto byOffer = offerPrices_.find(key);
      return toldAsPrice(amount, since, pressed, around) ||
             (byOffer != offerPrices_.end() && byOffer->second.contains(amount)) ||
             (key == Player::TYPE_GOLD && move < 0 && agreed.contains(amount)) ||
             (balance && move < 0 && paidLessGivenBack(key, amount, before));
    };
    // Gains told, with moves beside them that the screen told at their own gestures: the prices of a forging paid
    // between a chapter's fight awards, a bun eaten from its cell, a day's gold that a message counts by its figure
    // ("You claimed 300 gold.") beside the gold of two pop-ups. A gain beside them is one that no award told by its
    // amount, and each figure of a message tells one such gain; so does each line that names an item without its
    // count, as a purchase's "Bought: Willow Leaf Blade.".
    const auto toldBesideOwnGestures = [&](double move) {
      const auto of = serverPieces_.find(key);
      if (of == serverPieces_.end()) return false;
      std::multiset<long long> awards = poppedEach[key];
      awards.insert(floatedEach[key].begin(), floatedEach[key].end());
      std::multiset<long long> figures = floatFigures;
      int byName = balance ? 0 : namedTimes[key];
      double lost = 0, gained = 0;
      std::vector<double> losses;
      // The awards go first to the gains that a pop-up told at their own gesture, then to those that nothing else
      // could tell, and only then to those that their row showed before the tap: a row's award claimed between two
      // pop-ups' leaves no later pop-up's award untold.
      std::vector<const Piece*> gains, untoldLosses;
      // A loss of an event's chips that nothing else tells is told by the figure of what the bag holds that showed
      // what was left after it, as a free shake of the New Year flag, which takes the chips beside a ranking prize of
      // them that a pop-up told.
      std::set<const Piece*> countedLeft;
      std::set<long long> held = heldNow[key];
      if (const auto seen = heldSeen_.find(key); seen != heldSeen_.end())
        held.insert(seen->second.begin(), seen->second.end());
      const auto markedStack = marked_.server.find(key);
      double stack = markedStack == marked_.server.end() ? 0 : markedStack->second;
      for (const Piece& piece : of->second) {
        stack += piece.move;
        if (!balance && held.contains(std::llround(stack))) countedLeft.insert(&piece);
        if (std::llround(piece.move) >= 0) {
          gains.push_back(&piece);
        } else if (toldByAmount(piece.move, piece.before, piece.glance, piece.pressed, piece.around)) {
          lost += piece.move;
          losses.push_back(piece.move);
        } else {
          untoldLosses.push_back(&piece);
        }
      }
      const auto takeAward = [&](long long amount) {
        const auto award = awards.find(amount);
        if (award == awards.end()) return false;
        awards.erase(award);
        return true;
      };
      const auto untaken = [&](const std::function<bool(const Piece&, long long)>& takes) {
        std::erase_if(gains, [&](const Piece* piece) { return takes(*piece, std::llround(piece->move)); });
      };
      untaken(
          [&](const Piece& piece, long long amount) { return piece.ownAwards.contains(amount) && takeAward(amount); });
      untaken([&](const Piece& piece, long long amount) {
        return !toldSince(amount, piece.glance, piece.pressed) && takeAward(amount);
      });
      // A gesture that paid a price and found a gain in one answer moved by their difference, as a wandering's box
      // that costs 500 and holds 3000: an award told at it less a price told at it as well, by its own message or
      // where its press went. The award is then spent on it and the price is one more loss told. This comes before a
      // figure that some message counts: a later box's "You spent 2000 silver." tells no gain of 2000.
      const auto awardLessOwnPrice = [&](const Piece& piece) {
        const long long amount = std::llround(piece.move);
        std::set<long long> news;
        for (const std::string& html : piece.news) {
          for (const long long number : numbersIn(htmlToText(html))) news.insert(std::llabs(number));
        }
        for (const long long award : awards) {
          const long long price = award - amount;
          if (price <= 0 || !(piece.ownAwards.contains(award) || news.contains(award)) ||
              !(news.contains(price) || toldAsPrice(price, piece.glance, piece.pressed, piece.around)))
            continue;
          takeAward(award);
          lost -= static_cast<double>(price);
          return true;
        }
        return false;
      };
      for (const Piece* piece : gains) {
        const long long amount = std::llround(piece->move);
        if (takeAward(amount) || awardLessOwnPrice(*piece)) continue;
        if (const auto figure = figures.find(amount); figure != figures.end()) {
          figures.erase(figure);
          gained += piece->move;
        } else if (toldSince(amount, piece->glance, piece->pressed)) {
          gained += piece->move;  // Told by the row pressed for it, as a chapter's award beside its button.
        } else if (byName > 0) {
          --byName;
          gained += piece->move;
        }
      }
      std::vector<const Piece*> stillUntold;
      for (const Piece* piece : untoldLosses) {
        if (!awardLessOwnPrice(*piece)) stillUntold.push_back(piece);
      }
      const auto toldWith = [&] {
        if ((lost < 0 && toldLessPrice(move - lost)) || (gained > 0 && toldLessPrice(move - lost - gained)))
          return true;
        // The gain may have come in one answer with a price, as a great hammer that pays its hits and opens a chest
        // of gold: that piece reads as the price less what came back, but the gain is in it, not beside it.
        return std::ranges::any_of(losses, [&](double own) { return toldLessPrice(move - (lost - own) - gained); });
      };
      if (toldWith()) return true;
      bool counted = false;
      for (const Piece* piece : stillUntold) {
        if (!countedLeft.contains(piece)) continue;
        counted = true;
        lost += piece->move;
        losses.push_back(piece->move);
      }
      return counted && toldWith();
    };
    if (judgesMoves && !told.empty()) {
      if (!toldLessPrice(server) && !toldBesideOwnGestures(server))
        faults.push_back(concat("told-not-given: the player was told ", name, " ", listed(told),
                                balance ? ", the server's balance moved by " : ", the bag moved by ", signed_(server)));
      if (shownKept && !toldLessPrice(shown) && std::llround(shown) != std::llround(server))
        faults.push_back(concat("told-not-given: the player was told ", name, " ", listed(told),
                                ", the screens' figure moved by ", signed_(shown)));
    } else if (judgesMoves) {
      for (const auto& [move, pieces] :
           {std::pair{server, &serverPieces_}, std::pair{shown, shownKept ? &shownPieces_ : &serverPieces_}}) {
        // An item named without its count is told by name ("Sold Star Steel for 200 silver"); a balance named so is
        // not: "You found Silver pouch." says nothing of how much silver came.
        // A price that stood before the gesture, at the mark or at the gesture's own press: a play again whose result
        // and price came up after a judgement made while the last play ran.
        // A gain in all, by what came from its first gesture on or the rows pressed for it. The screens may credit it
        // a gesture after the server booked it, as a pop-up closes: its telling is that of the gesture that booked it.
        std::set<long long> before = numbersBefore_, pressed, around;
        size_t since = std::numeric_limits<size_t>::max();
        for (const auto* each : {pieces, &serverPieces_}) {
          const auto of = each->find(key);
          if (of == each->end()) continue;
          for (const Piece& piece : of->second) {
            if (each == pieces) before.insert(piece.before.begin(), piece.before.end());
            pressed.insert(piece.pressed.begin(), piece.pressed.end());
            around.insert(piece.around.begin(), piece.around.end());
            since = std::min(since, piece.glance);
          }
        }
        if (toldByAmount(move, before, since, pressed, around) || (!balance && named.contains(key))) continue;
        // A run of gestures that moved it, each by an amount that the screen told: two purchases at the prices that
        // their buttons showed, whose sum no screen shows. A piece that nothing told leaves the whole untold.
        if (const auto of = pieces->find(key); of != pieces->end() && of->second.size() > 1) {
          double sum = 0;
          for (const Piece& piece : of->second) sum += piece.move;
          if (std::llround(sum) == std::llround(move) && std::ranges::all_of(of->second, [&](const Piece& piece) {
                return toldByAmount(piece.move, piece.before, piece.glance, piece.pressed, piece.around);
              }))
            continue;
        }
        // Action points show as their figure, value over maximum, where they are spent, and a fight's cost is the
        // fight's: the new figure, or the fight, tells it.
        if (key == Player::TYPE_PHYSICAL &&
            (shownFigures_.contains(std::llround(now.server.at(key))) || (fighting && move < 0)))
          continue;
        if (const auto* kept = keptBalance(key); kept && (kept->telling == KeptBalance::kCountOnly ||
                                                          (kept->telling == KeptBalance::kByFigure &&
                                                           shownFigures_.contains(std::llround(now.server.at(key))))))
          continue;
        if (isItem(key) && !StoneDataManger::keyOfStone(itemOf(key)).empty() &&
            shownFigures_.contains(std::llround(now.server.at(key))))
          continue;
        // Items lost from a cell that then shows what is left, as gems that a failed compound used up: the cell's
        // count tells the loss, with the message that says they are lost. So does it tell items made, as the gems
        // that a compound made and flew into their cell, with a message that says it succeeded.
        if (!balance && server == move) {
          const auto cell = counts.find(key);
          const auto left = now.server.find(key);
          const bool counted =
              cell != counts.end() && cell->second.contains(left == now.server.end() ? 0 : std::llround(left->second));
          if (counted && (move < 0 || plainNews)) continue;
          // The last of a stack used, as a rename card: its cell, which counted all that the use took, is gone from
          // the page, and at each gesture that used it a message of that use says it was used ("You have a new
          // name.").
          if (const auto seen = cellsSeen_.find(key);
              move < 0 && (left == now.server.end() || std::llround(left->second) == 0) && !countsNow.contains(key) &&
              seen != cellsSeen_.end() && seen->second.contains(std::llround(-move)) && usedAtTheirMessages(key))
            continue;
          // A gem taken out of its piece ("The gem is back in your bag.") is counted by its type's cell on the inlay's
          // strip, whose total then is the server's, where the gem's own cell is on no page that shows.
          if (const auto type = gemTypeTotal(key, now.server); !counted && plainNews && type) {
            const auto shown = gemCounts.find(type->first);
            if (shown != gemCounts.end() && shown->second.contains(type->second)) continue;
          }
          // The compound counts its gems in their cell as its success plays, and says that it succeeded after.
          if (counted) behind = true;
        }
        // A level gained turns experience into the level's figures, which the level-up banner shows.
        if (key == Player::TYPE_EXP && levelMoved) continue;
        // A reward pop-up that shows may be followed, once it has closed, by another that tells the rest of one
        // answer's award, as a sign-in's cumulative award after the day's.
        if (move > 0 && awardShows) behind = true;
        // A fight tells its award with its result, as it ends, where the server booked it as the fight began: a
        // balance that no figure on the fight's screen shows (the pagoda's tokens) lags nowhere meanwhile. Once the
        // fight has left, a gain that its result did not tell is found.
        if (move > 0 && fighting) behind = true;
        // So does an award that an animation tells once it has played, a few seconds after its answer: a friend's box
        // at the inn that opens on its gift. A gain that nothing told by then is found.
        if (move > 0 && Loop::elapsed() - newsAt_ < kAnimatedAwardPatience) behind = true;
        faults.push_back(concat("given-untold: ", name, " moved by ", signed_(move),
                                move == server ? " on the server" : " on the screens",
                                " with nothing on the screen that says so"));
        break;
      }
    }
    // A gain that passes with nothing that tells it by name may be told by a pop-up or a message that comes after.
    if (told.empty() && judgesMoves && server > 0 && faults.size() == faultsBefore) {
      if (const auto of = serverPieces_.find(key); of != serverPieces_.end()) {
        for (const Piece& piece : of->second) {
          if (std::llround(piece.move) > 0) passedUntold_.push_back({key, std::llround(piece.move), Loop::elapsed()});
        }
      }
    }
    if (shownKept) {
      const double onScreens = now.shown.at(key), onServer = now.server.at(key);
      if (std::llround(onScreens) != std::llround(onServer))
        faults.push_back(concat("figures-differ: the screens show ", name, " at ", figureOf(key, true),
                                " where the server holds ", figureOf(key, false)));
    }
  }
  if (std::getenv("VELMORA_LEDGER_TRACE")) {
    for (const auto& [key, figure] : now.server) {
      const double was = marked_.server.contains(key) ? marked_.server.at(key) : 0;
      if (figure != was || (now.shown.contains(key) && now.shown.at(key) != figure))
        std::fprintf(stderr, "ledger-trace\t%s\tserver %+.0f\tscreens %.0f/%.0f\t%zu told %zu floated\n", key.c_str(),
                     figure - was, now.shown.contains(key) ? now.shown.at(key) : 0, figure, told_.size(),
                     floats_.size());
    }
  }
  // The screens have yet to book what the server has: an animation holds it back. Screens ahead of the server are not
  // behind: they showed more than it booked, and a refresh that puts them right later excuses nothing.
  for (const auto& [key, figure] : now.shown)
    behind = behind || (!staged_.contains(key) && std::llround(figure) < std::llround(now.server.at(key)));
  // So are they while a fight's action points wait for its report.
  behind = behind || fightsPriceLags(now);
  // So have the item cells that show a count other than the server's, as a compound's gems while they fly, and those
  // that still count a stack that the server has used up since the mark, as the compound that took the last of it.
  for (const auto& [key, shownCounts] : cellCounts()) {
    const auto held = now.server.find(key);
    const bool usedUp = held == now.server.end() && marked_.server.contains(key);
    const double count = held != now.server.end() ? held->second : 0;
    behind = behind || ((held != now.server.end() || usedUp) && !shownCounts.contains(std::llround(count)));
  }
  return faults;
}

}  // namespace drive
