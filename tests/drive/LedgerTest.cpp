// The ledger must be able to fail: what a pop-up or a floating message tells the player he receives or pays is what his
// balances and his bag then hold.
#include "drive/Ledger.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "core/GameManager.h"
#include "drive/Journey.h"
#include "drive/Screen.h"
#include "model/UserDataManager.h"
#include "model/Wallet.h"
#include "model/disciple/InfoDiziNpc.h"
#include "model/item/InfoSundry.h"
#include "model/rtools/Lookups.h"
#include "model/tb/TbResourceManager.h"
#include "model/tb/item/MatterTb.h"
#include "model/tb/player/LevelTb.h"
#include "platform/data/Amf0.h"
#include "platform/data/Strings.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Stage.h"
#include "platform/io/Files.h"
#include "platform/io/Http.h"
#include "standin/Player.h"
#include "support/DriveRun.h"
#include "support/Paths.h"
#include "ui/alert/AlertNoTipsManager.h"
#include "ui/alert/RAlert.h"
#include "ui/amounts/RUserAssetsTF.h"
#include "ui/award/AwardDropPanel.h"
#include "ui/award/CAwardShow.h"
#include "ui/base/HeldCount.h"
#include "ui/base/RSprite.h"
#include "ui/chooser/SAccelerateSteper.h"
#include "ui/icon/ItemDropDataBox.h"
#include "ui/icon/ItemMatterTbBox.h"
#include "ui/message/SFloatTextEff.h"
#include "view/game/bars/top/ComTeamPower.h"
#include "view/ui/bag/PackMatterBox.h"
#include "view/ui/dizi/data/DiziDataManager.h"

namespace {

using Player = UserDataManager;

constexpr int kBun = 50001;

class LedgerFixture : public testing::Test {
 protected:
  void SetUp() override {
    // No player has logged in before this journey: an earlier test's player would open its account at the start.
    Player::getInstance().uid = 0;
    journey.run("start until=toolkit");
    // The model of the player whom the stand-in knows, as a login leaves it.
    Player& model = Player::getInstance();
    const standin::Player& server = journey.standin().currentPlayer();
    model.uid = server.id();
    for (const char* type : {Player::TYPE_SILVER, Player::TYPE_GOLD, Player::TYPE_PHYSICAL}) {
      model.updateSingle(type, 0);
    }
    model.level = server.get("user_info.level").toInt();
    model.exp = server.get("user_info.exp").toNumber();
    model.updateSingle(Player::TYPE_SOCIAL, server.get("user_info.social_exp").toNumber());
    model.updateSingle(Player::TYPE_WUHUN, server.get("user_info.action_exp").toNumber());
    model.updateSingle(Player::TYPE_CREDIT, server.get("user_info.credit").toNumber());
    journey.standin().mergeState(Value::object(
        {{"user_info", Value::object({{"silver", 1000}, {"gold", 50}, {"physical", 100}})}, {"items", Value::list()}}));
    model.updateSingle(Player::TYPE_SILVER, 1000);
    model.updateSingle(Player::TYPE_GOLD, 50);
    model.updateSingle(Player::TYPE_PHYSICAL, 100);
    ledger = std::make_unique<drive::Ledger>(journey.standin());
  }

  // A control captioned `first` whose tap puts one captioned `second` in its place, whose tap pays 20 gold on both
  // sides and then does `after`: two gestures of a walk, the second of which pays.
  void stagePurchase(const char* first, const char* second, int& gold, std::function<void()> after = {}) {
    const auto opener = GameManager::gameBox->addAt<RSprite>({400, 300}, true);
    opener->addLabel({}, first);
    opener->on(Mouse::kClick, [this, &gold, opener, caption = std::string(second), after] {
      opener->dispose();
      const auto pays = GameManager::gameBox->addAt<RSprite>({400, 300}, true);
      pays->addLabel({}, caption);
      pays->on(Mouse::kClick, [this, &gold, pays, after] {
        pays->dispose();
        gold -= 20;
        journey.standin().mergeState(Value::object({{"user_info", Value::object({{"gold", gold}})}}));
        Wallet::pay(Player::TYPE_GOLD, 20);
        if (after) after();
      });
    });
  }

  // The server's silver and bag, as an answer would leave them.
  void serverGives(int silver, int buns = 0) {
    Value state = Value::object({{"user_info", Value::object({{"silver", 1000 + silver}})}, {"items", Value::list()}});
    if (buns) {
      state.set(
          "items",
          Value::list({Value::object({{"id", 1}, {"sys_matter_id", kBun}, {"matter_type", 50}, {"own_num", buns}})}));
    }
    journey.standin().mergeState(state);
  }

  // Sends the player's request to the stand-in as the client would, and waits for its answer.
  void call(const char* request) {
    const std::string host = split(journey.standin().settings()["contentUrl"].toString(), "/").at(2);
    const Amf0::Envelope envelope{.messages = {{request, "/1", Value(Value::List{journey.standin().playerId()})}}};
    Http::post(*GameManager::gameBox, concat("http://", host, "/amf/gateway.php"), Amf0::kContentType,
               Amf0::encodeEnvelope(envelope), [](const Http::Response&) {});
    journey.step("wait 100ms");
  }

  // A line that a gesture shows for a moment, at which the ledger glances, as the walk glances after each gesture.
  void glanceAt(const std::string& line) {
    const auto shown = GameManager::gameBox->add<RSprite>();
    shown->addLabel({100, 100}, line);
    ledger->glance();
    shown->dispose();
  }

  // Back to where each case starts: the server's silver and the screens' at 1000, an empty bag, and the account marked.
  void startAgain() {
    serverGives(0);
    Wallet::setBalance(Player::TYPE_SILVER, 1000);
    ledger->mark();
  }

  std::string faults(bool patient = false) { return join(ledger->judge(patient), "\n"); }
  // The fault that a case expects among those found, or none.
  static void expectFault(const std::string& found, const char* fault) {
    if (*fault) {
      EXPECT_THAT(found, testing::HasSubstr(fault));
    } else {
      EXPECT_EQ(found, "");
    }
  }
  // Patient judgements five seconds apart until one finds a fault, for a hundred seconds at most.
  std::string faultsAtLast() {
    std::string found;
    for (int gesture = 0; gesture < 20 && found.empty(); ++gesture) {
      journey.step("wait 5s");
      found = faults(true);
    }
    return found;
  }

  drive::Journey journey;
  std::unique_ptr<drive::Ledger> ledger;
};

TEST_F(LedgerFixture, WhatIsToldIsWhatArrives) {
  struct Case {
    const char* what;
    int serverSilver, modelSilver, buns;  // What moved.
    DropList popped;                      // What a pop-up told.
    const char* floated;                  // What a floating message told.
    const char* fault;                    // The start of the fault; empty for none.
  };
  const Case cases[] = {
      {"a pop-up's silver", 500, 500, 0, {{"user", 1, 500}}, "", ""},
      {"a pop-up's silver the server never paid",
       0,
       500,
       0,
       {{"user", 1, 500}},
       "",
       "told-not-given: the player was told \"Silver\" +500, the server's balance moved by 0"},
      {"a floating line's silver", 140, 140, 0, {}, "Lavish Meal: Silver <font color='#ffea00'>+140</font>", ""},
      {"a floating line that says more than was paid",
       140,
       140,
       0,
       {},
       "Silver <font color='#ffea00'>+420</font>",
       "told-not-given: the player was told \"Silver\" +420, the server's balance moved by +140"},
      {"the same reward as a pop-up and a line", 300, 300, 0, {{"user", 1, 300}}, "Silver +300", ""},
      {"silver with nothing shown", 3000, 3000, 0, {}, "", "given-untold: \"Silver\" moved by +3000 on the server"},
      {"a price paid", -5000, -5000, 0, {}, "", "given-untold: \"Silver\" moved by -5000 on the server"},
      {"buns that reached the bag", 0, 0, 20, {{"matter", kBun, 20}}, "", ""},
      {"a purchase's line that counts its goods after an X", 0, 0, 20, {}, "You bought Steamed Bun X 20.", ""},
      {"buns of which the bag holds fewer",
       0,
       0,
       2,
       {{"matter", kBun, 20}},
       "",
       "told-not-given: the player was told \"Steamed Bun\" +20, the bag moved by +2"},
      {"buns that never reached the bag",
       0,
       0,
       0,
       {{"matter", kBun, 1}},
       "",
       "told-not-given: the player was told \"Steamed Bun\" +1, the bag moved by 0"},
      {"buns floated by name", 0, 0, 3, {}, "Received <font color='#fff'>Steamed Bun</font> x3", ""},
      {"silver named without its count",
       2500,
       2500,
       0,
       {},
       "You found Silver pouch.",
       "given-untold: \"Silver\" moved by +2500 on the server"},
      {"a balance that the screens book twice",
       200,
       400,
       0,
       {{"user", 1, 200}},
       "",
       "told-not-given: the player was told \"Silver\" +200, the screens' figure moved by +400"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ledger->mark();
    serverGives(c.serverSilver, c.buns);
    Wallet::earn(Player::TYPE_SILVER, c.modelSilver);
    AwardDropPanel::announced(c.popped);
    if (*c.floated) SFloatTextEff::getInstance().addHtmlFloat(c.floated);
    const std::string found = faults();
    if (*c.fault) {
      EXPECT_TRUE(found.starts_with(c.fault)) << found;
    } else {
      EXPECT_EQ(found, "");
    }
    // Back to where the next case starts.
    serverGives(0);
    Wallet::setBalance(Player::TYPE_SILVER, 1000);
  }
}

TEST_F(LedgerFixture, APriceThatStoodOnTheScreenWasShown) {
  // On a button, or at the end of a long question.
  for (const char* shown :
       {"Forge 5000",
        "Without a compound charm or gold some of the compounds may fail. Compound the Onyx Gem three "
        "times for 5000 silver?"}) {
    SCOPED_TRACE(shown);
    ledger->mark();
    glanceAt(shown);
    serverGives(-5000);
    Wallet::pay(Player::TYPE_SILVER, 5000);
    EXPECT_EQ(faults(), "");
    serverGives(0);
    Wallet::setBalance(Player::TYPE_SILVER, 1000);
  }
}

// A page of explanation states its price in the words that its art drew, which the player reads as he reads a text;
// a picture whose words are only boxes tells no figure.
TEST_F(LedgerFixture, APriceThatAPicturesWordsStateWasShown) {
  for (const bool said : {true, false}) {
    SCOPED_TRACE(said ? "its words said" : "its words unsaid");
    ledger->mark();
    const auto page = make<BitmapData>(400, 120, false, 0xFFE0D0B0);
    const auto word = [&](double x, const char* text) { return DrawnWord{{x, 20, 60, 30}, 4, said ? text : ""}; };
    page->setWords({word(20, "For"), word(90, "5000"), word(160, "silver")});
    const auto picture = GameManager::gameBox->addAt<Bitmap>({100, 100}, page);
    ledger->glance();
    picture->dispose();
    serverGives(-5000);
    Wallet::pay(Player::TYPE_SILVER, 5000);
    if (said) {
      EXPECT_EQ(faults(), "");
    } else {
      EXPECT_THAT(faults(), testing::HasSubstr("given-untold: \"Silver\" moved by -5000"));
    }
    serverGives(0);
    Wallet::setBalance(Player::TYPE_SILVER, 1000);
  }
}

// What stood on the screen before a cost and stands there after it tells nothing of it: a clock that runs through the
// figure, the player's own gold beside its icon. A question's price tells it, and so does a price beside gold's icon
// that is no balance of his.
TEST_F(LedgerFixture, AFigureThatStoodOnTheScreenIsNoPrice) {
  struct Case {
    const char* what;
    std::function<void(RSprite&)> show;
    int taken;  // Gold.
    bool told;
  };
  const Case cases[] = {
      {"a clock", [](RSprite& dialog) { dialog.addLabel({100, 100}, "00:29:30"); }, 30, false},
      // Nor a price less what is given back: 130 less 30 is a figure that stands beside it.
      {"a load over its most",
       [](RSprite& dialog) {
         dialog.addLabel({100, 100}, "Load 48/130");
         dialog.addLabel({100, 200}, "Volume 100");
       },
       30, false},
      {"the player's gold beside its icon",
       [](RSprite& dialog) { dialog.addAt<RUserAssetsTF>({100, 100}, RUserAssetsTF::TYPE_GOLD2); }, 50, false},
      {"a question's price", [](RSprite& dialog) { dialog.addLabel({100, 100}, "Spend 30 gold to raise it?"); }, 30,
       true},
      {"a price beside gold's icon",
       [](RSprite& dialog) {
         dialog.addAt<RUserAssetsTF>({100, 100}, RUserAssetsTF::TYPE_GOLD2, 0xFFF1D4, 0, 0, false, 30);
       },
       30, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ledger->mark();
    const auto dialog = GameManager::gameBox->add<RSprite>();
    c.show(*dialog);
    ledger->glance();
    journey.standin().mergeState(Value::object({{"user_info", Value::object({{"gold", 50 - c.taken}})}}));
    Wallet::pay(Player::TYPE_GOLD, c.taken);
    const std::string found = faults();
    if (c.told) {
      EXPECT_EQ(found, "");
    } else {
      EXPECT_THAT(found, testing::HasSubstr(concat("given-untold: \"Gold\" moved by -", c.taken, " on the server")));
    }
    dialog->dispose();
    journey.standin().mergeState(Value::object({{"user_info", Value::object({{"gold", 50}})}}));
    Wallet::setBalance(Player::TYPE_GOLD, 50);
    ledger->mark();
  }
}

// A reward told twice is two rewards told, though its figure stood on the ranking's table beside its button and a
// log-in then puts the screens' figure right.
TEST_F(LedgerFixture, OneGainToldTwiceIsTwoGainsTold) {
  struct Case {
    const char* what;
    int popUps, lines, credited;  // Of a reward of 1200 silver that the server pays once.
    bool loggedInAgain;
    const char* fault;
  };
  const Case cases[] = {
      {"a pop-up", 1, 0, 1, false, ""},
      {"a pop-up and its line", 1, 1, 1, false, ""},
      {"a pop-up twice, credited twice and put right by a log-in", 2, 0, 2, true,
       "told-not-given: the player was told \"Silver\" +2400, the server's balance moved by +1200"},
      {"a line twice", 0, 2, 1, false,
       "told-not-given: the player was told \"Silver\" +2400, the server's balance moved by +1200"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ledger->mark();
    const auto table = GameManager::gameBox->add<RSprite>();
    table->addLabel({100, 100}, "Yesterday's reward: 1200 silver");
    ledger->glance();
    serverGives(1200);
    for (int i = 0; i < c.popUps; ++i) AwardDropPanel::announced({{"user", 1, 1200}});
    for (int i = 0; i < c.lines; ++i) SFloatTextEff::getInstance().addHtmlFloat("Silver +1200");
    Wallet::earn(Player::TYPE_SILVER, 1200 * c.credited);
    if (c.loggedInAgain) Wallet::setBalance(Player::TYPE_SILVER, 2200);
    const std::string found = faults();
    if (*c.fault) {
      EXPECT_TRUE(found.starts_with(c.fault)) << found;
    } else {
      EXPECT_EQ(found, "");
    }
    table->dispose();
    startAgain();
  }
}

// A figure that stood on the screen before the tap tells no gain: a tip or a table elsewhere that holds the same
// figure. What the player reads about the tap tells it: the figure on the row that he pressed, a message that appears
// in answer, a pop-up.
TEST_F(LedgerFixture, AFigureThatStoodOnTheScreenTellsNoGain) {
  struct Case {
    const char* what;
    const char* standing;  // Far from the button.
    const char* row;       // Beside the button, on the row that holds it; empty for a button alone.
    int silver, buns;      // What the claim gave.
    const char* answer;    // A text that appears in answer; empty for none.
    bool popUp;
    const char* fault;  // The start of the fault; empty for none.
  };
  const Case cases[] = {
      {"a tip elsewhere", "Yesterday's reward: 1200 silver", "", 1200, 0, "", false,
       "given-untold: \"Silver\" moved by +1200 on the server"},
      {"a table's count of goods", "Steamed Bun x3", "", 0, 3, "", false, "given-untold: \"Steamed Bun\" moved by +3"},
      {"the pressed row's own figure", "Yesterday's reward: 1200 silver", "1200 silver", 1200, 0, "", false, ""},
      {"a message in answer", "Yesterday's reward: 1200 silver", "", 1200, 0, "You claimed 1200 silver.", false, ""},
      {"a pop-up", "Yesterday's reward: 1200 silver", "", 1200, 0, "", true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto tip = GameManager::gameBox->addAt<RSprite>({10, 10});
    tip->addLabel({}, c.standing);
    const auto row = GameManager::gameBox->addAt<RSprite>({700, 560}, true);
    if (*c.row) row->addLabel({}, c.row);
    row->addLabel({120, 0}, "Claim");
    ledger->mark();
    journey.step("wait 100ms");
    ledger->glance();
    ledger->press(drive::locate("\"Claim\""));
    row->dispose();
    serverGives(c.silver, c.buns);
    Wallet::earn(Player::TYPE_SILVER, c.silver);
    if (c.popUp) AwardDropPanel::announced({{"user", 1, c.silver}});
    if (*c.answer) GameManager::gameBox->addAt<RSprite>({300, 300})->addLabel({}, c.answer);
    ledger->glance();
    expectFault(faults(), c.fault);
    GameManager::gameBox->removeChildren();
    startAgain();
  }
}

// A card beside a list of like cards in one holder, as the wandering board's encounter amid its ring of boxes, is
// pressed on none of them: the "2" that a box found before tells nothing of the two buns that the encounter finds.
// The pressed card's own figure tells its gain; so does a button's holder outside such a board.
TEST_F(LedgerFixture, ACardBesideAListOfLikeCardsIsNotPressedOnTheirs) {
  struct Case {
    const char* what;
    bool pressesABox;  // The press goes to a box of the ring that shows the "2", not to the card beside them.
    const char* fault;
  };
  const Case cases[] = {
      {"the encounter beside the boxes", false, "given-untold: \"Steamed Bun\" moved by +2"},
      {"the box that shows it", true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Stage& stage = Stage::get();
    const Size tile{stage.stageWidth() / 5.0, stage.stageHeight() / 6.0};
    const auto board = GameManager::gameBox->addAt<RSprite>({100, 100}, true);
    for (int i = 0; i < 3; ++i) {
      const auto box = board->addAt<RSprite>({i * (tile.width + 10), 0}, true);
      box->graphics().fillRect({0, 0, tile.width, tile.height}, 0x806040);
      box->addLabel({10, 10}, i == 0 ? "2" : "?");
    }
    // Of another kind than the boxes, as the encounter's button is.
    struct Tile : RSprite {
      Tile() : RSprite(true) {}
    };
    const auto encounter = board->addAt<Tile>({tile.width + 10, tile.height + 10});
    encounter->graphics().fillRect({0, 0, tile.width, tile.height}, 0x404040);
    encounter->addLabel({10, 10}, "Encounter");
    ledger->mark();
    journey.step("wait 100ms");
    ledger->glance();
    ledger->press(c.pressesABox ? drive::locate("\"2\"") : drive::locate("\"Encounter\""));
    serverGives(0, 2);
    ledger->glance();
    expectFault(faults(), c.fault);
    GameManager::gameBox->removeChildren();
    startAgain();
  }
}

// A panel that covers the screen, more than an offer does.
Ref<RSprite> wholeScreen(Sprite& screen) {
  const auto panel = screen.add<RSprite>(true);
  panel->graphics().fillRect({0, 0, Stage::get().stageWidth() * 0.9, Stage::get().stageHeight() * 0.9}, 0x806040);
  return panel;
}

// A price is told by what the player reads about the press: a figure within what it went to, out to its panel, dialog
// or card (the cost beside its button), a question's price, a message that appears in answer. A figure that stood
// elsewhere (a tip, a table, another card's price on the same dialog) tells none.
TEST_F(LedgerFixture, APriceIsToldByWhatThePressWentTo) {
  struct Case {
    const char* what;
    std::function<void(Sprite& screen)> show;  // Lays out the screen; the press goes to the text "Forge x10".
    const char* answer;                        // A text that appears in answer; empty for none.
    bool told;
  };
  // A card of a list, a fifth of the screen across and down.
  const auto card = [](RSprite& holder, Point at, const char* button, const char* cost) {
    const auto each = holder.addAt<RSprite>(at, true);
    const Stage& stage = Stage::get();
    each->graphics().fillRect({0, 0, stage.stageWidth() / 5.0, stage.stageHeight() / 5.0}, 0x806040);
    each->addLabel({10, 10}, button);
    if (*cost) each->addLabel({10, 70}, cost);
  };
  // A list of two such cards on a panel larger than an offer, with a cost line that the panel holds under each.
  const auto costsUnder = [&](Sprite& screen, const char* first, const char* second) {
    const auto list = wholeScreen(screen);
    const Stage& stage = Stage::get();
    const double step = stage.stageWidth() / 4.0, under = 100 + stage.stageHeight() / 5.0 + 10;
    card(*list, {0, 100}, "Forge x10", "");
    card(*list, {step, 100}, "Forge x100", "");
    list->addLabel({10, under}, first);
    list->addLabel({step + 10, under}, second);
  };
  const Case cases[] = {
      {"a tip elsewhere, the button alone",
       [](Sprite& screen) {
         screen.addAt<RSprite>({10, 10})->addLabel({}, "Forging ten times costs 19000 silver.");
         screen.addAt<RSprite>({600, 500}, true)->addLabel({}, "Forge x10");
       },
       "", false},
      {"a table elsewhere",
       [](Sprite& screen) {
         const auto table = screen.addAt<RSprite>({10, 10});
         for (const char* line : {"Ten forgings", "19000"}) table->addLabel({0, line[0] == 'T' ? 0.0 : 30.0}, line);
         screen.addAt<RSprite>({600, 500}, true)->addLabel({}, "Forge x10");
       },
       "", false},
      {"another option's price on the dialog",
       [&](Sprite& screen) {
         const auto dialog = screen.addAt<RSprite>({100, 100}, true);
         card(*dialog, {0, 0}, "Forge x10", "Cost 1900");
         card(*dialog, {Stage::get().stageWidth() / 4.0, 0}, "Forge x100", "Cost 19000");
       },
       "", false},
      {"the cost beside the button in its panel",
       [](Sprite& screen) {
         const auto panel = screen.addAt<RSprite>({400, 300}, true);
         panel->addAt<RSprite>({0, 0}, true)->addLabel({}, "Forge x10");
         panel->addLabel({0, 40}, "Cost: 19000 silver");
       },
       "", true},
      {"the cost on its card",
       [&](Sprite& screen) {
         const auto dialog = screen.addAt<RSprite>({100, 100}, true);
         card(*dialog, {0, 0}, "Forge x10", "Cost 19000");
         card(*dialog, {Stage::get().stageWidth() / 4.0, 0}, "Forge x100", "Cost 190000");
       },
       "", true},
      {"a message in answer",
       [](Sprite& screen) { screen.addAt<RSprite>({600, 500}, true)->addLabel({}, "Forge x10"); },
       "Paid 19,000 silver.", true},
      {"the cost under the button on a panel larger than an offer",
       [](Sprite& screen) {
         const auto panel = wholeScreen(screen);
         panel->addAt<RSprite>({600, 500}, true)->addLabel({}, "Forge x10");
         panel->addLabel({600, 540}, "19000 silver");
       },
       "", true},
      {"the cost under another button of that panel",
       [](Sprite& screen) {
         const auto panel = wholeScreen(screen);
         panel->addAt<RSprite>({100, 500}, true)->addLabel({}, "Forge x10");
         panel->addAt<RSprite>({600, 500}, true)->addLabel({}, "Forge x100");
         panel->addLabel({600, 540}, "19000 silver");
       },
       "", false},
      {"the cost that a list of cards holds under the card pressed",
       [&](Sprite& screen) { costsUnder(screen, "Cost: 19000", "Cost: 190000"); }, "", true},
      {"the cost that a list of cards holds under another card",
       [&](Sprite& screen) { costsUnder(screen, "Cost: 1900", "Cost: 19000"); }, "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    journey.standin().mergeState(Value::object({{"user_info", Value::object({{"silver", 20000}})}}));
    Wallet::setBalance(Player::TYPE_SILVER, 20000);
    c.show(*GameManager::gameBox);
    ledger->mark();
    journey.step("wait 100ms");
    ledger->glance();
    ledger->press(drive::locate("\"Forge x10\""));
    journey.standin().mergeState(Value::object({{"user_info", Value::object({{"silver", 1000}})}}));
    Wallet::pay(Player::TYPE_SILVER, 19000);
    if (*c.answer) GameManager::gameBox->addAt<RSprite>({300, 400})->addLabel({}, c.answer);
    ledger->glance();
    const std::string found = faults();
    if (c.told) {
      EXPECT_EQ(found, "");
    } else {
      EXPECT_THAT(found, testing::HasSubstr("given-untold: \"Silver\" moved by -19000 on the server"));
    }
    GameManager::gameBox->removeChildren();
    serverGives(0);
    Wallet::setBalance(Player::TYPE_SILVER, 1000);
    ledger->mark();
  }
}

// A question's price tells the yes that pays it, though its words stand on the dialog before the press; a question of
// no price asks to go on with the press that opened it, and its yes pays what that press stated.
TEST_F(LedgerFixture, AQuestionsPriceTellsItsYes) {
  struct Case {
    const char* what;
    const char* words;
    const char* beside;  // Beside the button that opens the question; empty for nothing.
    bool told;
  };
  const Case cases[] = {
      {"the question's price", "Spend 19000 silver to forge ten times?", "", true},
      {"no price, the opening press's", "The first piece loses its attributes. Go on?", "Spend 19000", true},
      {"no price, and none at the opening press", "The first piece loses its attributes. Go on?", "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    journey.standin().mergeState(Value::object({{"user_info", Value::object({{"silver", 20000}})}}));
    Wallet::setBalance(Player::TYPE_SILVER, 20000);
    GameManager::gameBox->addAt<RSprite>({10, 10})->addLabel({}, "Ten forgings: 19000");
    const auto opener = GameManager::gameBox->addAt<RSprite>({700, 600}, true);
    opener->addLabel({}, "Transfer");
    if (*c.beside) GameManager::gameBox->addAt<RSprite>({560, 600})->addLabel({}, c.beside);
    ledger->mark();
    ledger->press(drive::locate("\"Transfer\""));
    const Ref<PAlertPanel> dialog = RAlert::confirm(c.words, [] {});
    journey.step("wait 1s");
    ledger->press(drive::locate("image:btn_ok_up"));
    journey.standin().mergeState(Value::object({{"user_info", Value::object({{"silver", 1000}})}}));
    Wallet::pay(Player::TYPE_SILVER, 19000);
    ledger->glance();
    const std::string found = faults();
    if (c.told) {
      EXPECT_EQ(found, "");
    } else {
      EXPECT_THAT(found, testing::HasSubstr("given-untold: \"Silver\" moved by -19000 on the server"));
    }
    dialog->forceClose();
    journey.step("wait 1s");
    GameManager::gameBox->removeChildren();
    serverGives(0);
    Wallet::setBalance(Player::TYPE_SILVER, 1000);
    ledger->mark();
  }
}

// What stands on the card whose button was pressed tells what the press gives as it tells what it takes, and a
// question between that names no figure carries it to its yes: the chapter award's "700" beside its progress plate and
// "Take", the invitation's cost beside "Invite" with a question that names none. A figure off the card tells neither.
TEST_F(LedgerFixture, TheCardPressedTellsItsGainAndItsPriceWithOrWithoutAQuestion) {
  struct Case {
    const char* what;
    int silver;          // What the press gives, or takes where negative.
    bool onTheCard;      // The figure stands on the card, beside the plate that holds the button; else off it.
    bool questionFirst;  // A question that names no figure comes between the press and what it moves.
    const char* fault;
  };
  const Case cases[] = {
      {"a gain on the card", 700, true, false, ""},
      {"a gain on the card, with a question between", 700, true, true, ""},
      {"a price on the card", -700, true, false, ""},
      {"a price on the card, with a question between", -700, true, true, ""},
      {"a gain off the card, with a question between", 700, false, true,
       "given-untold: \"Silver\" moved by +700 on the server"},
      {"a price off the card", -700, false, false, "given-untold: \"Silver\" moved by -700 on the server"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto card = GameManager::gameBox->addAt<RSprite>({100, 400}, true);
    card->graphics().fillRect({0, 0, 800, 150}, 0x806040);
    const auto plate = card->addAt<RSprite>({500, 20}, true);
    plate->addLabel({}, "Bosses 3 / 3");
    plate->addAt<RSprite>({0, 50}, true)->addLabel({}, "Take");
    GameManager::gameBox->addAt<RSprite>({10, 10})->addLabel({}, "Silver 700");
    if (c.onTheCard) card->addLabel({20, 60}, "700");
    journey.standin().mergeState(Value::object({{"user_info", Value::object({{"silver", 1000}})}}));
    Wallet::setBalance(Player::TYPE_SILVER, 1000);
    ledger->mark();
    journey.step("wait 100ms");
    ledger->glance();
    ledger->press(drive::locate("\"Take\""));
    Ref<PAlertPanel> dialog;
    if (c.questionFirst) {
      dialog = RAlert::confirm("Go on?", [] {});
      journey.step("wait 1s");
      ledger->press(drive::locate("image:btn_ok_up"));
    }
    serverGives(c.silver);
    Wallet::setBalance(Player::TYPE_SILVER, 1000 + c.silver);
    ledger->glance();
    expectFault(faults(), c.fault);
    if (dialog) dialog->forceClose();
    journey.step("wait 1s");
    GameManager::gameBox->removeChildren();
    startAgain();
  }
}

// What a judgement has passed told its own account: a gain booked after it, with no press since, is not told by a
// message that came before it.
TEST_F(LedgerFixture, WhatCameBeforeTheMarkTellsNoLaterGain) {
  const auto row = GameManager::gameBox->addAt<RSprite>({700, 560}, true);
  row->addLabel({}, "Claim");
  ledger->mark();
  ledger->press(drive::locate("\"Claim\""));
  GameManager::gameBox->addAt<RSprite>({10, 10})->addLabel({}, "You claimed 1200 silver.");
  ledger->glance();
  EXPECT_EQ(faults(), "");
  serverGives(1200);
  Wallet::earn(Player::TYPE_SILVER, 1200);
  EXPECT_THAT(faults(), testing::HasSubstr("given-untold: \"Silver\" moved by +1200 on the server"));
  GameManager::gameBox->removeChildren();
}

TEST_F(LedgerFixture, APriceAndAGainOfOneAnswerAreTold) {
  // A hit that costs 297 silver, with the price on its question, and drops 20 silver that a pop-up tells.
  const auto hit = [this](int paid) {
    ledger->mark();
    glanceAt("Spend 297 on a great hammer?");
    serverGives(20 - paid);
    Wallet::earn(Player::TYPE_SILVER, 20 - paid);
    AwardDropPanel::announced({{"user", 1, 20}});
    const std::string found = faults();
    serverGives(0);
    Wallet::setBalance(Player::TYPE_SILVER, 1000);
    return found;
  };
  EXPECT_EQ(hit(297), "");
  // A price that no screen showed is not told by the gain.
  EXPECT_TRUE(
      hit(300).starts_with("told-not-given: the player was told \"Silver\" +20, the server's balance moved "
                           "by -280"))
      << hit(300);
}

TEST_F(LedgerFixture, MovesToldAtTheirOwnGesturesBesideAwardsAreTold) {
  // A long account: awards that pop-ups and floating lines tell, some both, and forgings between them, each at the
  // price that its button showed then, or a gain that a message counts by its figure alone. No screen shows the sum.
  struct Gesture {
    const char* before;  // The text of the row that the gesture pressed: a price on its button, an award beside it.
    int moved;           // The server's silver, and the screens'.
    int popped;          // What a pop-up told; 0 for none.
    const char* floated;
    const char* after = "";       // The screen's text after it: the award's own figure, as its pop-up shows it.
    const char* floatedToo = "";  // A second floating line of the same gesture: the price it paid.
  };
  struct Case {
    const char* what;
    std::vector<Gesture> gestures;
    const char* fault;  // Empty for none.
  };
  const Case cases[] = {
      {"two prices between two awards",
       {{"", 6500, 6500, ""}, {"Cost 19000", -19000, 0, ""}, {"Cost 3000", -3000, 0, ""}, {"", 18500, 18500, ""}},
       ""},
      {"an award that a pop-up tells and a floating line repeats, beside one that floats alone",
       {{"", 6500, 6500, ""}, {"", 500, 500, "Silver +500"}, {"", 120, 0, "Silver +120"}},
       ""},
      {"a second price that no screen showed",
       {{"", 6500, 6500, ""}, {"Cost 19000", -19000, 0, ""}, {"Cost 3000", -3100, 0, ""}, {"", 18500, 18500, ""}},
       "told-not-given: the player was told \"Silver\" +25000, the server's balance moved by +2900"},
      {"more than the lines told",
       {{"", 6500, 6500, ""}, {"", 500, 500, "Silver +500"}, {"", 200, 0, "Silver +120"}},
       "told-not-given: the player was told \"Silver\" +620 or +7000 or +7120 or +7620, the server's balance moved "
       "by +7200"},
      {"a day's claim that a message counts by its figure, between two awards",
       {{"", 6500, 6500, ""}, {"", 300, 0, "You claimed 300 silver."}, {"", 120, 120, ""}},
       ""},
      {"a gain that nothing told, between two awards",
       {{"", 6500, 6500, ""}, {"", 300, 0, ""}, {"", 120, 120, ""}},
       "told-not-given: the player was told \"Silver\" +6620, the server's balance moved by +6920"},
      {"an award that its row showed before the tap that took it, beside a pop-up's",
       {{"", 6500, 6500, ""}, {"Chapter award 12000", 12000, 0, ""}},
       ""},
      {"a gain beside a pop-up's that is not the award its row showed",
       {{"", 6500, 6500, ""}, {"Chapter award 12000", 13000, 0, ""}},
       "told-not-given: the player was told \"Silver\" +6500, the server's balance moved by +19500"},
      {"an award that its row showed, claimed between two pop-ups' awards",
       {{"Award 5000", 5000, 5000, ""}, {"Award 5000", 5000, 0, ""}, {"", 5000, 5000, ""}},
       ""},
      {"a gain that nothing told after an award that its row and its pop-up told",
       {{"Award 5000", 5000, 5000, ""}, {"", 5000, 0, ""}, {"", 5000, 5000, ""}},
       "told-not-given: the player was told \"Silver\" +10000, the server's balance moved by +15000"},
      {"a claim that gives more than its message counts",
       {{"", 6500, 6500, ""}, {"", 600, 0, "You claimed 300 silver."}},
       "told-not-given: the player was told \"Silver\" +6500, the server's balance moved by +7100"},
      {"an award booked again at a later gesture, whose figure a line told once",
       {{"", 120, 0, "Silver +120"}, {"", 6500, 6500, ""}, {"", 120, 0, ""}},
       "told-not-given: the player was told \"Silver\" +120 or +6500 or +6620, the server's balance moved by "
       "+6740"},
      // A great hammer's answer pays its price and gives a chest's 20, which then shows: it reads as well as the
      // price less what came back.
      {"a price paid before a hit whose one answer pays its own and gives an award",
       {{"Cost 70", -70, 0, ""}, {"Spend 297 on a great hammer?", -277, 0, "Silver +20", "20"}},
       ""},
      {"a price paid before a hit whose award never came",
       {{"Cost 70", -70, 0, ""}, {"Spend 297 on a great hammer?", -297, 0, "Silver +20", "20"}},
       "told-not-given: the player was told \"Silver\" +20, the server's balance moved by -367"},
      // Boxes of a wandering, each paying its price and some finding silver in the same answer: each price and each
      // find floats as it comes, and the account moves by what was found less what was spent.
      {"boxes that each pay a price told as it is paid, two of them finding silver",
       {{"", 2500, 0, "You found Silver x3000.", "", "You spent 500 silver."},
        {"", 2000, 0, "You found Silver x3000.", "", "You spent 1000 silver."},
        {"", -2000, 0, "", "", "You spent 2000 silver."},
        {"", -4000, 0, "", "", "You spent 4000 silver."}},
       ""},
      {"a box that found silver and paid a price that nothing told",
       {{"", 2500, 0, "You found Silver x3000."},
        {"", 2000, 0, "You found Silver x3000.", "", "You spent 1000 silver."},
        {"", -2000, 0, "", "", "You spent 2000 silver."}},
       "told-not-given: the player was told \"Silver\" +6000, the server's balance moved by +2500"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ledger->mark();
    int moved = 0;
    for (const Gesture& gesture : c.gestures) {
      const auto before = GameManager::gameBox->addAt<RSprite>({100, 100}, true);
      const std::string row = *gesture.before ? gesture.before : "Go";
      before->addLabel({}, row);
      ledger->press(drive::locate(concat("\"", row, "\"")));
      before->dispose();
      moved += gesture.moved;
      serverGives(moved);
      Wallet::earn(Player::TYPE_SILVER, gesture.moved);
      if (gesture.popped) AwardDropPanel::announced({{"user", 1, gesture.popped}});
      if (*gesture.floated) SFloatTextEff::getInstance().addNormalFloat(gesture.floated);
      if (*gesture.floatedToo) SFloatTextEff::getInstance().addNormalFloat(gesture.floatedToo);
      glanceAt(gesture.after);
    }
    EXPECT_EQ(faults(), c.fault);
    startAgain();
  }
}

// A purchase whose message names the good without a count ("Bought: Steamed Bun.") tells one gain, beside awards
// that pop-ups and lines tell by their counts at other gestures of the same account.
TEST_F(LedgerFixture, AGoodNamedWithoutItsCountIsOneGainBesideAwardsToldByCount) {
  struct Gesture {
    int buns;  // What the server's bag gained.
    int popped;
    const char* floated;
  };
  struct Case {
    const char* what;
    std::vector<Gesture> gestures;
    const char* fault;
  };
  const Case cases[] = {
      {"a bun bought, one received by a line, one by a pop-up",
       {{1, 0, "Bought: Steamed Bun."}, {1, 0, "Received Steamed Bun x1"}, {1, 1, ""}},
       ""},
      {"a gain that nothing told beside them",
       {{1, 0, "Bought: Steamed Bun."}, {1, 0, "Received Steamed Bun x1"}, {1, 1, ""}, {1, 0, ""}},
       "told-not-given: the player was told \"Steamed Bun\" +1 or +2, the bag moved by +4"},
      {"a purchase of more than one, as its message tells none",
       {{1, 0, "Received Steamed Bun x1"}, {1, 1, ""}, {3, 0, "Bought: Steamed Bun."}},
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    serverGives(0);
    ledger->mark();
    int buns = 0;
    for (const Gesture& gesture : c.gestures) {
      ledger->glance();
      buns += gesture.buns;
      serverGives(0, buns);
      if (gesture.popped) AwardDropPanel::announced({{"matter", kBun, gesture.popped}});
      if (*gesture.floated) SFloatTextEff::getInstance().addNormalFloat(gesture.floated);
      ledger->glance();
    }
    EXPECT_EQ(faults(), c.fault);
  }
}

TEST_F(LedgerFixture, AGoldCostAgreedToOnceIsTold) {
  // The player ticked "do not ask again" at an earlier purchase: the next one asks nothing and shows no price.
  AlertNoTipsManager::me().setKey("ledger-privilege", AlertNoTipsManager::TYPE_OK);
  const auto buy = [this](int asked, int paid) {
    ledger->mark();
    RAlert::showGold(
        "for the privilege", asked,
        [this, paid] {
          journey.standin().mergeState(Value::object({{"user_info", Value::object({{"gold", 50 - paid}})}}));
          Wallet::pay(Player::TYPE_GOLD, paid);
        },
        "ledger-privilege");
    const std::string found = faults();
    journey.standin().mergeState(Value::object({{"user_info", Value::object({{"gold", 50}})}}));
    Wallet::setBalance(Player::TYPE_GOLD, 50);
    return found;
  };
  EXPECT_EQ(buy(18, 18), "");
  // More than he agreed to is paid untold.
  EXPECT_TRUE(buy(18, 20).starts_with("given-untold: \"Gold\" moved by -20 on the server")) << buy(18, 20);
  AlertNoTipsManager::me().clear();
}

TEST_F(LedgerFixture, ALineTellsTheCountRightAfterTheName) {
  // A sale: the bun goes, its price comes; the price belongs to the silver, not to the bun.
  serverGives(0, 4);
  ledger->mark();
  serverGives(200, 3);
  Wallet::earn(Player::TYPE_SILVER, 200);
  SFloatTextEff::getInstance().addHtmlFloat("Sold Steamed Bun for 200 silver.");
  EXPECT_EQ(faults(), "");
  // A price in tens of thousands, as the shop's card shows it, or in thousands and millions where the language
  // counts so; a unit letter that begins a word is none.
  struct Case {
    const char* card;
    int price;
    bool told;
  };
  const Case cases[] = {{"1.2 W", 12000, true},   {"1.235M", 1235000, true},    {"250K", 250000, true},
                        {"Bid 10k", 10000, true}, {"250 Kites", 250000, false}, {"10 kites", 10000, false}};
  int paid = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.card);
    const auto card = GameManager::gameBox->addAt<RSprite>({100, 100}, true);
    card->addLabel({}, c.card);
    ledger->mark();
    ledger->press(drive::locate(concat("\"", c.card, "\"")));
    card->dispose();
    paid += c.price;
    serverGives(200 - paid, 3);
    Wallet::pay(Player::TYPE_SILVER, c.price);
    EXPECT_EQ(faults().empty(), c.told);
  }
  // The market's line counts its goods after an X: goods that never reached the bag were told all the same.
  ledger->mark();
  SFloatTextEff::getInstance().addHtmlFloat("You bought <font color='#ffea00'>Steamed Bun X 10</font>.");
  EXPECT_THAT(faults(),
              testing::HasSubstr("told-not-given: the player was told \"Steamed Bun\" +10, the bag moved by 0"));
}

TEST_F(LedgerFixture, AGainThatNeverCameIsNoPrice) {
  // The figure of a told gain stands on the screen, in the message itself: it is no price that took the gain away.
  const auto message = GameManager::gameBox->add<RSprite>();
  message->addLabel({100, 100}, "Received Silver x1000");
  ledger->mark();
  SFloatTextEff::getInstance().addHtmlFloat("Received Silver x1000");
  EXPECT_THAT(faults(), testing::StartsWith(
                            "told-not-given: the player was told \"Silver\" +1000, the server's balance moved by 0"));
  message->dispose();
}

TEST_F(LedgerFixture, APriceLessWhatIsGivenBackIsTold) {
  // A quick play: its price stands on its button, and its result shows what came back; the silver falls by the
  // difference. The balance's own figures, before and after, differ by as much and tell nothing.
  struct Case {
    const char* what;
    const char *before, *after;  // The screen's texts before the gesture and after it.
    bool told;
    bool cameAfterTheMark = false;  // The price came up after the account was marked, before the gesture.
  };
  const Case cases[] = {
      {"a price and what came back", "Cost 500", "Given back: 150", true},
      {"a price and nothing back", "Cost 500", "The run is over", false},
      {"the balance before and after", "Silver 1000", "Silver 650", false},
      // A play again: the judgement came while the last play's bar ran, and its result with the price came after.
      {"a price that came up after the mark", "Cost 500", "Given back: 150", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.cameAfterTheMark) ledger->mark();
    const auto before = GameManager::gameBox->add<RSprite>();
    before->addLabel({100, 100}, c.before);
    // The glance of the gesture's press, or the mark.
    c.cameAfterTheMark ? ledger->glance() : ledger->mark();
    before->dispose();
    const auto after = GameManager::gameBox->add<RSprite>();
    after->addLabel({100, 100}, c.after);
    serverGives(-350);
    Wallet::pay(Player::TYPE_SILVER, 350);
    EXPECT_EQ(
        faults(),
        c.told ? "" : "given-untold: \"Silver\" moved by -350 on the server with nothing on the screen that says so");
    after->dispose();
    serverGives(0);
    Wallet::earn(Player::TYPE_SILVER, 350);
    ledger->mark();
  }
}

TEST_F(LedgerFixture, PricesPaidAtSeveralGesturesAreToldOneByOne) {
  // Two purchases, each at the price that its button showed: no screen shows their sum, and each piece was told.
  struct Gesture {
    const char *before, *after;  // The screen's texts before the gesture and after it.
    int paid;
  };
  struct Case {
    const char* what;
    std::vector<Gesture> gestures;
    const char* fault;  // Empty for none.
  };
  const Case cases[] = {
      {"two prices, each on its button", {{"Cost 50", "", 50}, {"Cost 500", "", 500}}, ""},
      {"two plays, each a price less what came back",
       {{"Cost 500", "Given back: 150", 350}, {"Cost 500", "Given back: 150", 350}},
       ""},
      {"a second price that no screen showed",
       {{"Cost 50", "", 50}, {"Cost 500", "", 520}},
       "given-untold: \"Silver\" moved by -570 on the server with nothing on the screen that says so"},
      {"what came back, without the price that stood before",
       {{"Cost 50", "", 50}, {"", "Given back: 150", 350}},
       "given-untold: \"Silver\" moved by -400 on the server with nothing on the screen that says so"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ledger->mark();
    int paid = 0;
    for (const Gesture& gesture : c.gestures) {
      glanceAt(gesture.before);
      paid += gesture.paid;
      serverGives(-paid);
      Wallet::pay(Player::TYPE_SILVER, gesture.paid);
      glanceAt(gesture.after);
    }
    EXPECT_EQ(faults(), c.fault);
    startAgain();
  }
}

TEST_F(LedgerFixture, AMonkeyNotesThePricesThatItsGesturesShow) {
  // One monkey step: a gesture opens a question with its price, the next agrees to it and the question goes. The
  // journey's own account judges the price that stood between the two.
  struct Case {
    const char* question;
    const char* fault;  // Empty for none.
  };
  const Case cases[] = {
      {"Spend 20 gold?", ""},
      {"Spend the gold?", "given-untold: \"Gold\" moved by -20 on the server with nothing on the screen that says so"},
  };
  journey.run("wait 100ms");  // The journey's account opens at the step after the log-in.
  int gold = 50;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.question);
    stagePurchase("Buy", c.question, gold);
    std::string found;
    try {
      journey.run("monkey 2");
      journey.run("ledger");
    } catch (const drive::StepFailure& failure) {
      found = failure.what();
    }
    EXPECT_EQ(gold, 50 - 20 * (&c - cases + 1)) << "the monkey did not agree to the question";
    if (*c.fault) {
      EXPECT_THAT(found, testing::HasSubstr(c.fault));
    } else {
      EXPECT_EQ(found, "");
    }
  }
}

TEST_F(LedgerFixture, AMonkeysFindingNamesItsGestureAndWhatMovedItsFigure) {
  // A walk whose second gesture pays gold, and two more after it: the finding names the gesture that paid, its screen
  // and the move, not a sum at the walk's end.
  struct Case {
    const char* caption;
    std::vector<const char*> fault;  // Empty for none.
  };
  const Case cases[] = {
      {"Spend 20 gold", {}},
      {"Spend the gold",
       {"the first at gesture 2 on city: given-untold: \"Gold\" moved by -20 on the server", "2. tap 4",
        "the server moved \"Gold\" by no request -20; told by nothing"}},
  };
  journey.run("wait 100ms");  // The journey's account opens at the step after the log-in.
  int gold = 50;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    stagePurchase("Look", c.caption, gold, [] {
      const auto rest = GameManager::gameBox->addAt<RSprite>({400, 300}, true);
      rest->addLabel({}, "Rest");
      rest->on(Mouse::kClick, [] {});
    });
    std::string found;
    try {
      journey.run("monkey 4");
    } catch (const drive::StepFailure& failure) {
      found = failure.what();
    }
    EXPECT_EQ(gold, 50 - 20 * (&c - cases + 1)) << "the monkey did not pay";
    for (const char* part : c.fault) EXPECT_THAT(found, testing::HasSubstr(part));
    if (c.fault.empty()) EXPECT_EQ(found, "");
    GameManager::gameBox->removeChildren();
  }
}

// A monkey and an explore walk each judge the account before a restart on a way of their own.
class WalkRestartFixture : public LedgerFixture, public testing::WithParamInterface<const char*> {};

TEST_P(WalkRestartFixture, WhatTheJudgementBeforeARestartFindsIsTheFindingOfItsGesture) {
  // A walk that restarts after a gesture that moved what the player holds judges the account first: a payment that the
  // screens have not caught up with when the restart comes is that gesture's finding, with the gestures before it, as
  // at the walk's end; a payment told and credited lets the walk restart.
  struct Case {
    const char* caption;
    bool credited;      // Whether the screens pay it too.
    const char* fault;  // Empty for a walk that restarts.
  };
  const bool monkey = std::string_view(GetParam()) == "monkey";
  const Case cases[] = {
      {"Spend the gold", false,
       monkey ? "faults of the ledger (the monkey-finding lines), the first at gesture 1"
              : "faults of the guards and the ledger (the explore-finding lines)"},
      {"Spend 20 gold", true, ""},
  };
  constexpr int kTapsBeforeThePayment = 100;  // A walk restarts a hundred gestures apart at the least.
  journey.run("wait 100ms");                  // The journey's account opens at the step after the log-in.
  int gold = 50;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    int taps = 0;
    const auto pays = GameManager::gameBox->addAt<RSprite>({400, 300}, true);
    pays->addLabel({}, c.caption);
    pays->on(Mouse::kClick, [this, &c, &taps, &gold] {
      if (++taps != kTapsBeforeThePayment) return;
      gold -= 20;
      journey.standin().mergeState(Value::object({{"user_info", Value::object({{"gold", gold}})}}));
      if (c.credited) Wallet::pay(Player::TYPE_GOLD, 20);
    });
    std::string found;
    bool restarted = false;
    try {
      journey.run(concat(GetParam(), " 400 restarts"));
    } catch (const drive::Restart&) {
      restarted = true;
    } catch (const drive::StepFailure& failure) {
      found = failure.what();
    }
    EXPECT_GE(taps, kTapsBeforeThePayment) << "the walk did not pay";
    if (*c.fault) {
      EXPECT_THAT(found, testing::HasSubstr(c.fault));
      // An explore walk's findings are its lines; its failure counts them.
      if (monkey) EXPECT_THAT(found, testing::HasSubstr("given-untold: \"Gold\" moved by -20 on the server"));
      EXPECT_THAT(found, testing::Not(testing::HasSubstr("before the restart")));
    } else {
      EXPECT_EQ(found, "");
      EXPECT_TRUE(restarted);
    }
    GameManager::gameBox->removeChildren();
    if (restarted) break;  // The client has left: the walk goes on in a new process, which this test does not start.
    // The screens catch up, and the next case's account opens on what both hold.
    Player::getInstance().updateSingle(Player::TYPE_GOLD, gold);
    ledger->mark();
    journey.run("wait 100ms");
  }
}

INSTANTIATE_TEST_SUITE_P(Walks, WalkRestartFixture, testing::Values("monkey", "explore"));

TEST_F(LedgerFixture, APopUpThatTellsAGainOfTheGestureBeforeTellsItOnce) {
  // An inn's box: the visit's answer books the present, which a pop-up tells once the box has opened, a gesture later.
  // Or the wandering's find, whose box shows its figure before the message that names it as the window closes.
  struct Case {
    const char* what;
    bool toldAtOnce;  // Whether a pop-up, or the message, told it at its own gesture too.
    bool secondGain;  // Whether the later telling tells a gain as large of its own gesture.
    bool byMessage;   // Told by a floating message that names it, not by a pop-up.
    const char* fault;
  };
  const Case cases[] = {
      {"told a gesture later", false, false, false, ""},
      {"told at once and again later", true, false, false,
       "told-not-given: the player was told \"Steamed Bun\" +2, the bag moved by 0"},
      {"a later gain as large, told by its own pop-up", false, true, false, ""},
      {"named by a message a gesture later", false, false, true, ""},
      {"named by a message at once and again later", true, false, true,
       "told-not-given: the player was told \"Steamed Bun\" +2, the bag moved by 0"},
  };
  const auto tell = [](bool byMessage) {
    if (byMessage) {
      SFloatTextEff::getInstance().addHtmlFloat("You found Steamed Bun x2.");
    } else {
      AwardDropPanel::announced({{"matter", kBun, 2}});
    }
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto box = GameManager::gameBox->addAt<RSprite>({400, 300}, true);
    box->addLabel({}, "Open the box: 2 taps");
    ledger->mark();
    ledger->press(drive::locate("\"Open the box: 2 taps\""));
    serverGives(0, 2);
    if (c.toldAtOnce) tell(c.byMessage);
    EXPECT_EQ(faults(true), "");
    box->dispose();
    journey.step("wait 1s");
    ledger->mark();  // With nothing standing that counts two.
    if (c.secondGain) serverGives(0, 4);
    tell(c.byMessage);
    EXPECT_EQ(faults(true), c.fault);
    journey.step("wait 20s");  // Past the time within which a pop-up may tell it late.
    serverGives(0);
    ledger->mark();
  }
}

TEST_F(LedgerFixture, AnAwardHeldOutToBeTakenIsOnItsWay) {
  // A quick battle's award: the server books it with the report, and the button that holds it out credits and tells
  // it when tapped.
  struct Case {
    const char* what;
    int booked, offered;
    bool taken, disposed;  // The button tapped; the button gone untapped.
    const char* fault;     // Empty for none.
  };
  const Case cases[] = {
      {"an award that waits on its button", 2400, 2400, false, false, ""},
      {"an award taken from its button", 2400, 2400, true, false, ""},
      {"more booked than the button holds out", 4800, 2400, false, false,
       "given-untold: \"Silver\" moved by +2400 on the server"},
      {"a button gone with its award untaken", 2400, 2400, false, true,
       "given-untold: \"Silver\" moved by +2400 on the server"},
  };
  int silver = 1000;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ledger->mark();
    const auto button = GameManager::gameBox->addAt<RSprite>({400, 300}, true);
    button->addLabel({}, "Take reward");
    AwardDropPanel::offer(*button, {{"user", 1, c.offered}});
    silver += c.booked;
    journey.standin().mergeState(Value::object({{"user_info", Value::object({{"silver", silver}})}}));
    if (c.taken) {
      button->dispose();
      Wallet::earn(Player::TYPE_SILVER, c.offered);
      AwardDropPanel::announced({{"user", 1, c.offered}});
    }
    if (c.disposed) button->dispose();
    if (*c.fault) {
      EXPECT_THAT(faults(), testing::StartsWith(c.fault));
    } else {
      EXPECT_EQ(faults(), "");
    }
    // What the screens have yet to credit.
    if (!c.taken) {
      button->dispose();
      Wallet::setBalance(Player::TYPE_SILVER, silver);
    }
  }
}

// An inn's visit: the server books the silver at the tap, the talk that opens tells it, and the screen holds it out
// until the talk is closed, a gesture later. What told it at the gesture that held it out tells it as it is let go; a
// figure that stood on the screen before that gesture does not.
TEST_F(LedgerFixture, AnAwardHeldOutIsToldFromTheGestureThatHeldItOut) {
  for (const bool talkTells : {true, false}) {
    SCOPED_TRACE(talkTells ? "the talk tells it" : "nothing tells it");
    const auto tip = GameManager::gameBox->addAt<RSprite>({10, 10});
    tip->addLabel({}, "A guest pays 300 silver");
    const auto visit = GameManager::gameBox->addAt<RSprite>({800, 560}, true);
    visit->addLabel({}, "Visit");
    ledger->mark();
    ledger->press(drive::locate("\"Visit\""));
    serverGives(300);
    const auto talk = GameManager::gameBox->addAt<RSprite>({300, 300}, true);
    talk->addLabel({}, talkTells ? "Thank you, master. Silver +300" : "Thank you, master.");
    // A tap anywhere closes it.
    const auto anywhere = GameManager::gameBox->addAt<RSprite>({800, 20}, true);
    anywhere->addLabel({}, "Close");
    AwardDropPanel::offer(*talk, {{"user", 1, 300}});
    EXPECT_EQ(faults(), "");
    ledger->press(drive::locate("\"Close\""));
    talk->dispose();
    Wallet::earn(Player::TYPE_SILVER, 300);
    const std::string found = faults();
    if (talkTells) {
      EXPECT_EQ(found, "");
    } else {
      EXPECT_THAT(found, testing::HasSubstr("given-untold: \"Silver\" moved by +300 on the server"));
    }
    GameManager::gameBox->removeChildren();
    startAgain();
  }
}

TEST_F(LedgerFixture, HeroTokensAreOnTheBooks) {
  // The player model keeps no hero tokens; the server's count moves as the recruit hall's messages say.
  const auto tokens = [&](int count) {
    journey.standin().mergeState(Value::object({{"hall", Value::object({{"tokens", count}})}}));
  };
  tokens(10);
  ledger->mark();
  tokens(20);
  EXPECT_THAT(faults(), testing::StartsWith("given-untold: \"Hero tokens\" moved by +10 on the server"));
  tokens(30);
  SFloatTextEff::getInstance().addNormalFloat("Hero tokens +10");
  EXPECT_EQ(faults(), "");
  tokens(40);
  SFloatTextEff::getInstance().addNormalFloat("Hero tokens +20");
  EXPECT_THAT(faults(), testing::StartsWith("told-not-given: the player was told \"Hero tokens\" +20"));
}

TEST_F(LedgerFixture, ActivityTokensAreOnTheBooks) {
  // A daily task's claim pops up the tokens that it grants: they move the server's count, and no bag item.
  const auto tokens = [&](int count) {
    journey.standin().mergeState(Value::object({{"dailyTask", Value::object({{"activity", count}})}}));
  };
  tokens(120);
  ledger->mark();
  tokens(135);
  EXPECT_THAT(faults(), testing::StartsWith("given-untold: \"Activity Token\" moved by +15 on the server"));
  tokens(150);
  AwardDropPanel::announced({{"other", 710, 15}});
  EXPECT_EQ(faults(), "");
  AwardDropPanel::announced({{"other", 710, 15}});
  EXPECT_THAT(faults(), testing::StartsWith("told-not-given: the player was told \"Activity Token\" +15"));
}

TEST_F(LedgerFixture, TheAlliancesHonourAndAnEventsPointsAreOnTheBooks) {
  // The player model keeps none of them: the server's count moves as the screens tell it. A count of tries is told by
  // its new figure; the flag's points, which its ranking shows as they stand, by what is told of them alone.
  struct Case {
    const char* what;
    const char* path;        // The server's count that the answer moved.
    int move;                // By how much.
    const char* floated;     // What a floating message told; empty for none.
    DropList popped;         // What a pop-up told.
    const char* fault;       // The start of the fault; empty for none.
    const char* shown = "";  // A figure that the screen shows after the move.
  };
  const Case cases[] = {
      {"a catch's honour that never arrives",
       "shop.honor",
       0,
       "Honour +15",
       {},
       "told-not-given: the player was told \"Honour\" +15, the server's balance moved by 0"},
      {"a catch's honour booked", "shop.honor", 15, "Honour +15", {}, ""},
      {"honour popped up and never booked",
       "shop.honor",
       0,
       "",
       {{"user", 49, 300}},
       "told-not-given: the player was told \"Honour\" +300"},
      {"honour spent with nothing said",
       "shop.honor",
       -500,
       "",
       {},
       "given-untold: \"Honour\" moved by -500 on the server"},
      {"a donation's contribution booked", "alliance.contribute", 10, "Contribution +10", {}, ""},
      {"a task's contribution that never arrives",
       "alliance.contribute",
       0,
       "Contribution +10",
       {},
       "told-not-given: the player was told \"Contribution\" +10"},
      {"points told and never booked",
       "flag.point",
       0,
       "New Year flag points +10",
       {},
       "told-not-given: the player was told \"New Year flag points\" +10"},
      {"a shake's points, which the ranking shows", "flag.point", 10, "", {}, ""},
      {"an arena try used, its count shown", "arena.match_num", -1, "", {}, "", "Tries left: 119"},
      {"an arena try used, its count shown nowhere",
       "arena.match_num",
       -1,
       "",
       {},
       "given-untold: \"Arena tries\" moved by -1 on the server"},
      {"wheel tickets bought with nothing said",
       "luckywheel.tickets",
       5,
       "",
       {},
       "given-untold: \"Wheel tickets\" moved by +5 on the server"},
      // Each of the other counts, moved with nothing said, or told and never booked where only what is told of it
      // is judged.
      {"shop tickets spent", "luckywheel.jf_tickets", -10, "", {}, "given-untold: \"shop tickets\" moved by -10"},
      {"spins told and never made",
       "luckywheel.used_today",
       0,
       "Tickets used today +10",
       {},
       "told-not-given: the player was told \"Tickets used today\" +10"},
      {"voyage tokens bought", "voyage.token", 3, "", {}, "given-untold: \"voyage tokens\" moved by +3"},
      {"a price card used", "voyage.cards", -1, "", {}, "given-untold: \"price cards\" moved by -1"},
      {"the clinic's energy told and never gathered",
       "clinic.energy",
       0,
       "Energy +100",
       {},
       "told-not-given: the player was told \"Energy\" +100"},
      {"needles spent", "clinic.needles", -3, "", {}, "given-untold: \"Silver Needle\" moved by -3"},
      {"pills taken", "clinic.pills", -2, "", {}, "given-untold: \"pills\" moved by -2"},
      {"elixirs poured", "clinic.yuandan", -30, "", {}, "given-untold: \"elixirs\" moved by -30"},
      {"elixirs drawn, the count shown", "clinic.yuandan", 3, "", {}, "", "123"},
      {"shenfu paid for a synthesis", "furnace.shenfu", -10, "", {}, "given-untold: \"Shenfu\" moved by -10"},
      {"draw points told and never booked",
       "sign.draw_point",
       0,
       "draw points +25",
       {},
       "told-not-given: the player was told \"draw points\" +25"},
      {"a blessing gained", "flowers.bless", 50, "", {}, "given-untold: \"Blessing\" moved by +50"},
      {"an arrow shot", "archery.arrows", -1, "", {}, "given-untold: \"arrows\" moved by -1"},
      {"a game's score", "kill.score", 300, "", {}, "given-untold: \"Score\" moved by +300"},
      {"a play used", "baozipu.plays", -1, "", {}, "given-untold: \"Plays left\" moved by -1"},
      {"a free strike used", "gem.tequan_free", -1, "", {}, "given-untold: \"Free strikes\" moved by -1"},
      {"a free strike used, its count shown", "gem.tequan_free", -1, "", {}, "", "x119"},
      {"furnace stones spent", "furnace.furnstone", -5, "", {}, "given-untold: \"Azure Dragon Stone\" moved by -5"},
      {"matter stones spent", "furnace.matterstone", -2, "", {}, "given-untold: \"Weapon Matter Stone\" moved by -2"},
      {"matter stones spent, the counter showing what is left", "furnace.matterstone", -2, "", {}, "", "118"},
  };
  const auto count = [&](const std::string& path, int value) {
    // The furnace keeps its stones in a store of records, one a stone; its shenfu is a count as the others are.
    Value state = path.starts_with("furnace.") && path.ends_with("stone")
                      ? Value::list({Value::object(
                            {{"sys_matter_id", path.ends_with("furnstone") ? 90003044 : 90003041}, {"num", value}})})
                      : Value(value);
    const std::vector<std::string> keys = split(path, ".");
    for (auto key = keys.rbegin(); key != keys.rend(); ++key) state = Value::object({{*key, state}});
    journey.standin().mergeState(state);
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    count(c.path, 120);
    ledger->mark();
    count(c.path, 120 + c.move);
    if (*c.floated) SFloatTextEff::getInstance().addNormalFloat(c.floated);
    AwardDropPanel::announced(c.popped);
    const Ref<RSprite> figure = GameManager::gameBox->add<RSprite>();
    if (*c.shown) figure->addLabel({100, 100}, c.shown);
    expectFault(faults(), c.fault);
    figure->dispose();
    count(c.path, 120);
    ledger->mark();
  }
}

TEST_F(LedgerFixture, AGainIsWhatItsQuestionOrTipPromised) {
  // A sale asks "Sell for 120 silver?", or its tip says what it sells for and a question of no price asks to go on,
  // or the player agreed once not to be asked again: the answer takes the buns and must pay what was promised.
  struct Case {
    const char* what;
    const char* words;  // The question's words.
    bool remembered;    // Answered by a yes remembered from before, with no question shown.
    const char* tip;    // The line of the tip whose button opened the question; empty for none.
    int silver;         // What the answer paid.
    int buns;           // What it took.
    const char* fault;  // The start of the fault; empty for none.
  };
  const Case cases[] = {
      {"the promise kept", "Sell for 120 silver?", false, "", 120, 1, ""},
      {"nothing paid", "Sell for 120 silver?", false, "", 0, 1,
       "gain-not-the-promise: the question promised \"Silver\" 120, and the answer gave none of it for \"Steamed "
       "Bun\" 1"},
      {"half paid", "Sell for 120 silver?", false, "", 60, 1,
       "gain-not-the-promise: the question promised \"Silver\" 120, and the answer gave 60"},
      {"more paid", "Sell for 120 silver?", false, "", 200, 1, ""},
      {"nothing paid, not asked again", "Sell for 120 silver?", true, "", 0, 1,
       "gain-not-the-promise: the question promised \"Silver\" 120"},
      {"paid, not asked again", "Sell for 120 silver?", true, "", 120, 1, ""},
      {"nothing paid for what the tip promised", "This is precious. Sell it?", false, "Sells for 300 silver", 0, 1,
       "gain-not-the-promise: the press promised \"Silver\" 300"},
      {"the tip's promise kept", "This is precious. Sell it?", false, "Sells for 300 silver", 300, 1, ""},
  };
  const auto questionFaults = [&] {
    std::vector<std::string> found;
    for (const std::string& fault : ledger->judge()) {
      if (fault.find("-the-promise: ") != std::string::npos || fault.find("-the-question: ") != std::string::npos)
        found.push_back(fault);
    }
    return join(found, "\n");
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    serverGives(0, 10);
    ledger->mark();
    Ref<RSprite> tip;
    if (*c.tip) {
      tip = GameManager::gameBox->addAt<RSprite>({200, 200}, true);
      tip->addLabel({0, 0}, c.tip);
      tip->addLabel({0, 40}, "Sell");
      journey.step("wait 100ms");
      ledger->press(drive::locate("\"Sell\""));
    }
    Ref<PAlertPanel> dialog;
    if (c.remembered) {
      ledger->press({1, 1});
      AlertNoTipsManager::me().setKey("ledger-sale", AlertNoTipsManager::TYPE_OK);
      RAlert::show(c.words, {.onOk = [] {}, .cancel = true, .key = "ledger-sale"});
    } else {
      dialog = RAlert::confirm(c.words, [] {});
      journey.step("wait 1s");
      ledger->press(drive::locate("image:btn_ok_up"));
    }
    serverGives(c.silver, 10 - c.buns);
    ledger->glance();
    expectFault(questionFaults(), c.fault);
    if (dialog) dialog->forceClose();
    if (tip) tip->dispose();
    AlertNoTipsManager::me().clear();
    journey.step("wait 1s");
  }
}

TEST_F(LedgerFixture, TheScreensShowTheServersFigure) {
  Wallet::earn(Player::TYPE_GOLD, 10);
  AwardDropPanel::announced({{"user", 12, 10}});
  EXPECT_TRUE(faults().ends_with("figures-differ: the screens show \"Gold\" at 60 where the server holds 50"))
      << faults();
  // Told once: the next account starts from there.
  journey.standin().mergeState(Value::object({{"user_info", Value::object({{"gold", 60}})}}));
  ledger->mark();
  EXPECT_EQ(faults(), "");
}

// At the cap the model keeps twice what the level asks and tells the player so: what a fight told past it is lost, and
// the server must have let it go as well, or the bar and the next login disagree.
TEST_F(LedgerFixture, ExperiencePastTheCapIsLostOnBothSides) {
  constexpr int kLevel = 20;
  const double cap = 2.0 * getTb<LevelTb>(kLevel)->need_exp;
  Player& model = Player::getInstance();
  for (const bool serverKeepsIt : {false, true}) {
    journey.standin().mergeState(
        Value::object({{"user_info", Value::object({{"level", kLevel}, {"exp", cap - 100}})}}));
    model.level = kLevel;
    model.exp = cap - 100;
    ledger->mark();
    model.updateSingleAdd(Player::TYPE_EXP, 500);
    AwardDropPanel::announced({{"user", 20, 500}});
    ASSERT_EQ(model.exp, cap);
    journey.standin().mergeState(
        Value::object({{"user_info", Value::object({{"exp", serverKeepsIt ? cap + 400 : cap}})}}));
    EXPECT_EQ(faults(), serverKeepsIt ? concat("figures-differ: the screens show \"Experience\" at ", cap,
                                               " where the server holds ", cap + 400)
                                      : "")
        << serverKeepsIt;
  }
}

TEST_F(LedgerFixture, APatientJudgementWaitsForAPopUpThatCreditsLater) {
  serverGives(500);
  // The answer has come; the pop-up that tells of it waits for an animation.
  for (int gesture = 0; gesture < 3; ++gesture) EXPECT_EQ(faults(true), "");
  Wallet::earn(Player::TYPE_SILVER, 500);
  AwardDropPanel::announced({{"user", 1, 500}});
  EXPECT_EQ(faults(true), "");
  // A move that nothing ever tells of is told at last.
  serverGives(800);
  const std::string found = faultsAtLast();
  EXPECT_TRUE(found.starts_with("given-untold: \"Silver\" moved by +300")) << found;
}

// The wandering encounter: the server books its find (two buns) as it answers, and the wheel runs three and a half
// seconds to the dialog that tells it. A find that nothing tells is found once that wait is over.
TEST_F(LedgerFixture, APatientJudgementWaitsForTheWheelThatRunsToItsFind) {
  serverGives(0, 2);
  for (int tick = 0; tick < 7; ++tick) {
    EXPECT_EQ(faults(true), "") << "after " << tick * 500 << " ms";
    journey.step("wait 500ms");
  }
  GameManager::gameBox->addAt<RSprite>({300, 300})->addLabel({}, "On the road you met fortune: Steamed Bun x2.");
  EXPECT_EQ(faults(true), "");
  GameManager::gameBox->removeChildren();
  serverGives(0, 4);
  const std::string found = faultsAtLast();
  EXPECT_TRUE(found.starts_with("given-untold: \"Steamed Bun\" moved by +2")) << found;
}

// A refresh that puts the screens right excuses nothing that they showed before it: a reward credited twice on the
// screens for the once that the server booked is a fault as soon as the answer has come, though a heartbeat sets the
// screens to the server's figure before the next gesture. A credit that comes late, and once, is waited for.
TEST_F(LedgerFixture, ScreensAheadOfTheServerAreAFaultThenAndThere) {
  struct Case {
    const char* what;
    int creditedAtOnce, creditedLater;  // Of a reward of 500 silver that the server pays once.
    bool fails;
  };
  const Case cases[] = {
      {"credited twice, then put right by a heartbeat", 2, 0, true},
      {"credited late, once", 0, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ledger->mark();
    serverGives(500);
    AwardDropPanel::announced({{"user", 1, 500}});
    Wallet::earn(Player::TYPE_SILVER, 500 * c.creditedAtOnce);
    std::string found = faults(true);
    journey.step("wait 5s");
    // The heartbeat's figures, or the late credit.
    if (c.creditedAtOnce > 0) Wallet::setBalance(Player::TYPE_SILVER, 1500);
    Wallet::earn(Player::TYPE_SILVER, 500 * c.creditedLater);
    found += faults(true);
    if (c.fails) {
      EXPECT_TRUE(
          found.starts_with("told-not-given: the player was told \"Silver\" +500, the screens' figure moved "
                            "by +1000"))
          << found;
    } else {
      EXPECT_EQ(found, "");
    }
    startAgain();
  }
}

// A price is paid on the screens as the server grants it, whatever award it buys comes later: a fight's action points
// shown unpaid until its award is credited, or until a heartbeat's figures, are a fault then and there, though the
// award is waited for. Paid at the answer, with the award credited late, the account holds.
TEST_F(LedgerFixture, APriceIsPaidOnTheScreensAsItIsGranted) {
  enum class Paid { AtTheAnswer, WithTheAward, ByARefresh };
  struct Case {
    const char* what;
    Paid paid;
    bool fails;
  };
  const Case cases[] = {
      {"paid at the answer", Paid::AtTheAnswer, false},
      {"paid with the award, once it is credited", Paid::WithTheAward, true},
      {"paid only by a heartbeat after the award", Paid::ByARefresh, true},
  };
  const auto label = GameManager::gameBox->addAt<RSprite>({100, 100}, true);
  label->addLabel({}, "Fight 2");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ledger->mark();
    ledger->press(drive::locate("\"Fight 2\""));
    journey.standin().mergeState(Value::object({{"user_info", Value::object({{"physical", 98}})}}));
    serverGives(500);
    if (c.paid == Paid::AtTheAnswer) Wallet::pay(Player::TYPE_PHYSICAL, 2);
    std::string found = faults(true);
    journey.step("wait 5s");
    AwardDropPanel::announced({{"user", 1, 500}});
    Wallet::earn(Player::TYPE_SILVER, 500);
    if (c.paid == Paid::WithTheAward) Wallet::pay(Player::TYPE_PHYSICAL, 2);
    found += faults(true);
    if (c.paid == Paid::ByARefresh) Wallet::setBalance(Player::TYPE_PHYSICAL, 98);
    found += faults(true);
    if (c.fails) {
      EXPECT_THAT(found, testing::HasSubstr("the screens show \"Action points\" at 100 where the server holds 98"));
    } else {
      EXPECT_EQ(found, "");
    }
    journey.standin().mergeState(Value::object({{"user_info", Value::object({{"physical", 100}})}}));
    Wallet::setBalance(Player::TYPE_PHYSICAL, 100);
    startAgain();
  }
  label->dispose();
}

// Awards that fly in one by one, each told and credited as it lands, for longer than the patience in all: the
// judgement waits from the last one told. Once nothing more is told, a gain still untold is found.
TEST_F(LedgerFixture, APatientJudgementWaitsWhileAwardsArriveOneByOne) {
  serverGives(1200);
  for (int award = 0; award < 10; ++award) {
    journey.step("wait 5s");
    EXPECT_EQ(faults(true), "") << "award " << award;
    Wallet::earn(Player::TYPE_SILVER, 100);
    AwardDropPanel::announced({{"user", 1, 100}});
  }
  // 1000 of the 1200 told; the rest never comes.
  const std::string found = faultsAtLast();
  EXPECT_TRUE(found.starts_with("told-not-given: the player was told \"Silver\" +1000")) << found;
}

// Plays bought one after another at a price on the screen, each giving some back: the server books both at its tap,
// the screens pay the price then and credit what came back a while later, for longer than the patience in all. The
// judgement waits from the last move booked.
TEST_F(LedgerFixture, APatientJudgementWaitsThroughPurchasesMadeOneAfterAnother) {
  const auto label = GameManager::gameBox->addAt<RSprite>({100, 100}, true);
  label->addLabel({}, "Play again 100");
  label->addLabel({0, 100}, "Given back: 20");
  ledger->mark();
  for (int play = 1; play <= 8; ++play) {
    ledger->press(drive::locate("\"Play again 100\""));
    serverGives(-80 * play);
    Wallet::pay(Player::TYPE_SILVER, 100);
    if (play > 1) Wallet::earn(Player::TYPE_SILVER, 20);
    journey.step("wait 5s");
    EXPECT_EQ(faults(true), "") << "play " << play;
  }
  Wallet::earn(Player::TYPE_SILVER, 20);
  EXPECT_EQ(faults(true), "");
  label->dispose();
  serverGives(0);
  Wallet::setBalance(Player::TYPE_SILVER, 1000);
}

// One answer's award told in two pop-ups, the second opening once the first has closed, as a sign-in's day and its
// cumulative award: the gain that the second tells is told. Where no pop-up follows, it is told by none.
TEST_F(LedgerFixture, AGainToldByThePopUpThatFollowsAtOnceIsTold) {
  for (const bool follows : {true, false}) {
    SCOPED_TRACE(follows ? "a pop-up follows" : "no pop-up follows");
    journey.standin().mergeState(Value::object({{"items", Value::list()}}));
    ledger->mark();
    serverGives(500, 2);
    CAwardShow::show({{"user", 1, 500}}, {.closeComplete = [follows] {
                       if (follows) CAwardShow::show({{"matter", kBun, 2}});
                     }});
    journey.step("wait 2s");
    EXPECT_EQ(faults(true), "");
    journey.step("tap 512,200");
    journey.step("wait 2s");
    const std::string found = faults(true);
    if (follows) {
      EXPECT_EQ(found, "");
      journey.step("tap 512,200");
      journey.step("wait 2s");
      EXPECT_EQ(faults(true), "");
    } else {
      // Nothing follows: once the moment that an animation may take has passed, the buns are untold.
      const std::string atLast = found.empty() ? faultsAtLast() : found;
      EXPECT_TRUE(atLast.starts_with("given-untold: \"Steamed Bun\" moved by +2")) << atLast;
    }
    Wallet::earn(Player::TYPE_SILVER, -500);
    journey.standin().mergeState(Value::object({{"user_info", Value::object({{"silver", 1000}})}}));
  }
  journey.standin().mergeState(Value::object({{"items", Value::list()}}));
}

TEST_F(LedgerFixture, APatientJudgementWaitsForACellThatCountsLater) {
  const auto stack = [](int count) {
    return Value::object({{"id", 7}, {"sys_matter_id", kBun}, {"matter_type", 50}, {"own_num", count}});
  };
  const auto cell = GameManager::gameBox->add<ItemMatterTbBox>(getTb<MatterTb>(kBun));
  journey.standin().mergeState(Value::object({{"items", Value::list({stack(7)})}}));
  cell->showOwnNum(7);
  ledger->mark();
  // A compound has taken three; its cell shows what is left once its animation has played.
  journey.standin().mergeState(Value::object({{"items", Value::list({stack(4)})}}));
  for (int gesture = 0; gesture < 3; ++gesture) EXPECT_EQ(faults(true), "");
  cell->showOwnNum(4);
  EXPECT_EQ(faults(true), "");
  // A cell that never comes to the server's count is told at last.
  journey.standin().mergeState(Value::object({{"items", Value::list({stack(1)})}}));
  const std::string found = faultsAtLast();
  EXPECT_TRUE(found.starts_with("given-untold: \"Steamed Bun\" moved by -3")) << found;
  journey.standin().mergeState(Value::object({{"items", Value::list()}}));
  cell->dispose();
}

// A compound that uses up a stack: the server holds none of it, and a gem of the next level that no cell shows yet.
// The cell counts the three until the line has played, then the new gem as the success plays, and the message that
// the compound succeeded comes last.
TEST_F(LedgerFixture, APatientJudgementWaitsForACellWhoseStackIsUsedUp) {
  constexpr int kGem = 4030002, kNextGem = 4030003;
  const auto stack = [](int id, int matter, int count) {
    return Value::object({{"id", id}, {"sys_matter_id", matter}, {"matter_type", 40}, {"own_num", count}});
  };
  enum class Shows { kCellAndMessage, kCellAlone, kTheUsedUpStack };
  for (const Shows shows : {Shows::kCellAndMessage, Shows::kCellAlone, Shows::kTheUsedUpStack}) {
    SCOPED_TRACE(static_cast<int>(shows));
    // The compound's panel: the gems that it uses, and its button.
    const auto panel = GameManager::gameBox->addAt<RSprite>({100, 100}, true);
    Ref<ItemMatterTbBox> cell = panel->add<ItemMatterTbBox>(getTb<MatterTb>(kGem));
    panel->addLabel({200, 0}, "Compound");
    journey.standin().mergeState(Value::object({{"items", Value::list({stack(8, kGem, 3)})}}));
    cell->showOwnNum(3);
    ledger->mark();
    ledger->press(drive::locate("\"Compound\""));
    journey.standin().mergeState(Value::object({{"items", Value::list({stack(9, kNextGem, 1)})}}));
    for (int gesture = 0; gesture < 3; ++gesture) EXPECT_EQ(faults(true), "");
    if (shows != Shows::kTheUsedUpStack) {
      cell->dispose();
      cell = GameManager::gameBox->add<ItemMatterTbBox>(getTb<MatterTb>(kNextGem));
      cell->showOwnNum(1);
      for (int gesture = 0; gesture < 3; ++gesture) EXPECT_EQ(faults(true), "");
    }
    if (shows == Shows::kCellAndMessage) {
      SFloatTextEff::getInstance().addNormalFloat("The compound succeeded!");
      EXPECT_EQ(faults(true), "");
    } else {
      // A cell that keeps the used-up stack, or a gem that nothing says was made, is told at last.
      std::string found;
      for (int gesture = 0; gesture < 20 && found.empty(); ++gesture) {
        journey.step("wait 5s");
        found = faults(true);
      }
      EXPECT_THAT(found, testing::HasSubstr("given-untold: \"Onyx Gem 3\" moved by +1"));
    }
    cell->dispose();
    panel->dispose();
    journey.standin().mergeState(Value::object({{"items", Value::list()}}));
    ledger->mark();
  }
}

// A gem taken out of its piece comes back to the bag with a message that names none, while its type's cell on the
// inlay's strip counts the type's gems. Where that cell shows the server's total of the type, it tells the gem; a cell
// that still shows the old total, or no message, leaves it untold.
TEST_F(LedgerFixture, AGemTypesCellTellsAGemOfItsTypeThatCameBack) {
  constexpr int kOnyx = 4030004, kOtherOnyx = 4030002;
  const auto stack = [](int id, int matter, int count) {
    return Value::object({{"id", id}, {"sys_matter_id", matter}, {"matter_type", 40}, {"own_num", count}});
  };
  struct Case {
    const char* what;
    int shown;  // what the Defence Gem cell counts after the gem came back; the server holds 4
    bool message;
    bool told;
  };
  const Case cases[] = {
      {"the type's new total, with the message", 4, true, true},
      {"the type's old total, with the message", 3, true, false},
      {"the type's new total, without a message", 4, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    journey.standin().mergeState(
        Value::object({{"items", Value::list({stack(8, kOnyx, 1), stack(9, kOtherOnyx, 2)})}}));
    const auto cell = GameManager::gameBox->add<ItemMatterBox>(RTools::getGemFromType(3).icon);
    cell->setOwnNumVisible(true);
    cell->setOwnNum(3, 0);
    ledger->mark();
    journey.standin().mergeState(
        Value::object({{"items", Value::list({stack(8, kOnyx, 2), stack(9, kOtherOnyx, 2)})}}));
    cell->setOwnNum(c.shown, 0);
    if (c.message) SFloatTextEff::getInstance().addNormalFloat("The gem is back in your bag.");
    const std::string found = faults();
    if (c.told) {
      EXPECT_EQ(found, "");
    } else {
      EXPECT_THAT(found, testing::HasSubstr("given-untold: \"Onyx Gem 4\" moved by +1"));
    }
    cell->dispose();
    journey.standin().mergeState(Value::object({{"items", Value::list()}}));
    journey.step("wait 3s");
    ledger->mark();
  }
}

// A fighter whose stats weigh 3 * 100 + 2 * 50 + 400 / 4 + 10 + 10 + 10 = 530.
Value fighter(int id, int position) {
  return Value::object({{"id", id},
                        {"position", position},
                        {"attack", 100},
                        {"defense", 50},
                        {"hp", 400},
                        {"bone", 10},
                        {"shenfa", 10},
                        {"in_force", 10}});
}

TEST_F(LedgerFixture, TheTopBarShowsTheLineUpsPower) {
  // Two in the line-up, one resting, who counts for nothing.
  journey.standin().mergeState(
      Value::object({{"disciples", Value::list({fighter(1, 1), fighter(2, 2), fighter(3, 0)})}}));
  Player& model = Player::getInstance();
  model.teamPower = 1590;
  const auto bar = GameManager::gameBox->add<ComTeamPower>(true, 0xFFFFFF);
  ledger->mark();
  EXPECT_EQ(faults(), "figures-differ: the top bar shows \"Power\" at 1590 where the line-up's disciples weigh 1060");
  model.teamPower = 1060;
  model.updateSingle(Player::TYPE_TEAMPOWER, 1060);
  EXPECT_EQ(faults(), "");
  // A figure that is on its way (an answer or a count that runs up) is waited for, and told once it stays wrong.
  model.teamPower = 900;
  model.updateSingle(Player::TYPE_TEAMPOWER, 900);
  EXPECT_EQ(faults(true), "");
  EXPECT_EQ(faults(true),
            "figures-differ: the top bar shows \"Power\" at 900 where the line-up's disciples weigh 1060");
  // One that comes right meanwhile is never told.
  model.updateSingle(Player::TYPE_TEAMPOWER, 1060);
  EXPECT_EQ(faults(true), "");
  model.teamPower = 900;
  model.updateSingle(Player::TYPE_TEAMPOWER, 900);
  EXPECT_EQ(faults(true), "");
  model.teamPower = 1060;
  model.updateSingle(Player::TYPE_TEAMPOWER, 1060);
  EXPECT_EQ(faults(true), "");
  bar->dispose();
}

TEST(LedgerPlates, APlateShowsTheDisciplesPowerAsHisStatsWeigh) {
  drive::Journey journey;
  journey.run("start\ntap image:btn_dizi_\nwait 1500ms");
  drive::Ledger ledger(journey.standin());
  EXPECT_EQ(join(ledger.judge(), "\n"), "");
  // A forge raised the leader's attack in the screen's list; his plate was not drawn again.
  const Ref<InfoDiziNpc> leader = DiziDataManager::getInstance().findDizi(DiziDataManager::getInstance().zm_id);
  ASSERT_TRUE(leader);
  const int was = leader->zhanli();
  leader->attack += 20;
  EXPECT_THAT(join(ledger.judge(), "\n"),
              testing::HasSubstr(concat("figures-differ: the plate shows \"", leader->npcName, "\" at ", was,
                                        " power where his stats weigh ", was + 60)));
  leader->attack -= 20;
  EXPECT_EQ(join(ledger.judge(), "\n"), "");
  // The server raised his defense, and the screen never heard of it.
  Value disciples = journey.standin().currentPlayer().get("disciples");
  int at = 0;
  for (const Value& record : disciples) {
    if (record["id"].toInt() == leader->npcID) break;
    ++at;
  }
  ASSERT_LT(at, static_cast<int>(disciples.size()));
  Value raised = disciples[at];
  raised.set("defense", raised["defense"].toNumber() + 10);
  disciples.set(at, raised);
  journey.standin().mergeState(Value::object({{"disciples", disciples}}));
  EXPECT_THAT(join(ledger.judge(), "\n"),
              testing::HasSubstr(concat("figures-differ: the plate shows \"", leader->npcName, "\" at ", was,
                                        " power where his stats weigh ", was + 20, " on the server")));
}

// A cell that showed the count left tells the loss, though the next gesture has put it away (a tab changed) before the
// ledger judges; a cell that showed another count does not.
TEST_F(LedgerFixture, ALossIsToldByTheCountLeftThatACellShowedBeforeItWentAway) {
  const auto stack = [](int count) {
    return Value::object({{"id", 7}, {"sys_matter_id", kBun}, {"matter_type", 50}, {"own_num", count}});
  };
  for (const auto& [drawn, fault] : {std::pair{1, ""}, std::pair{5, "given-untold: \"Steamed Bun\" moved by -15"}}) {
    SCOPED_TRACE(drawn);
    const auto cell = GameManager::gameBox->add<ItemMatterTbBox>(getTb<MatterTb>(kBun));
    journey.standin().mergeState(Value::object({{"items", Value::list({stack(16)})}}));
    cell->showOwnNum(16);
    ledger->mark();
    journey.standin().mergeState(Value::object({{"items", Value::list({stack(1)})}}));
    cell->showOwnNum(drawn);
    ledger->glance();
    cell->dispose();
    const std::string found = faults();
    if (*fault) {
      EXPECT_TRUE(found.starts_with(fault)) << found;
    } else {
      EXPECT_EQ(found, "");
    }
  }
  journey.standin().mergeState(Value::object({{"items", Value::list()}}));
}

TEST_F(LedgerFixture, ALossIsToldByTheCountLeftOnItsCell) {
  // A failed compound uses up gems and says they are lost; the gem's cell shows what is left. A compound that succeeds
  // says so, naming nothing, and flies what it made into its cell.
  const auto stack = [](int count) {
    return Value::object({{"id", 7}, {"sys_matter_id", kBun}, {"matter_type", 50}, {"own_num", count}});
  };
  const auto cell = GameManager::gameBox->add<ItemMatterTbBox>(getTb<MatterTb>(kBun));
  struct Case {
    const char* what;
    int before, after, drawn;
    const char* floated;
    const char* fault;
  };
  const Case cases[] = {
      {"the count left", 16, 1, 1, "", ""},
      {"a count that is not what is left", 16, 4, 5, "", "given-untold: \"Steamed Bun\" moved by -12 on the server"},
      {"a gain that only the cell shows", 1, 4, 4, "", "given-untold: \"Steamed Bun\" moved by +3 on the server"},
      {"a gain that the cell shows with news of success", 1, 4, 4, "The compound succeeded!", ""},
      {"a gain that the cell does not show", 1, 4, 2, "The compound succeeded!",
       "given-untold: \"Steamed Bun\" moved by +3 on the server"},
      {"a gain beside news that counts something else", 1, 4, 4, "2 tries left",
       "given-untold: \"Steamed Bun\" moved by +3 on the server"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    journey.standin().mergeState(Value::object({{"items", Value::list({stack(c.before)})}}));
    cell->showOwnNum(c.before);
    ledger->mark();
    journey.standin().mergeState(Value::object({{"items", Value::list({stack(c.after)})}}));
    cell->showOwnNum(c.drawn);
    if (*c.floated) SFloatTextEff::getInstance().addHtmlFloat(c.floated);
    const std::string found = faults();
    if (*c.fault) {
      EXPECT_TRUE(found.starts_with(c.fault)) << found;
    } else {
      EXPECT_EQ(found, "");
    }
  }
  journey.standin().mergeState(Value::object({{"items", Value::list()}}));
  cell->dispose();
}

// The last of a stack used, as a rename card: its cell leaves the page with nothing left to count, and the use's own
// message says it was used. Only a message at that gesture tells it, and only where the cell counted all that went.
TEST_F(LedgerFixture, ACellGoneWithTheLastOfItsStackIsToldByTheMessageOfItsUse) {
  const auto stack = [](int count) {
    return Value::object({{"id", 7}, {"sys_matter_id", kBun}, {"matter_type", 50}, {"own_num", count}});
  };
  struct Case {
    const char* what;
    int before, after;
    const char* earlier;  // a message at the gesture before the use
    const char* floated;  // a message at the use's own gesture
    bool told;
  };
  const Case cases[] = {
      {"the last one, with the use's message", 1, 0, "", "You have a new name.", true},
      {"the last one, with no message", 1, 0, "", "", false},
      {"the last one, with a message of the gesture before", 1, 0, "You have a new name.", "", false},
      {"the last one, with a message that counts", 1, 0, "", "2 tries left", false},
      {"one of three, its cell gone", 3, 2, "", "You have a new name.", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    journey.standin().mergeState(Value::object({{"items", Value::list({stack(c.before)})}}));
    const auto cell = GameManager::gameBox->add<ItemMatterTbBox>(getTb<MatterTb>(kBun));
    cell->showOwnNum(c.before);
    ledger->mark();
    if (*c.earlier) SFloatTextEff::getInstance().addNormalFloat(c.earlier);
    ledger->glance();
    journey.standin().mergeState(Value::object({{"items", c.after ? Value::list({stack(c.after)}) : Value::list()}}));
    cell->dispose();
    if (*c.floated) SFloatTextEff::getInstance().addNormalFloat(c.floated);
    const std::string found = faults();
    if (c.told) {
      EXPECT_EQ(found, "");
    } else {
      EXPECT_THAT(found, testing::HasSubstr(concat("given-untold: \"Steamed Bun\" moved by ", c.after - c.before)));
    }
  }
  journey.standin().mergeState(Value::object({{"items", Value::list()}}));
  ledger->mark();
}

TEST_F(LedgerFixture, ABagCellShowsItsStacksCount) {
  const auto stack = [](int count) {
    return Value::object({{"id", 7}, {"sys_matter_id", kBun}, {"matter_type", 50}, {"own_num", count}});
  };
  journey.standin().mergeState(Value::object({{"items", Value::list({stack(5)})}}));
  const Ref<InfoPackItem> item = make<InfoSundry>(stack(5));
  const auto cell = GameManager::gameBox->add<PackMatterBox>(nullptr);
  cell->setData(item);
  cell->renderOnce();
  ledger->mark();
  EXPECT_EQ(faults(), "");
  struct Case {
    const char* what;
    int server, model;
    const char* fault;
  };
  const Case cases[] = {
      {"a use that the cell did not draw", 5, 3,
       "figures-differ: the bag's cell shows \"Steamed Bun\" x5 where the bag holds 3"},
      {"a use that the server booked and the bag did not", 3, 5,
       "figures-differ: the bag's cell shows \"Steamed Bun\" x5 where the server holds 3"},
      {"one left, which shows no count", 1, 1, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    journey.standin().mergeState(Value::object({{"items", Value::list({stack(c.server)})}}));
    ledger->mark();  // What the bag moved by is the other rules' to judge.
    item->setOwnNum(c.model);
    if (c.model == c.server) cell->setData(item);
    EXPECT_EQ(faults(), c.fault);
    // Back to where the next case starts.
    journey.standin().mergeState(Value::object({{"items", Value::list({stack(5)})}}));
    item->setOwnNum(5);
    cell->setData(item);
    ledger->mark();
  }
  cell->dispose();
}

TEST_F(LedgerFixture, AFigureOfWhatTheBagHoldsCountsTheServersStacksAndTellsTheirLoss) {
  // An event's chips shown as "held/needed" beside their icon, in no cell of the bag.
  const auto stack = [](int count) {
    return Value::object({{"id", 7}, {"sys_matter_id", kBun}, {"matter_type", 50}, {"own_num", count}});
  };
  journey.standin().mergeState(Value::object({{"items", Value::list({stack(8)})}}));
  const auto holder = GameManager::gameBox->add<RSprite>();
  const auto figure = holder->addLabel({100, 100}, "8/7");
  HeldCount::declare(*figure, {kBun, 8});
  ledger->mark();
  EXPECT_EQ(faults(), "");
  // A shake that takes seven, with the figure left as it was: a count kept apart from the bag.
  journey.standin().mergeState(Value::object({{"items", Value::list({stack(1)})}}));
  EXPECT_THAT(faults(),
              testing::HasSubstr("figures-differ: the screen counts \"Steamed Bun\" 8 held where the server holds 1"));
  // The figure that counts what is left tells the loss.
  figure->setText("1/7");
  HeldCount::declare(*figure, {kBun, 1});
  EXPECT_EQ(faults(), "");
  holder->dispose();

  // Within one account, a prize of chips that a pop-up told, then a shake that takes them all: the figure of what is
  // left tells the loss beside the prize.
  struct Case {
    const char* what;
    int prize;        // What the server gave for the prize that the pop-up told as 3.
    bool countsLeft;  // The figure still shows, counting what the shake left.
    const char* fault;
  };
  const Case cases[] = {
      {"the prize told, the shake's loss counted by the figure left", 3, true, ""},
      {"a prize of less than told, the loss counted", 2, true,
       "told-not-given: the player was told \"Steamed Bun\" +3, the bag moved by -1"},
      {"the prize told, the figure gone before the shake", 3, false,
       "told-not-given: the player was told \"Steamed Bun\" +3, the bag moved by -1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto shows = GameManager::gameBox->add<RSprite>();
    const auto held = shows->addLabel({100, 200}, "1/7");
    HeldCount::declare(*held, {kBun, 1});
    journey.standin().mergeState(Value::object({{"items", Value::list({stack(1)})}}));
    ledger->mark();
    ledger->glance();
    journey.standin().mergeState(Value::object({{"items", Value::list({stack(1 + c.prize)})}}));
    AwardDropPanel::announced({{"matter", kBun, 3}});
    held->setText(concat(1 + c.prize, "/7"));
    HeldCount::declare(*held, {kBun, 1 + c.prize});
    ledger->glance();
    if (!c.countsLeft) shows->dispose();
    journey.standin().mergeState(Value::object({{"items", Value::list()}}));
    if (c.countsLeft) {
      held->setText("0/7");
      HeldCount::declare(*held, {kBun, 0});
    }
    ledger->glance();
    EXPECT_EQ(faults(), c.fault);
    shows->dispose();
  }
}

}  // namespace

// What a journey lays on the server or the client on purpose is no move of the player's: the ledger takes the staged
// step's moves out of the account, and leaves a balance that it set apart unjudged until the two sides agree again.
TEST_F(LedgerFixture, WhatAJourneyStagesIsNoMoveOfThePlayers) {
  // A balance laid on the server that the client has yet to read.
  drive::Ledger::Staging staging = ledger->beginStaging();
  journey.standin().mergeState(Value::object({{"user_info", Value::object({{"silver", 1500}})}}));
  ledger->endStaging(staging);
  EXPECT_EQ(faults(), "");
  Wallet::earn(Player::TYPE_SILVER, 500);  // The client reads it.
  EXPECT_EQ(faults(), "");
  // Judged again once the two agree: an untold move is found.
  journey.standin().mergeState(Value::object({{"user_info", Value::object({{"silver", 1700}})}}));
  Wallet::earn(Player::TYPE_SILVER, 200);
  EXPECT_THAT(faults(), testing::StartsWith("given-untold: \"Silver\" moved by +200"));

  // A balance that only the server keeps, laid by a step that marks the account once it has laid it, as a `state`
  // does: held once, not twice. Then a move of its own is found.
  staging = ledger->beginStaging();
  journey.standin().mergeState(Value::object({{"arena", Value::object({{"lingpai", 9000}})}}));
  ledger->mark();
  ledger->endStaging(staging);
  EXPECT_EQ(faults(), "");
  journey.standin().mergeState(Value::object({{"arena", Value::object({{"lingpai", 9040}})}}));
  EXPECT_THAT(faults(), testing::StartsWith("given-untold: \"Arena Token\" moved by +40"));

  // A pushed gift, told and credited on the screens and never booked.
  const auto pushedGift = [&] {
    Wallet::earn(Player::TYPE_GOLD, 100);
    AwardDropPanel::announced({{"user", 12, 100}});
  };
  staging = ledger->beginStaging(false);
  pushedGift();
  ledger->endStaging(staging);
  EXPECT_EQ(faults(), "");
  // The same gift outside staging is the stand-in's fault.
  journey.standin().mergeState(Value::object({{"user_info", Value::object({{"gold", 150}})}}));
  ledger->mark();
  pushedGift();
  EXPECT_THAT(faults(), testing::StartsWith("told-not-given: the player was told \"Gold\" +100"));
}

// A scripted answer is the server's word: the stand-in books what it hands out, and what the step then told the player
// of it is judged as any other telling.
TEST_F(LedgerFixture, AScriptedAnswersAwardIsJudgedAsTheServersWord) {
  struct Case {
    const char* what;
    int booked, credited, told;  // The gold that the stand-in booked, the screens credited and a pop-up told.
    const char* fault;           // Part of the fault; empty for none.
  };
  const Case cases[] = {
      {"told as booked", 100, 100, 100, ""},
      {"told twice over", 100, 200, 200, "told-not-given: the player was told \"Gold\" +200"},
      {"credited and told nowhere", 100, 100, 0, "given-untold: \"Gold\" moved by +100"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    journey.standin().mergeState(Value::object({{"user_info", Value::object({{"gold", 50}})}}));
    Player::getInstance().updateSingle(Player::TYPE_GOLD, 50);
    ledger->mark();
    drive::Ledger::Staging staging = ledger->beginStaging(false);
    staging.judgesTold = true;
    journey.standin().mergeState(Value::object({{"user_info", Value::object({{"gold", 50 + c.booked}})}}));
    Wallet::earn(Player::TYPE_GOLD, c.credited);
    if (c.told) AwardDropPanel::announced({{"user", 12, c.told}});
    ledger->endStaging(staging);
    const std::string found = faults();
    if (*c.fault) {
      EXPECT_THAT(found, testing::HasSubstr(c.fault));
    } else {
      EXPECT_EQ(found, "");
    }
  }
}

// The model keeps no more action points than its cap: the server's figure is read through that cut, and a screen that
// shows less than the cut figure still differs.
TEST_F(LedgerFixture, TheServersFigureIsReadThroughTheModelsCut) {
  for (const auto& [shown, fault] :
       {std::pair{350, ""}, std::pair{290, "figures-differ: the screens show \"Action points\" at 290"}}) {
    SCOPED_TRACE(shown);
    journey.standin().mergeState(Value::object({{"user_info", Value::object({{"physical", 350}})}}));
    Player::getInstance().updateSingle(Player::TYPE_PHYSICAL, shown);
    ledger->mark();
    const std::string found = faults();
    if (*fault) {
      EXPECT_THAT(found, testing::HasSubstr(fault));
    } else {
      EXPECT_EQ(found, "");
    }
  }
}

// A push or a scripted answer lays nothing on the server: what the server books in its step answers the client's own
// requests, as the award of a fight that a push starts, booked as the client fetches its report and told when the
// result shows. What a `state` lays on the server is the journey's, told or not.
TEST_F(LedgerFixture, WhatTheServerBooksInAStepThatLaysNothingThereIsThePlayers) {
  struct Case {
    const char* what;
    bool laysOnServer;
    int silver, buns;   // What the server holds after the step, beyond the start.
    const char* fault;  // Part of the fault; empty for none.
  };
  const Case cases[] = {
      {"a pushed fight's award, told at its result", false, 3200, 2, ""},
      {"a pushed fight whose award the server never booked", false, 0, 0,
       "told-not-given: the player was told \"Steamed Bun\" +2, the bag moved by 0"},
      {"what a state laid, told as a gain", true, 3200, 2,
       "told-not-given: the player was told \"Steamed Bun\" +2, the bag moved by 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    serverGives(0);
    Player::getInstance().updateSingle(Player::TYPE_SILVER, 1000);
    ledger->mark();
    const drive::Ledger::Staging staging = ledger->beginStaging(c.laysOnServer);
    serverGives(c.silver, c.buns);
    ledger->endStaging(staging);
    // The result credits and tells the award.
    Wallet::earn(Player::TYPE_SILVER, 3200);
    AwardDropPanel::announced({{"user", 1, 3200}, {"matter", kBun, 2}});
    const std::string found = faults();
    if (*c.fault) {
      EXPECT_THAT(found, testing::HasSubstr(c.fault));
    } else {
      EXPECT_EQ(found, "");
    }
  }
}

// Where the levels differ, the same experience within them is no agreement: the finding names the levels.
TEST_F(LedgerFixture, ExperienceIsToldWithTheLevelWhereTheLevelsDiffer) {
  Player& model = Player::getInstance();
  journey.standin().mergeState(Value::object({{"user_info", Value::object({{"level", 4}, {"exp", 1200}})}}));
  model.level = 4;
  model.exp = 1200;
  ledger->mark();
  EXPECT_EQ(faults(), "");
  journey.standin().mergeState(Value::object({{"user_info", Value::object({{"level", 5}})}}));
  EXPECT_THAT(faults(),
              testing::HasSubstr("figures-differ: the screens show \"Experience\" at 1200 at level 4 where the "
                                 "server holds 1200 at level 5"));
}

// A purchase or an exchange gives the goods of the row that the tap pressed, so many as its chooser shows, at that
// row's price.
TEST_F(LedgerFixture, APurchaseGivesTheGoodsOfTheRowPressedAtItsCountAndPrice) {
  struct Case {
    const char* what;
    DropRecord offer;  // What the row holds out, a unit of it.
    int price, chosen;
    int tokensPaid, silver, gold, buns;  // What the answer moved.
    const char* fault;                   // The start of the offer's fault; empty for none.
  };
  const Case cases[] = {
      {"the row's goods at its count and price", {"matter", kBun, 3}, 15, 2, 30, 0, 0, 6, ""},
      {"the chooser's count of silver", {"user", 1, 20000}, 10, 3, 30, 60000, 0, 0, ""},
      {"a wrong good for its row",
       {"user", 12, 20},
       30,
       1,
       30,
       20000,
       0,
       0,
       "not-the-offer: the tap pressed the offer "
       "of \"Gold\", and it gave \"Silver\" +20000"},
      {"a price of another row",
       {"user", 12, 20},
       30,
       1,
       10,
       0,
       20,
       0,
       "price-not-the-offer: the tap pressed the offer of \"Gold\", and it took \"Activity Token\" 10"},
      {"a count other than the chooser's",
       {"user", 1, 20000},
       10,
       16,
       10,
       20000,
       0,
       0,
       "count-not-the-offer: the tap pressed the offer of \"Silver\", and it gave \"Silver\" +20000 where a unit is "
       "20000 times the count chosen, 16"},
  };
  const auto offerFaults = [&] {
    std::vector<std::string> found;
    for (const std::string& fault : ledger->judge()) {
      if (fault.find("-the-offer: ") != std::string::npos) found.push_back(fault);
    }
    return join(found, "\n");
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    journey.standin().mergeState(Value::object({{"dailyTask", Value::object({{"activity", 100}})}}));
    serverGives(0);
    const auto row = GameManager::gameBox->addAt<RSprite>({100, 100}, true);
    row->addAt<ItemDropDataBox>({0, 0}, c.offer);
    row->addLabel({120, 10}, concat("Price: ", c.price));
    row->addAt<SAccelerateSteper>({120, 50}, c.chosen, 1, 999);
    row->addLabel({400, 40}, "Exchange");
    ledger->mark();
    ledger->press(drive::locate("\"Exchange\""));
    // The answer.
    journey.standin().mergeState(Value::object({{"dailyTask", Value::object({{"activity", 100 - c.tokensPaid}})}}));
    serverGives(c.silver, c.buns);
    journey.standin().mergeState(Value::object({{"user_info", Value::object({{"gold", 50 + c.gold}})}}));
    ledger->glance();
    if (*c.fault) {
      EXPECT_THAT(offerFaults(), testing::StartsWith(c.fault));
    } else {
      EXPECT_EQ(offerFaults(), "");
    }
    row->dispose();
    journey.standin().mergeState(Value::object({{"user_info", Value::object({{"gold", 50}})}}));
  }
}

// The arena's token shop tells a purchase by the good's name alone ("Bought: Leather Vest."): the row's good and
// price times the count chosen hold the arena tokens taken and the goods given.
TEST_F(LedgerFixture, AnArenaPurchaseIsHeldToItsRowInArenaTokens) {
  struct Case {
    const char* what;
    int tokensPaid, buns;
    const char* fault;        // The start of the offer's fault; empty for none.
    bool priceInView = true;  // Whether the row's price shows, or stands below the list's edge.
  };
  const Case cases[] = {
      {"two at the row's price", 60, 2, ""},
      {"two at a price out of view, told by the purchase's message", 60, 2, "", false},
      {"more goods than the count chosen", 60, 3, "count-not-the-offer: the tap pressed the offer of \"Steamed Bun\""},
      {"more tokens than the price times the count", 90, 2,
       "price-not-the-offer: the tap pressed the offer of \"Steamed Bun\", and it took \"Arena Token\" 90"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    journey.standin().mergeState(Value::object({{"arena", Value::object({{"lingpai", 100}})}}));
    serverGives(0);
    const auto row = GameManager::gameBox->addAt<RSprite>({100, 100}, true);
    row->addAt<ItemMatterTbBox>({0, 0}, getTb<MatterTb>(kBun));
    if (c.priceInView) row->addLabel({120, 10}, "Price: 30");
    row->addAt<SAccelerateSteper>({120, 50}, 2, 1, 99);
    row->addLabel({400, 40}, "Buy");
    ledger->mark();
    ledger->press(drive::locate("\"Buy\""));
    journey.standin().mergeState(Value::object({{"arena", Value::object({{"lingpai", 100 - c.tokensPaid}})}}));
    serverGives(0, c.buns);
    if (!c.priceInView) SFloatTextEff::getInstance().addNormalFloat("Bought: Steamed Bun for 60 arena tokens.");
    ledger->glance();
    std::vector<std::string> found;
    for (const std::string& fault : ledger->judge()) {
      if (fault.find("-the-offer: ") != std::string::npos) found.push_back(fault);
    }
    if (*c.fault) {
      EXPECT_THAT(join(found, "\n"), testing::StartsWith(c.fault));
    } else {
      EXPECT_EQ(join(found, "\n"), "");
    }
    row->dispose();
  }
}

// Two of a row at 20 tokens take 40, which no text shows: the row's price and its count tell it. Taken with no row
// pressed, or more than the row's price times its count, nothing does.
TEST_F(LedgerFixture, ThePriceOfTheRowPressedTimesItsCountIsTold) {
  struct Case {
    const char* what;
    const char* pressed;  // What the press went to.
    int tokensPaid;
    const char* fault;  // A fault that the judgement holds; empty for none.
  };
  const Case cases[] = {
      {"two at the row's price", "\"Exchange\"", 40, ""},
      {"the same taken with no row pressed", "20,20", 40,
       "given-untold: \"Activity Token\" moved by -40 on the server"},
      {"more than the row's price times its count", "\"Exchange\"", 60,
       "given-untold: \"Activity Token\" moved by -60 on the server"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    journey.standin().mergeState(Value::object({{"dailyTask", Value::object({{"activity", 100}})}}));
    serverGives(0);
    const auto row = GameManager::gameBox->addAt<RSprite>({100, 100}, true);
    row->addAt<ItemDropDataBox>({0, 0}, DropRecord("matter", kBun, 5));
    row->addLabel({120, 10}, "Price: 20");
    row->addAt<SAccelerateSteper>({120, 50}, 2, 1, 999);
    row->addLabel({400, 40}, "Exchange");
    ledger->mark();
    ledger->press(drive::locate(c.pressed));
    journey.standin().mergeState(Value::object({{"dailyTask", Value::object({{"activity", 100 - c.tokensPaid}})}}));
    serverGives(0, 10);
    AwardDropPanel::announced({{"matter", kBun, 10}});
    const std::string found = faults();
    if (*c.fault) {
      EXPECT_THAT(found, testing::HasSubstr(c.fault));
    } else {
      EXPECT_EQ(found, "");
    }
    row->dispose();
  }
}

// A press that spends what its row shows, as a stack of the bag used, buys nothing: its gains are not the row's. Nor
// does a draw from a face-down card buy what a card beside it shows.
TEST_F(LedgerFixture, ATapThatSpendsTheGoodsOfItsRowOrDrawsACardIsNoPurchaseOfThem) {
  const auto noOfferFault = [&] {
    for (const std::string& fault : ledger->judge()) EXPECT_THAT(fault, testing::Not(testing::HasSubstr("-the-offer")));
  };
  serverGives(0, 5);
  const auto row = GameManager::gameBox->addAt<RSprite>({100, 100}, true);
  row->addAt<ItemDropDataBox>({0, 0}, DropRecord("matter", kBun, 5));
  row->addLabel({400, 40}, "Use");
  ledger->mark();
  ledger->press(drive::locate("\"Use\""));
  serverGives(500, 4);
  ledger->glance();
  noOfferFault();
  row->dispose();

  // Two cards of a grid, as large as a card: one turned up on its gold, one face down.
  const auto grid = GameManager::gameBox->addAt<RSprite>({100, 100}, true);
  const auto shown = grid->addAt<RSprite>({0, 0}, true);
  shown->graphics().fillRect({0, 0, 220, 120}, 0x806040);
  shown->addAt<ItemDropDataBox>({0, 0}, DropRecord("user", 12, 20));
  const auto faceDown = grid->addAt<RSprite>({240, 0}, true);
  faceDown->graphics().fillRect({0, 0, 220, 120}, 0x806040);
  faceDown->addLabel({10, 40}, "Draw for 1000");
  ledger->mark();
  ledger->press(drive::locate("\"Draw for\""));
  serverGives(-500, 6);
  ledger->glance();
  noOfferFault();
  grid->dispose();
}

// A yes to a question takes the price that the question asks, in the balance that it names, by its words or by the
// picture before its figure; whatever else the screen shows. A figure beside no balance asks nothing.
TEST_F(LedgerFixture, AYesToAQuestionTakesThePriceThatItAsks) {
  struct Case {
    const char* what;
    const char* words;       // The question's words; empty for a gold question at 80, its price beside gold's picture.
    int gold, silver, buns;  // What the answer moved.
    int goldTold;            // The gold that its pop-up told as given.
    bool granted;            // Whether the yes sends a call that is granted.
    const char* fault;       // The start of the question's fault; empty for none.
    bool toldLate = false;   // Whether its awards are told only after a further press, as the scene is left.
    int physical = 0;        // The action points that the answer gave, for a gold question at 50 that asks them.
    bool otherCall = false;  // Whether a call that the yes did not send is granted at a later gesture.
    const char* sent = "UserRecordService.get";  // The call that goes out with the yes.
  };
  const Case cases[] = {
      {"the price asked", "", -80, 0, 0, 0, false, ""},
      {"the price asked in words", "Spend Gold 60 to refresh the list?", -60, 0, 0, 0, false, ""},
      {"the price less the gold that its pack gave", "", -20, 0, 0, 60, false, ""},
      {"a half price taken", "", -40, 0, 0, 0, false,
       "price-not-the-question: the question asked \"Gold\" 80, and the answer took \"Gold\" 40"},
      {"the price of another row", "", -60, 0, 0, 0, false,
       "price-not-the-question: the question asked \"Gold\" 80, and the answer took \"Gold\" 60"},
      {"another balance taken", "Spend 80 gold to invite this guard?", 0, -80, 0, 0, false,
       "price-not-the-question: the question asked \"Gold\" 80, and the answer took \"Silver\" 80"},
      {"nothing taken for the goods", "Spend 80 gold for 5 buns?", 0, 0, 5, 0, false,
       "price-not-the-question: the question asked \"Gold\" 80, and the answer took none of it"},
      {"nothing taken, the call granted", "", 0, 0, 0, 0, true,
       "price-not-the-question: the question asked \"Gold\" 80, and the answer to UserRecordService.get took nothing"},
      {"a gain that the question names", "Spend 20 gold for 500 silver?", -20, 500, 0, 0, false, ""},
      {"figures that are no price", "Reach level 30 to open 5 more slots in 12 hours?", 0, -500, 0, 0, true, ""},
      {"the gold that the player holds", "Grey Herons is founded. 50 gold is left. Go there now?", 0, 0, 0, 0, true,
       ""},
      {"the price less the gold told after the scene is left", "", -20, 0, 0, 60, false, "", true},
      {"a half price taken, the scene left", "", -40, 0, 0, 0, false,
       "price-not-the-question: the question asked \"Gold\" 80, and the answer took \"Gold\" 40", true},
      {"the goods that it asks as the other way to pay", "Open the next hole for 8 buns, or for 8 gold?", 0, 0, -8, 0,
       false, ""},
      {"goods taken by no count that it asks", "Open the next hole for 8 buns, or for 8 gold?", 0, 0, -5, 0, false,
       "price-not-the-question: the question asked \"Gold\" 8, and the answer took none of it"},
      {"the price beside gold's picture that is all the player holds, for action points", "", -50, 0, 0, 0, false, "",
       false, 40},
      {"a yes that the screen refused, and the heartbeat's call after", "", 0, 0, 0, 0, false, "", false, 0, true},
      {"a yes that the screen refused, as the heartbeat beat", "", 0, 0, 0, 0, true, "", false, 0, false,
       "LoginService.refresh"},
      {"a notice of a find that counts it, whose OK fetches the window afresh",
       "On the road you met fortune: Silver x3000.", 0, 0, 0, 0, true, "", false, 0, false, "YunyouService.getYunyou"},
  };
  const auto questionFaults = [&] {
    std::vector<std::string> found;
    for (const std::string& fault : ledger->judge()) {
      if (fault.find("-the-question: ") != std::string::npos) found.push_back(fault);
    }
    return join(found, "\n");
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int bunsHeld = c.buns < 0 ? 10 : 0;  // Buns that the answer may take.
    serverGives(0, bunsHeld);
    // A row of another price behind the question.
    const auto row = GameManager::gameBox->addAt<RSprite>({20, 20}, true);
    row->addLabel({0, 0}, "Iron Gao: 60 gold");
    const Ref<PAlertPanel> dialog = *c.words ? RAlert::confirm(c.words, [] {})
                                    : c.physical
                                        ? RAlert::showGold(concat("for ", c.physical, " action points?"), 50, [] {})
                                        : RAlert::showGold("to invite?", 80, [] {});
    journey.step("wait 1s");
    ledger->mark();
    ledger->press(drive::locate("image:btn_ok_up"));
    // The answer.
    serverGives(c.silver, bunsHeld + c.buns);
    journey.standin().mergeState(
        Value::object({{"user_info", Value::object({{"gold", 50 + c.gold}, {"physical", 100 + c.physical}})}}));
    if (c.toldLate) {
      ledger->glance();
      ledger->press({1, 1});
    }
    if (c.goldTold) AwardDropPanel::announced({{"user", 12, c.goldTold}});
    // A call that the stand-in grants, as the yes would send.
    const auto grantedCall = [&] { call(c.sent); };
    if (c.granted) grantedCall();
    ledger->glance();
    if (c.otherCall) {
      grantedCall();
      ledger->glance();
    }
    if (*c.fault) {
      EXPECT_THAT(questionFaults(), testing::StartsWith(c.fault));
    } else {
      EXPECT_EQ(questionFaults(), "");
    }
    dialog->forceClose();
    row->dispose();
    journey.step("wait 1s");
    journey.standin().mergeState(Value::object({{"user_info", Value::object({{"gold", 50}, {"physical", 100}})}}));
  }
}

TEST_F(LedgerFixture, AQuestionThatTheServerAsksInAnswerToAYesAsksItsPriceAgain) {
  // An exchange asks its price; the server refuses the yes with a question of its own, which names none, and its yes
  // pays. A judgement comes between the two, as on a walk.
  struct Case {
    const char* what;
    bool firstAnswered;  // Whether the yes to the priced question came first, refused by the server.
    const char* fault;   // Empty for none.
  };
  const Case cases[] = {
      {"the price asked, then the server's question", true, ""},
      {"the server's question alone", false, "given-untold: \"Gold\" moved by -80 on the server"},
  };
  int gold = 50 + 80 * 2;
  journey.standin().mergeState(Value::object({{"user_info", Value::object({{"gold", gold}})}}));
  Player::getInstance().updateSingle(Player::TYPE_GOLD, gold);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ledger->mark();
    if (c.firstAnswered) {
      const Ref<PAlertPanel> priced = RAlert::showGold("to take the ingot?", 80, [] {});
      journey.step("wait 1s");
      ledger->press(drive::locate("image:btn_ok_up"));
      call("ZhixianService.load");  // The server refuses it: no board is under way.
      ledger->glance();
      priced->forceClose();
      journey.step("wait 1s");
      EXPECT_EQ(faults(), "");
    }
    const Ref<PAlertPanel> again = RAlert::confirm("Only one is left today. Take it?", [] {});
    journey.step("wait 1s");
    ledger->glance();
    ledger->press(drive::locate("image:btn_ok_up"));
    gold -= 80;
    journey.standin().mergeState(Value::object({{"user_info", Value::object({{"gold", gold}})}}));
    Wallet::pay(Player::TYPE_GOLD, 80);
    journey.step("wait 100ms");
    ledger->glance();
    if (*c.fault) {
      EXPECT_THAT(faults(), testing::HasSubstr(c.fault));
    } else {
      EXPECT_EQ(faults(), "");
    }
    again->forceClose();
    journey.step("wait 1s");
  }
}

TEST(LedgerJourney, ALedgerBeforeAnyLogInSaysSo) {
  Player::getInstance().uid = 0;  // As before the first log-in of the process.
  drive::Journey journey;
  journey.run("start until=toolkit");
  try {
    journey.run("ledger");
    FAIL() << "the ledger judged an account that no player has opened";
  } catch (const drive::StepFailure& failure) {
    EXPECT_THAT(failure.what(), testing::HasSubstr("no player has logged in yet"));
  }
}

namespace {

// A walk's judgement after a gesture, patient as the walks are: its faults join those found before.
void judgePatiently(drive::Journey& journey, std::vector<std::string>& found) {
  for (const std::string& fault : journey.ledgerFaults(true)) found.push_back(fault);
}

// The faults that the judgements of a case found: one that holds what the case expects, or none where it expects none.
void expectFound(const std::vector<std::string>& found, const char* expected) {
  if (*expected) {
    EXPECT_PRED2(contains, join(found, "\n"), expected);
  } else {
    EXPECT_EQ(join(found, "\n"), "");
  }
}

}  // namespace

TEST(LedgerJourney, APatientJudgementWaitsThroughAFightWatchedInFull) {
  // A roaming boss's fight watched in full lasts longer than a minute: its award, booked with the report, is credited
  // as the fight ends, and a walk that judges at each gesture waits for it as long as the fight shows.
  Player::getInstance().uid = 0;
  drive::Journey journey;
  journey.run(
      "start seed=1\ntap image:btn_wulin_\nwait 3s\ntap class:NpcRedBox[0]\nwait 1s\ntap image:btn_capture\nwait 4s\n"
      "tap image:btn_show_");
  std::vector<std::string> found;
  for (int gesture = 0; gesture < 15; ++gesture) {
    journey.step("wait 5s");
    judgePatiently(journey, found);
  }
  journey.run("tap image:else/btn01\nwait 7s\ntap \"Tap anywhere to continue\"\nwait 2s");
  judgePatiently(journey, found);
  EXPECT_EQ(join(found, "\n"), "");
}

TEST(LedgerJourney, APatientJudgementWaitsForAFightToTellWhatItsStartBooked) {
  // The pagoda's fight that finishes a floor: the server books the floor's 20 scrolls and 10 tokens as it begins, no
  // figure on the fight's screen shows either balance, and the result tells them as the fight ends. Scrolls that a
  // lost fight's result never tells are found once the fight has left.
  struct Case {
    const char* what;
    bool lost;
    const char* found;
  };
  const Case cases[] = {
      {"won, its result showing the floor's award", false, ""},
      {"lost, its result telling nothing of the scrolls booked", true,
       "given-untold: \"Pagoda Scroll\" moved by +20 on the server"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Player::getInstance().uid = 0;
    drive::Journey journey;
    journey.run(
        concat("start seed=2 player=veteran area=2\nstate {\"tower\": {\"user_tower\": {\"passed_npc_order\": 2}",
               c.lost ? R"(, "lose_next": 1)" : "", "}}\n",
               "open pagoda\nwait 4s\ntap \"Keeper of Floor 13\"\nwait 4s\ntap image:tower/startBtn\nwait 1s"));
    if (c.lost) {
      const double scrolls = journey.standin().currentPlayer().get("tower.user_tower.token_1").toNumber();
      journey.standin().mergeState(
          Value::object({{"tower", Value::object({{"user_tower", Value::object({{"token_1", scrolls + 20}})}})}}));
    }
    std::vector<std::string> found;
    for (int gesture = 0; gesture < 12; ++gesture) {
      journey.step("wait 5s");
      judgePatiently(journey, found);
    }
    EXPECT_EQ(join(found, "\n"), "") << "while the fight shows";
    journey.run("see image:else/btn01\ntap image:else/btn01\nwait 5s");
    judgePatiently(journey, found);
    expectFound(found, c.found);
  }
}

TEST(LedgerJourney, APatientJudgementWaitsForAnAwardThatAnAnimationTells) {
  constexpr int kSteamedBun = 50001;
  // A friend's visit at the inn: the server books his present (two buns) as the visit is asked, and the box opens on
  // it a moment later, its pop-up telling it. A walk judging right after the tap finds nothing while the box opens;
  // buns booked with nothing to tell them are found once that moment has passed.
  struct Case {
    const char* what;
    bool untold;
    const char* found;
  };
  const Case cases[] = {
      {"the box opens on the present", false, ""},
      {"two buns more booked with nothing to tell them", true,
       "told-not-given: the player was told \"Steamed Bun\" +2, the bag moved by +4"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Player::getInstance().uid = 0;
    drive::Journey journey;
    journey.run(
        "start\nopen newHotel\nwait 3s\ntap 707,197\nwait 1s\ntap image:btn_friend_1\nwait 2s\ntap 512,300\n"
        "wait 500ms\ntap 512,300\nsent InnService.friend [$uid, 17]\nwait 300ms");
    if (c.untold) {
      standin::Player player = journey.standin().currentPlayer();
      const std::string buns = player.find("items", "sys_matter_id", Value(kSteamedBun));
      ASSERT_FALSE(buns.empty());
      player.add(buns + ".own_num", 2);
      journey.standin().mergeState(Value::object({{"items", player.get("items")}}));
    }
    std::vector<std::string> found;
    judgePatiently(journey, found);
    EXPECT_EQ(join(found, "\n"), "") << "as the box opens";
    journey.step("wait 6s");
    judgePatiently(journey, found);
    expectFound(found, c.found);
  }
}

// A price change by card that takes gold as well, planted in the stand-in: the dialog's gold beside its icon and the
// market's clocks stand on the screen through it, and tell none of it. The journey passes on the sound stand-in.
TEST(LedgerJourney, AChangeByCardThatAlsoTakesGoldIsUntold) {
  const auto steps = Files::readText(sourceFolder() + "/tests/journeys/voyageTrade/priceCard.journey");
  ASSERT_TRUE(steps);
  const DriveRun planted = driveJourney(*steps, {{"VELMORA_PLANT_LEDGER", "card-gold"}});
  EXPECT_EQ(planted.status, 1);
  EXPECT_PRED2(contains, planted.errors, "given-untold: \"Gold\" moved by -30 on the server");
}

// The wealth ranking's reward answered twice for the once that the server books, planted in the stand-in: it pops up
// twice and the screens credit it twice. The completing crawl of the ranking, which claims it, finds it; on the sound
// stand-in it finds nothing.
TEST(LedgerJourney, TheCompletingCrawlFindsARewardCreditedTwice) {
  const std::string steps = "start\ncomplete voyage_xingshang\n";
  const DriveRun planted = driveJourney(steps, {{"VELMORA_PLANT_LEDGER", "rank-twice"}});
  EXPECT_EQ(planted.status, 1);
  EXPECT_PRED2(contains, planted.errors, "the screens show \"Insight\" at 900240 where the server holds 900120");
  const DriveRun sound = driveJourney(steps);
  EXPECT_EQ(sound.status, 0) << sound.errors;
}
