// The sample's art, as its lists describe it.
#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>

#include "model/drop/RGetDropItem.h"
#include "platform/data/Amf3.h"
#include "platform/data/Database.h"
#include "platform/data/Strings.h"
#include "platform/data/Zlib.h"
#include "platform/io/Files.h"
#include "support/Paths.h"
#include "support/SampleWorldTest.h"
#include "ui/sheet/SheetDescription.h"

namespace {

// A Chinese character, read by the code points of a line.
bool isHan(char32_t c) { return (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3400 && c <= 0x4DBF); }

// A file of the installed sample, as the asset store keys it: its path under the assets folder, a picture without its
// ending.
std::string installedAsset(const std::string& path) {
  const std::string folder = buildFolder() + "/content/installed/assets/";
  const auto list = Files::read(folder + "index.list");
  if (!list) return "";
  const auto index = Amf3::decode(*Zlib::uncompress(*list));
  if (!index) return "";
  for (const Value& entry : *index) {
    if (entry["u"].toString() != "assets/" + path) continue;
    const auto pack = Files::read(folder + entry["n"].toString());
    return pack ? toText(*pack).substr(entry["s"].toInt(), entry["e"].toInt()) : "";
  }
  return "";
}

// A region of a sheet of the installed sample.
QImage sheetPicture(const std::string& sheet, const std::string& region) {
  const SheetDescription description = SheetDescription::parse(installedAsset("images/" + sheet + ".xml"));
  const auto found = description.regions.find(region);
  if (found == description.regions.end()) return {};
  const Rect& area = found->second.area;
  return QImage::fromData(QByteArray::fromStdString(installedAsset("images/" + sheet)))
      .copy(int(area.x), int(area.y), int(area.width), int(area.height));
}

// The marks that the sample's icons, bare symbols and medals carry, by picture, as the content tool lists them: "?"
// where chance picks one.
std::map<std::string, std::string> listedMarks(const std::string& filter) {
  QProcess tool;
  tool.start(QString::fromStdString(buildFolder() + "/bin/velmora-content"),
             {QString::fromStdString(sourceFolder() + "/sample"), "--marks", QString::fromStdString(filter)});
  std::map<std::string, std::string> marks;
  if (!tool.waitForFinished(60'000) || tool.exitCode() != 0) {
    ADD_FAILURE() << "the marks are not listed: " << tool.readAllStandardError().toStdString();
    return marks;
  }
  for (const std::string& line : split(tool.readAllStandardOutput().toStdString(), "\n")) {
    const size_t blank = line.rfind(' ');
    if (blank != std::string::npos) marks[line.substr(0, blank)] = line.substr(blank + 1);
  }
  return marks;
}

class SampleGoods : public SampleWorldTest {};

}  // namespace

// The sample serves every language area with English texts, so the marks that its pictures carry (a symbol, a digit
// strip's extra cells, the caption of a label, seal or tab) are pictures that any reader takes in: a single Chinese
// character on the tokens, the souls, a skill's tier or the battle's chi bars told an English player nothing. Region
// names may keep the feature's own words.
TEST(SampleArt, PicturesCarryNoWrittenMarkThatOnlyAChineseReaderReads) {
  const std::regex marks(R"((symbol=\S+)|(digits "[^"]*")|(\d+x\d+\s+(?:[a-z]+\s+)?"[^"]*"))");
  int checked = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(sourceFolder() + "/sample")) {
    const std::filesystem::path& path = entry.path();
    const bool isArtList = path.filename() == "art.txt" || path.parent_path().filename() == "art";
    if (!entry.is_regular_file() || !isArtList || path.extension() != ".txt") continue;
    std::ifstream file(path);
    std::string line;
    for (int number = 1; std::getline(file, line); ++number) {
      for (std::sregex_iterator it(line.begin(), line.end(), marks), end; it != end; ++it) {
        ++checked;
        for (const char32_t c : toCodePoints(it->str())) {
          EXPECT_FALSE(isHan(c)) << path.lexically_relative(sourceFolder()).string() << ":" << number << ": "
                                 << it->str();
        }
      }
    }
  }
  EXPECT_GT(checked, 1000) << "the lists were read";
}

// The painters draw some marks of their own into the pictures of every area: the emblems on the city's flags, a logo's
// seal. A Chinese character there, as a single mark over a building, tells an English player nothing.
TEST(SampleArt, PaintersDrawNoWrittenMarkThatOnlyAChineseReaderReads) {
  const std::regex literal(R"("(?:[^"\\]|\\.)*")");
  int files = 0;
  for (const char* folder : {"painters", "paint"}) {
    for (const auto& entry : std::filesystem::directory_iterator(sourceFolder() + "/tools/content/" + folder)) {
      ++files;
      std::ifstream file(entry.path());
      std::string line;
      for (int number = 1; std::getline(file, line); ++number) {
        const std::string code = line.substr(0, line.find("//"));
        for (std::sregex_iterator it(code.begin(), code.end(), literal), end; it != end; ++it) {
          for (const char32_t c : toCodePoints(it->str())) {
            EXPECT_FALSE(isHan(c)) << entry.path().filename().string() << ":" << number << ": " << it->str();
          }
        }
      }
    }
  }
  EXPECT_GT(files, 20) << "the painters were read";
}

// A good is told by its picture's mark beside its count, in the bag, a price or an award, and goods of one kind may
// share it (the swords, a gem's levels, a soul's grades, a shard with its piece's picture, one good in two tables or
// counts). A good of another kind under the same mark reads as that good: the Rename Card and the pagoda's tokens wore
// the arena tokens' tally, and the Travel Journal, pictured by chance, the daily tasks' token. A row without a type has
// no kind to tell.
TEST_F(SampleGoods, WearOneMarkForEachKind) {
  const auto marks = listedMarks("icon/equipments/");
  ASSERT_FALSE(marks.empty());

  struct Good {
    std::string name, kind, picture;
    std::string says;  // Its description: a bun that restores action points, an ingot worth gold, is their lump.
  };
  std::vector<Good> goods;
  const auto tables = Database::open(buildFolder() + "/content/installed/assets/data.sqlite");
  ASSERT_TRUE(tables) << tables.error();
  const auto items =
      (*tables).query("SELECT id, name, icon_id, type, description FROM t_system_matter WHERE type <> 0");
  const auto balances = (*tables).query("SELECT name, icon_id FROM t_system_other_resource");
  ASSERT_TRUE(items && balances);
  // One good under its grade, its level or its count: "Blue Life Soul" and "Orange Life Soul", "Beast Pills".
  const auto good = [](const std::string& name) {
    return std::regex_replace(toLower(name), std::regex(R"(^(blue|purple|orange|green|red|gold) | \d+$|s$)"), "");
  };
  std::map<std::string, std::string>
      owners;  // The kind of the item whose own picture it is, as a shard shows its piece's.
  for (const Value& row : *items) {
    if (row["id"].toString() == row["icon_id"].toString())
      owners[row["icon_id"].toString()] = concat("type ", row["type"].toInt());
  }
  for (const Value& row : *items) {
    const auto owner = owners.find(row["icon_id"].toString());
    goods.push_back({row["name"].toString(),
                     owner != owners.end() ? owner->second : concat("type ", row["type"].toInt()),
                     row["icon_id"].toString(), toLower(row["description"].toString())});
  }
  for (const Value& row : *balances) {
    goods.push_back({row["name"].toString(), good(row["name"].toString()), row["icon_id"].toString()});
  }
  const std::string folder = "assets/images/icon/equipments/";
  for (int id = 1; id < 100; ++id) {  // The player's own, named as an award names them: "Silver x1", "Wood 1".
    const auto resource = RGetDropItem::getDropItem(DropRecord(DropRecord::kUser, id, 1));
    if (!resource || !resource->icon.starts_with(folder)) continue;
    const std::string name = std::regex_replace(resource->text, std::regex(" x?1$"), "");
    goods.push_back(
        {name, good(name), resource->icon.substr(folder.size(), resource->icon.rfind('.') - folder.size())});
  }
  const auto oneGood = [&](const Good& a, const Good& b) {
    return a.kind == b.kind || good(a.name) == good(b.name) || a.says.find(good(b.name)) != std::string::npos ||
           b.says.find(good(a.name)) != std::string::npos;
  };

  std::map<std::string, std::vector<const Good*>> wearers;  // By mark.
  for (const Good& each : goods) {
    const std::string picture = folder + each.picture;
    const auto mark = marks.find(picture);
    ASSERT_NE(mark, marks.end()) << each.name << ": no picture listed as " << picture;
    if (mark->second == "?") {
      ADD_FAILURE() << each.name << " is pictured by chance";
      continue;
    }
    for (const Good* other : wearers[mark->second]) {
      if (oneGood(*other, each)) continue;
      ADD_FAILURE() << each.name << " (" << each.kind << ") wears the mark " << mark->second << " of " << other->name
                    << " (" << other->kind << ")";
      break;
    }
    wearers[mark->second].push_back(&each);
  }
  EXPECT_GT(goods.size(), 200u) << "the tables were read";
}

// The sea trade's goods each wear a mark of their own, by what they are: pictured by chance or by a word that begins
// another's, the city market drew a porcelain bowl as a bow and the salt and a bronze mirror as bells.
TEST(SampleArt, TheSeaTradesGoodsWearMarksOfTheirOwn) {
  const auto marks = listedMarks("icon/goods/");
  ASSERT_GE(marks.size(), 16u);
  std::map<std::string, std::string> wearers;
  for (const auto& [picture, mark] : marks) {
    EXPECT_NE(mark, "?") << picture << " is pictured by chance";
    EXPECT_NE(mark, "🏹") << picture;
    const auto [worn, fresh] = wearers.emplace(mark, picture);
    EXPECT_TRUE(fresh || mark == "?") << picture << " wears the mark " << mark << " of " << worn->second;
  }
}

// The pagoda's scrolls and tokens show as counts in the pagoda and as the store's prices, and as their own pictures in
// an award and the bag: counted under a scroll and a red envelope (the Secret Orders' mark), they were awarded under
// other marks, and the tokens' count read as Secret Orders.
TEST(SampleArt, ThePagodaBalancesWearOneMarkOnTheirCountsAndTheirAwards) {
  const auto marks = listedMarks("");
  const auto markOf = [&](const std::string& picture) {
    const auto found = marks.find("assets/images/" + picture);
    return found == marks.end() ? "none listed for " + picture : found->second;
  };
  for (const auto& [count, award] :
       {std::pair("img/mijuan0", "icon/equipments/800360"), std::pair("img/miling0", "icon/equipments/800370")}) {
    EXPECT_EQ(markOf(count), markOf(award)) << count;
  }
  EXPECT_NE(markOf("img/miling0"), markOf("img/icon_miling_img")) << "apart from the Secret Orders";
}

// A fighter is drawn with his row's battle figure and head, which the art list paints once for each name, with the sex
// of the first row that names it: rows that share a figure or a head are of one sex, or a woman fights as a man.
TEST(SampleArt, FightersWhoShareAFigureOrAHeadShareTheirSex) {
  const auto tables = Database::open(buildFolder() + "/content/installed/assets/data.sqlite");
  ASSERT_TRUE(tables) << tables.error();
  const auto rows = (*tables).query("SELECT name, action_name, icon_id, sex, type FROM t_system_npc");
  ASSERT_TRUE(rows) << rows.error();
  constexpr int kPlayersFigure = 1;                          // Such a row is drawn as the icon its player chose.
  std::map<std::string, std::pair<int, std::string>> drawn;  // A figure's or head's sex, and whose row gave it.
  for (const Value& row : *rows) {
    const int sex = row["sex"].toInt();
    const std::string name = row["name"].toString();
    for (const auto& [kind, column] : {std::pair("figure", "action_name"), std::pair("head", "icon_id")}) {
      if (std::string_view(kind) == "figure" && row["type"].toInt() == kPlayersFigure) continue;
      const std::string key = concat(kind, " ", row[column].toString());
      const auto [first, fresh] = drawn.try_emplace(key, sex, name);
      EXPECT_EQ(first->second.first, sex) << key << ": " << name << " drawn as " << first->second.second;
    }
  }
  EXPECT_GT(drawn.size(), 60u) << "the table was read";
}

// The arena's tokens show as a count beside the gold, in the award pop-up and on the token shop's prices: a price under
// another mark than the count's reads as a second currency, and Buy's "Not enough arena tokens." then names one that
// the player cannot find on the screen.
TEST(SampleArt, TheArenaTokensWearOneMarkOnTheirCountAndTheirPrices) {
  const auto symbolOf = [](const std::string& folder, const std::regex& region) {
    std::ifstream file(sourceFolder() + "/sample/" + folder + "/art.txt");
    const std::regex symbol(R"(symbol=(\S+))");
    std::smatch found;
    for (std::string line; std::getline(file, line);) {
      if (std::regex_search(line, region) && std::regex_search(line, found, symbol)) return found[1].str();
    }
    return std::string();
  };
  const std::string count = symbolOf("ui", std::regex(R"(^img/token_\{[^}]*\bgold\b)"));
  ASSERT_FALSE(count.empty()) << "the token display's picture is listed";
  EXPECT_EQ(symbolOf("arena", std::regex(R"(^\s*else/icon_token_small\s)")), count);
}

// The arena's award panel is the tips box stretched as nine slices, its chosen row framed by a frame nine-sliced at
// 10 px. The band between two corners is stretched: drawn otherwise than alike along its length, its marks smear into
// blocks. The panel holds its list and its Claim button: its body hides what lies behind, or the arena's figures show
// through the rows' words.
TEST(SampleArt, TheAwardPanelsBoxesStretchCleanlyAndHideWhatLiesBehind) {
  struct Box {
    const char* sheet;
    const char* region;
    int corner;  // The slices' width at the corners, as the panel cuts them.
    bool holdsWords;
  };
  for (const Box& box : {Box{"ui/main/ToolsBottomButtonPanel", "img_tips", 35, true},
                         Box{"ui/arenaUI/arenaUI", "box_tips/scale9", 10, false}}) {
    SCOPED_TRACE(box.region);
    const QImage picture = sheetPicture(box.sheet, box.region).convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(picture.isNull()) << "the sheet holds it";
    const auto alike = [](QRgb a, QRgb b) {
      return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b)) +
                 std::abs(qAlpha(a) - qAlpha(b)) <=
             24;
    };
    int unlike = 0;
    for (int y = 0; y < picture.height(); ++y) {
      for (int x = box.corner; x < picture.width() - box.corner; ++x) {
        const bool edgeRow = y < box.corner || y >= picture.height() - box.corner;
        if (edgeRow && !alike(picture.pixel(x, y), picture.pixel(box.corner, y))) ++unlike;
      }
    }
    for (int x = 0; x < picture.width(); ++x) {
      for (int y = box.corner; y < picture.height() - box.corner; ++y) {
        const bool edgeColumn = x < box.corner || x >= picture.width() - box.corner;
        if (edgeColumn && !alike(picture.pixel(x, y), picture.pixel(x, box.corner))) ++unlike;
      }
    }
    EXPECT_EQ(unlike, 0) << "pixels of the stretched bands that differ along them";
    if (box.holdsWords) EXPECT_EQ(qAlpha(picture.pixel(picture.width() / 2, picture.height() / 2)), 255);
  }
}

namespace {

// One thing the player tells by its picture's mark, under all the picture files that show it.
struct Told {
  std::string name;
  std::vector<std::string> pictures;  // Under the images folder.
  bool isGood = true;                 // Else a feature's button or a privilege.
};

// What keeps two things apart by their marks: each wears one mark under all its pictures, and no other thing wears it;
// no good of the item icons wears the mark of a button or a privilege. Every privilege is a thing of its own.
std::vector<std::string> marksThatMislead(const std::map<std::string, std::string>& marks, std::vector<Told> things) {
  const std::string folder = "assets/images/";
  for (const auto& [picture, mark] : marks) {
    if (picture.starts_with(folder + "icon/tequan/big/"))
      things.push_back({picture, {picture.substr(folder.size())}, false});
  }
  std::vector<std::string> faults;
  std::map<std::string, std::string> wearers;   // By mark.
  std::map<std::string, std::string> features;  // The marks of the buttons and privileges, by mark.
  std::set<std::string> told;
  for (const Told& thing : things) {
    std::set<std::string> worn;
    for (const std::string& picture : thing.pictures) {
      told.insert(folder + picture);
      const auto found = marks.find(folder + picture);
      if (found == marks.end()) {
        faults.push_back(thing.name + ": no picture listed as " + picture);
      } else if (found->second == "?") {
        faults.push_back(thing.name + ": " + picture + " is pictured by chance");
      } else {
        worn.insert(found->second);
      }
    }
    if (worn.size() > 1) faults.push_back(thing.name + " wears " + concat(worn.size()) + " marks");
    for (const std::string& mark : worn) {
      const auto [first, fresh] = wearers.try_emplace(mark, thing.name);
      if (!fresh) faults.push_back(thing.name + " wears the mark " + mark + " of " + first->second);
      if (!thing.isGood) features.emplace(mark, thing.name);
    }
  }
  for (const auto& [picture, mark] : marks) {
    const auto feature = features.find(mark);
    if (picture.starts_with(folder + "icon/equipments/") && !told.contains(picture) && feature != features.end())
      faults.push_back(picture + " wears the mark " + mark + " of " + feature->second);
  }
  return faults;
}

}  // namespace

// A good or currency is told by one look wherever it shows, in an award, beside a count and on a price, and a feature's
// button or a privilege by a look of its own: silver was an ingot in awards and a coin in the bag, and the ingot was
// also the Pawn button; insight was a handshake in awards, a yellow smudge beside a count and a book in the
// pawn shop, the handshake also a privilege, the master exchanges and the inn's befriending; martial spirit wore the
// burn's fire; the market, the inn's plaque, the soul shop and the recruit hall one lantern; the arena tokens, the Pawn
// Token and the tickets one tally; Swift Travel and Swift Exchange one whirlwind.
TEST(SampleArt, GoodsButtonsAndPrivilegesWearMarksApart) {
  const std::vector<Told> fixture{{"Silver", {"icon/equipments/a1", "img/icon_silver_small"}},
                                  {"Pawn", {"ui/main/ToolsBottomButtonPanel/btn_dangpu_2"}, false}};
  const auto faults = marksThatMislead({{"assets/images/icon/equipments/a1", "💰"},
                                        {"assets/images/img/icon_silver_small", "🪙"},
                                        {"assets/images/ui/main/ToolsBottomButtonPanel/btn_dangpu_2", "🧮"},
                                        {"assets/images/icon/equipments/52006", "🧮"},
                                        {"assets/images/icon/tequan/big/1001", "🌪"},
                                        {"assets/images/icon/tequan/big/1010", "🌪"}},
                                       fixture);
  EXPECT_EQ(faults, (std::vector<std::string>{"Silver wears 2 marks",
                                              "assets/images/icon/tequan/big/1010 wears the mark 🌪 of "
                                              "assets/images/icon/tequan/big/1001",
                                              "assets/images/icon/equipments/52006 wears the mark 🧮 of Pawn"}))
      << "the fixture's clashes are found";

  const std::vector<Told> things{
      {"Silver",
       {"icon/equipments/a1", "img/icon_silver_small", "img/icon_silver_img", "ui/moneyShop/1/silver",
        "ui/allianceInfo/1/shop/icon_silver_small", "ui/nowRecruit/1/recruit/icon_silver_small",
        "ui/cangjinggeAndmingren/1/else/icon_silver_small", "ui/fwqWar/bet/icon_silver", "ui/newHotel/shop/shop_silver",
        "ui/gonglue/gonglue/btns/btn_2_1"}},
      {"Gold",
       {"icon/equipments/a99", "img/icon_gold_small", "img/icon_gold_img", "ui/buy/1/else/icon_gold_small",
        "ui/buy/1/gold/1", "ui/gonglue/gonglue/btns/btn_9_1"}},
      {"Insight",
       {"icon/equipments/a12", "icon/equipments/a3", "img/icon_social_img", "ui/hospital/1/icon_social_img"}},
      {"Fame", {"icon/equipments/a14"}},
      {"Martial spirit", {"icon/equipments/a11", "img/icon_wuhun_img", "ui/gonglue/gonglue/btns/btn_7_1"}},
      {"A burn", {"img/img_skill_effect_3", "battle/ui/1/buff/5"}},
      {"Arena tokens", {"img/token_gold", "ui/arenaUI/shop/else/icon_token_small", "icon/equipments/840001"}},
      {"Convoy tokens", {"img/convoy_token_blue", "img/convoy_token_purple"}},
      {"Trade tickets", {"img/icon_sp", "ui/voyage/common/sp", "ui/voyage/drunkery/sp", "ui/voyage/exchange/sp"}},
      {"Wheel tickets", {"ui/luckywheel/1/wheel/jiangquan"}},
      {"Pagoda tokens", {"img/miling0", "icon/equipments/800370", "ui/Pagoda/mainUI/icon_lp"}},
      {"Pawn", {"ui/main/ToolsBottomButtonPanel/btn_dangpu_1", "icon/module/6"}, false},
      {"Market", {"ui/main/main/market_1"}, false},
      {"Plaque", {"ui/newHotel/1/btn_bian1"}, false},
      {"Soul Shop", {"ui/nowRecruit/1/btn_exchange1"}, false},
      {"Recruit", {"ui/main/ToolsBottomButtonPanel/btn_qyh_1", "icon/module/4", "icon/gonglue/recruit.jpg"}, false},
      {"Tickets", {"ui/main/main/bgn_ScratchAndWinTickets1"}, false},
      {"Master exchanges", {"icon/module/17"}, false},
      {"Befriending a guest", {"ui/newHotel/1/btn_friend_1"}, false},
      {"A branch quest's reward pouch", {"ui/branch/1/images/p1"}, false},
  };
  const auto marks = listedMarks("");
  EXPECT_GT(std::count_if(marks.begin(), marks.end(),
                          [](const auto& entry) { return entry.first.find("/tequan/big/") != std::string::npos; }),
            15)
      << "the privileges are listed";
  for (const std::string& fault : marksThatMislead(marks, things)) ADD_FAILURE() << fault;
}
