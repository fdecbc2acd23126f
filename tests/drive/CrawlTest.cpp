// The crawl goes through all that a screen offers, round each carousel both ways and to a chooser's last entry, each
// way in the world it was found in, and does not leave the screen.
#include "drive/Crawl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>

#include "core/ConfigManager.h"
#include "core/GameManager.h"
#include "drive/Findings.h"
#include "drive/Journey.h"
#include "drive/Ledger.h"
#include "model/UserDataManager.h"
#include "model/Wallet.h"
#include "platform/base/Loop.h"
#include "platform/data/Strings.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"
#include "sdk/desktop/KitDialog.h"
#include "standin/Player.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/alert/RAlert.h"
#include "ui/award/AwardDropPanel.h"
#include "ui/award/CAwardShow.h"
#include "ui/base/RSprite.h"
#include "ui/chooser/SAccelerateSteper.h"
#include "ui/scroll/PScroll.h"
#include "ui/tab/RTabListPanel.h"
#include "ui/text/RTextField.h"

namespace {

constexpr int kEntries = 5;     // Of the carousel, which goes round.
constexpr int kChoices = 3;     // Of the detail's chooser, which stops at its last.
constexpr int kSmallEntry = 4;  // The carousel's last entry, whose caption is set too small to read.

std::string listed(const std::vector<int>& entries) {
  std::string text;
  for (const int entry : entries) text += concat(entry, " ");
  return text;
}

// The model of the player whom the stand-in knows, as a login leaves it.
void logInTheModel(const standin::Player& server) {
  UserDataManager& model = UserDataManager::getInstance();
  model.uid = server.id();
  model.level = server.get("user_info.level").toInt();
  model.exp = server.get("user_info.exp").toNumber();
  for (const auto& [type, field] : {std::pair{UserDataManager::TYPE_SILVER, "silver"},
                                    {UserDataManager::TYPE_GOLD, "gold"},
                                    {UserDataManager::TYPE_PHYSICAL, "physical"},
                                    {UserDataManager::TYPE_SOCIAL, "social_exp"},
                                    {UserDataManager::TYPE_WUHUN, "action_exp"},
                                    {UserDataManager::TYPE_CREDIT, "credit"}}) {
    model.updateSingle(type, server.get(concat("user_info.", field)).toNumber());
  }
}

// A screen of a carousel with an arrow each way, a detail that a tap opens with a chooser of its own, and a close.
class Crawl : public testing::Test {
 protected:
  void SetUp() override { journey.run("start until=toolkit"); }

  // A screen of its own, in place of the last.
  void blankScreen() {
    if (screen) screen->dispose();
    screen = GameManager::gameBox->add<RSprite>(true);
    screen->graphics().fillRect({0, 0, 1024, 768}, 0xe0d0b0);
  }

  Ref<RSprite> button(Sprite& parent, const Rect& box, std::function<void()> action) {
    const auto control = parent.addAt<RSprite>({box.x, box.y}, true);
    control->graphics().fillRect({0, 0, box.width, box.height}, 0x806040);
    control->on(Mouse::kClick, std::move(action));
    return control;
  }

  // An Enter whose board holds a Join, drawn first, which takes the board away, and a Look.
  void enterBoard(int& joins, int& looks) {
    button(*screen, {100, 300, 160, 60}, [this, &joins, &looks] {
      if (detail && detail->onStage()) return;
      detail = screen->addAt<RSprite>({400, 200}, true);
      detail->graphics().fillRect({0, 0, 500, 400}, 0xc0a080);
      button(*detail, {40, 40, 160, 60}, [this, &joins] {
        ++joins;
        detail->removeFromParent();
      })->addLabel({10, 10}, "Join", {.size = 20});
      button(*detail, {40, 200, 160, 60}, [&looks] { ++looks; })->addLabel({10, 10}, "Look", {.size = 20});
    })->addLabel({10, 10}, "Enter", {.size = 20});
  }

  void open() {
    blankScreen();
    shown = 0;
    caption = screen->addLabel({400, 200}, "Entry 0", {.size = 24});
    small = screen->addLabel({400, 240}, "A small note", {.size = 10});
    small->setVisible(false);
    button(*screen, {700, 200, 60, 60}, [this] { turn(1); });
    button(*screen, {250, 200, 60, 60}, [this] { turn(kEntries - 1); });
    button(*screen, {400, 500, 120, 50}, [this] { openDetail(); });
    button(*screen, {940, 20, 60, 60}, [this] {
      ++closes;
      screen->removeFromParent();
    });
  }

  void turn(int by) {
    shown = (shown + by) % kEntries;
    by == 1 ? ++rightTaps : ++leftTaps;
    seen.push_back(shown);
    caption->setText(concat("Entry ", shown));
    small->setVisible(shown == kSmallEntry);
  }

  // Once: a second tap finds it open.
  void openDetail() {
    if (detail && detail->onStage()) return;
    detail = screen->addAt<RSprite>({300, 300}, true);
    const auto choice = detail->addLabel({20, 20}, "Choice 0", {.size = 20});
    const auto next = std::make_shared<Ref<RSprite>>();
    *next = button(*detail, {300, 20, 60, 60}, [this, choice, next] {
      ++chosen;
      lastChoice = std::min(lastChoice + 1, kChoices - 1);
      choice->setText(concat("Choice ", lastChoice));
      // At the last choice its arrow goes.
      if (lastChoice == kChoices - 1) (*next)->setVisible(false);
    });
  }

  drive::CrawlCount crawl(drive::Findings& findings) {
    // A world that no tap changes is never put back.
    return drive::crawl(
        {"carousel", [this] { open(); }, [this] { return screen && screen->onStage(); }, [] { return 0; },
         [](int) { ADD_FAILURE() << "the world was put back"; }},
        [this] { journey.step("wait 0ms"); }, findings);
  }

  // What a completing crawl went through, and the findings that it recorded.
  struct Completed {
    drive::CrawlCount count;
    int findings = 0;
  };

  // Completes the screen that `build` brings up, in the one world that its taps leave it in, with `judge` after each
  // tap: the ledger's account, or by default nothing.
  Completed complete(
      const char* name, const std::function<void()>& build,
      const std::function<std::vector<std::string>()>& judge = [] { return std::vector<std::string>(); }) {
    drive::Findings findings("crawl", 1, "test", drive::DataMode::kSample);
    const drive::CrawlCount count = drive::crawl(
        {name, build, [this] { return screen && screen->onStage(); }, {}, {}, judge},
        [this] { journey.step("wait 0ms"); }, findings);
    return {count, findings.count()};
  }

  // Completes the screen that `build` brings up, in two worlds, before and after its claim, with the ledger judged
  // after each tap and before each world is put back. Putting world 1 back sets `claimed`, and the other clears it;
  // then `onServer` sets the stand-in's side where it keeps the claim, and the model logs in again to the server's
  // figures, with the account marked there, as the crawl's log-in leaves it.
  Completed completeClaim(const char* name, const std::function<void()>& build, bool& claimed, drive::Ledger& ledger,
                          const std::function<void()>& onServer = {}) {
    const auto putBack = [&](int world) {
      claimed = world == 1;
      if (onServer) onServer();
      logInTheModel(journey.standin().currentPlayer());
      ledger.mark();
    };
    drive::Findings findings("crawl", 1, "test", drive::DataMode::kSample);
    const drive::CrawlCount count = drive::crawl(
        {name, build, [this] { return screen && screen->onStage(); }, [&] { return claimed ? 1 : 0; }, putBack,
         [&] { return ledger.judge(true); },
         [&] { return ledger.judgeSettled([this] { journey.step("wait 500ms"); }); }},
        [this] { journey.step("wait 0ms"); }, findings);
    return {count, findings.count()};
  }

  drive::Journey journey;
  Ref<RSprite> screen;
  Ref<TextField> caption, small;
  Ref<RSprite> detail;
  int shown = 0, rightTaps = 0, leftTaps = 0, closes = 0, chosen = 0, lastChoice = 0;
  std::vector<int> seen;
};

TEST_F(Crawl, GoesRoundACarouselBothWaysAndAChooserToItsLastEntryAndGuardsEachWithoutLeaving) {
  drive::Findings findings("crawl", 1, "test", drive::DataMode::kSample);
  const drive::CrawlCount count = crawl(findings);
  // Each arrow goes round once and stops where the carousel shows an entry it showed already.
  EXPECT_EQ(rightTaps, kEntries) << listed(seen);
  EXPECT_EQ(leftTaps, kEntries) << listed(seen);
  for (int entry = 0; entry < kEntries; ++entry) {
    EXPECT_EQ(std::count(seen.begin(), seen.end(), entry), 2) << "entry " << entry << " of " << listed(seen);
  }
  // The chooser of the detail that a tap opened is taken to its last entry, where its arrow goes.
  EXPECT_EQ(lastChoice, kChoices - 1);
  EXPECT_EQ(chosen, kChoices - 1);
  // The close is tapped once, and the screen opened again for the rest.
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(count.left, 1);
  EXPECT_GE(count.openings, 2);
  // The last entry's caption too small to read is found there, once.
  EXPECT_EQ(findings.count(), 1);
}

TEST_F(Crawl, TapsNothingAgainThatLeftTheScreenAndStopsAtAControlThatBringsNothingNew) {
  // A screen whose only controls are a close and a button that changes nothing.
  const auto build = [this] {
    blankScreen();
    button(*screen, {940, 20, 60, 60}, [this] {
      ++closes;
      screen->removeFromParent();
    });
    button(*screen, {400, 400, 100, 50}, [this] { ++chosen; });
  };
  drive::Findings findings("crawl", 1, "test", drive::DataMode::kSample);
  const drive::CrawlCount count = drive::crawl(
      {"still", build, [this] { return screen && screen->onStage(); }}, [this] { journey.step("wait 0ms"); }, findings);
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(chosen, 1);
  EXPECT_EQ(count.taps, 2);
  EXPECT_EQ(count.left, 1);
  EXPECT_EQ(findings.count(), 0);
}

// A team screen whose server remembers a team joined: then the screen offers its leaving, not its "Create a team".
// An icon's tip, which a tap off it closes, outlives the screen, as the game's tips do when the screen is closed by
// its key, and covers the create button while it stands.
TEST_F(Crawl, WalksEachWayInTheWorldItWasFoundInAndClosesTheTipsLeftOpen) {
  bool joined = false;
  int creates = 0, createsInATeam = 0, leaves = 0, tips = 0;
  const auto build = [&] {
    blankScreen();
    // Drawn first, so tapped first: the join changes the world before the create is reached.
    button(*screen, {100, 100, 100, 50}, [&] {
      joined = true;
      screen->removeChildren();
      screen->graphics().fillRect({0, 0, 1024, 768}, 0xe0d0b0);
      button(*screen, {100, 300, 100, 50}, [&] { ++leaves; });
    });
    button(*screen, {100, 200, 60, 60}, [&] {
      ++tips;
      const auto tip = GameManager::stage->add<RSprite>(true);
      tip->graphics().fillRect({50, 150, 600, 400}, 0x202020);
      // Deaf to the tap that opened it.
      tip->after(100ms, [t = tip.get()] { t->listen(Stage::get(), Mouse::kClick, [t] { t->removeFromParent(); }); });
    });
    if (!joined) {
      button(*screen, {400, 400, 120, 50}, [&] {
        ++creates;
        if (joined) ++createsInATeam;
      });
    }
  };
  drive::Findings findings("crawl", 1, "test", drive::DataMode::kSample);
  const drive::CrawlCount count = drive::crawl(
      {"team", build, [this] { return screen && screen->onStage(); }, [&] { return joined ? 1 : 0; },
       [&](int world) { joined = world == 1; }},
      [this] { journey.step("wait 0ms"); }, findings);
  EXPECT_EQ(leaves, 1);
  EXPECT_EQ(tips, 1);
  EXPECT_EQ(creates, 1);
  EXPECT_EQ(createsInATeam, 0);
  EXPECT_GE(count.putBack, 1);
}

// A screen whose entrance lays its rows in one after another, as no tween does: the first look sees the first few,
// and the rows that come to rest past the screen's foot are found once it rests.
TEST_F(Crawl, JudgesEachLookAgainOnceItHasComeToRest) {
  constexpr int kPitch = 80;  // Between the rows, down from the first at the top.
  for (const auto& [rows, faults] : {std::pair{12, 1}, {8, 0}}) {
    SCOPED_TRACE(concat(rows, " rows"));
    const auto build = [&, rows = rows] {
      blankScreen();
      const auto laid = std::make_shared<int>(0);
      screen->every(
          300ms, [this, laid] { screen->addLabel({100, 60.0 + kPitch * (*laid)++}, "A row", {.size = 24}); }, rows);
    };
    drive::Findings findings("crawl", 1, "rows", drive::DataMode::kSample);
    drive::crawl(
        {"rows", build, [this] { return screen && screen->onStage(); }}, [this] { journey.step("wait 0ms"); },
        findings);
    EXPECT_EQ(findings.count(), faults);
  }
}

// A row of cards that opens on its middle, each with its button and a round's clock that counts, as the tournament's
// rounds do: the crawl meets the buttons once the row has been dragged to its end and back to its start, and a tap
// that leaves the screen first sends it back to the row's middle. A second button opens a dialog whose first button
// turns it to a page without the second, and the dialog outlives the screen's closing. Each is tapped where the
// player finds it again, and the clock brings no list to forty drags.
TEST_F(Crawl, TapsWhatItMetAgainWhereAPlayerFindsItAgain) {
  constexpr int kCards = 6, kCardWidth = 300, kOnOpening = 450;
  std::vector<int> cardTaps(kCards, 0);
  int inDialog = 0;
  const auto build = [&] {
    blankScreen();
    // Drawn first, so tapped first: the screen is opened anew before any card is tapped.
    button(*screen, {940, 20, 60, 60}, [this] {
      ++closes;
      screen->removeFromParent();
    });
    const auto row = make<RSprite>(true);
    row->graphics().fillRect({0, 0, kCards * kCardWidth, 400}, 0xc0a080);
    for (int card = 0; card < kCards; ++card) {
      button(*row, {card * kCardWidth + 100.0, 250, 100, 60}, [&, card] { ++cardTaps[card]; });
      const auto clock = row->addLabel({card * kCardWidth + 80.0, 100}, "00:09:58", {.size = 24});
      const auto left = std::make_shared<int>(598);
      clock->every(1s, [clock = clock.get(), left] {
        --*left;
        clock->setText(concat("00:", *left / 600, *left / 60 % 10, ":", *left % 60 / 10, *left % 10));
      });
    }
    const auto scroll =
        screen->add<PScroll>(0, 100, 1024, 400, row, nullptr, PScroll::AUTO_LEFT, PScroll::MOVE_LEFT_RIGHT);
    scroll->scrollTo(kOnOpening, 0);
    button(*screen, {100, 600, 120, 50}, [&] {
      const auto page = make<RSprite>(true);
      page->graphics().fillRect({0, 0, 500, 300}, 0x806040);
      const auto next = std::make_shared<Ref<RSprite>>();
      const auto count = std::make_shared<Ref<RSprite>>();
      *next = button(*page, {50, 100, 120, 50}, [next, count] {
        (*next)->removeFromParent();
        (*count)->removeFromParent();
      });
      *count = button(*page, {300, 100, 120, 50}, [&] { ++inDialog; });
      PAlertPanel::showPanel(page, 600, 400);
    });
  };
  drive::Findings findings("crawl", 1, "test", drive::DataMode::kSample);
  const Duration started = Loop::elapsed();
  drive::crawl(
      {"rounds", build, [this] { return screen && screen->onStage(); }}, [this] { journey.step("wait 0ms"); },
      findings);
  EXPECT_EQ(closes, 1);
  // The cards whose buttons show whole at the row's start.
  for (int card = 0; card < 3; ++card) EXPECT_GE(cardTaps[card], 1) << "card " << card;
  EXPECT_GE(inDialog, 1);
  EXPECT_LT(Loop::elapsed() - started, 5min);
}

// A screen whose button asks whether to take a Steamed Bun and, at yes, tells the bun in an award pop-up, as its answer
// comes: once where the stand-in books the bun, once where its answer books nothing. Completing the screen answers
// the question yes, and the ledger judged after the tap fails the second.
TEST_F(Crawl, CompletesWhatItOffersAndTheLedgerFailsWhereTheAnswerBooksNothing) {
  constexpr int kBun = 50001;
  logInTheModel(journey.standin().currentPlayer());
  for (const bool books : {true, false}) {
    SCOPED_TRACE(books ? "booked" : "booked nothing");
    journey.standin().mergeState(Value::object({{"items", Value::list()}}));
    drive::Ledger ledger(journey.standin());
    int asked = 0, taken = 0;
    const auto build = [&] {
      blankScreen();
      button(*screen, {400, 600, 160, 60}, [&] {
        ++asked;
        const auto question = make<RSprite>(true);
        question->addLabel({20, 20}, "Take a Steamed Bun?", {.size = 24});
        PAlertPanel::showPanel(
            question, 500, 300,
            {.ok = true, .onOk = [&] {
               ++taken;
               if (books) {
                 journey.standin().mergeState(Value::object(
                     {{"items",
                       Value::list({Value::object(
                           {{"id", 1}, {"sys_matter_id", kBun}, {"matter_type", 50}, {"own_num", taken}})})}}));
               }
               AwardDropPanel::announced({{"matter", kBun, 1}});
             }});
      });
    };
    const Completed done = complete("bun", build, [&] { return ledger.judge(true); });
    EXPECT_GE(asked, 1);
    EXPECT_GE(taken, 1);
    EXPECT_GE(done.count.answered, 1);
    EXPECT_EQ(done.findings, books ? 0 : 1);
  }
}

// A ranking's reward that pops up and is credited on the screens twice, or not at all, for the once that the server
// pays: the claim takes the board's other way away, and the crawl puts the world back to walk it, logging in again,
// which sets the screens to the server's figure. The account is judged before that, as it stood.
TEST_F(Crawl, CompletingJudgesTheAccountBeforeTheWorldIsPutBack) {
  constexpr double kReward = 1200;
  const standin::Player& server = journey.standin().currentPlayer();
  UserDataManager& model = UserDataManager::getInstance();
  const auto silver = [&] { return server.get("user_info.silver").toNumber(); };
  const double before = silver();
  struct Case {
    int told, credited;  // Times that the reward pops up, and that the screens credit it.
    bool fails;
  };
  // Credited twice, the screens stand ahead and each tap's judgement finds it; never credited, they lag, and each tap's
  // judgement waits for them: the log-in that puts the world back would set them right.
  const Case cases[] = {{1, 1, false}, {2, 2, true}, {1, 0, true}};
  for (const auto& [told, credited, fails] : cases) {
    SCOPED_TRACE(concat("told ", told, " times, credited ", credited));
    logInTheModel(server);
    drive::Ledger ledger(journey.standin());
    bool claimed = false;
    int others = 0;
    const auto build = [&] {
      blankScreen();
      // Drawn first, so tapped first: the claim takes the other way away before it is reached.
      if (!claimed) {
        button(*screen, {100, 100, 160, 60}, [&] {
          claimed = true;
          screen->removeChildren();
          journey.standin().mergeState(Value::object({{"user_info", Value::object({{"silver", before + kReward}})}}));
          for (int i = 0; i < told; ++i) AwardDropPanel::announced({{"user", 1, static_cast<int>(kReward)}});
          for (int i = 0; i < credited; ++i) model.updateSingleAdd(UserDataManager::TYPE_SILVER, kReward);
        });
        button(*screen, {100, 400, 160, 60}, [&] { ++others; });
      }
    };
    const Completed done = completeClaim("ranking", build, claimed, ledger, [&] {
      journey.standin().mergeState(
          Value::object({{"user_info", Value::object({{"silver", before + (claimed ? kReward : 0)}})}}));
    });
    EXPECT_GE(done.count.putBack, 1);
    EXPECT_GE(others, 1);
    EXPECT_EQ(done.findings > 0, fails);
    journey.standin().mergeState(Value::object({{"user_info", Value::object({{"silver", before}})}}));
  }
}

// A room that offers a claim and another way; once claimed, the room is cleaned at its tap, which the server pays and
// whose pop-up credits the pay as it goes, at the player's tap: beside its cells, or on its own button in the area
// whose pop-ups have one. Walking to the other way again taps the room in the claimed world, and the pop-up is open as
// the way is found gone: the player takes it before he leaves, and the account is judged after that, before the world
// is put back.
TEST_F(Crawl, CompletingJudgesTheAccountOnceWhatAwaitsATapHasHadIt) {
  constexpr int kPay = 100;
  const standin::Player& server = journey.standin().currentPlayer();
  UserDataManager& model = UserDataManager::getInstance();
  const auto silver = [&] { return server.get("user_info.silver").toNumber(); };
  const int area = ConfigManager::areaLan;
  for (const int shown : {int(kAreaChina), int(kAreaKorea)}) {
    SCOPED_TRACE(concat("area ", shown));
    ConfigManager::areaLan = shown;
    logInTheModel(server);
    drive::Ledger ledger(journey.standin());
    bool claimed = false;
    int others = 0;
    // The pop-up credits its own award as it opens, and the room's pay, told as it goes, at its going.
    const auto clean = [&] {
      journey.standin().mergeState(Value::object({{"user_info", Value::object({{"silver", silver() + 2 * kPay}})}}));
      const auto credit = [&model, hold = std::make_shared<Wallet::CreditHold>()]() mutable {
        AwardDropPanel::announced({{"user", 1, kPay}});
        model.updateSingleAdd(UserDataManager::TYPE_SILVER, kPay);
        hold.reset();
      };
      CAwardShow::show({{"user", 1, kPay}}, {.onClose = credit});
    };
    const auto build = [&] {
      blankScreen();
      button(*screen, {100, 100, 160, 60}, [&, opened = false]() mutable {
        if (claimed) return clean();
        if (std::exchange(opened, true)) return;
        // Drawn first, so tapped first: the claim takes the other way away before it is reached.
        const auto other = std::make_shared<Ref<RSprite>>();
        button(*screen, {400, 400, 160, 60}, [&claimed, other] {
          claimed = true;
          (*other)->dispose();
        });
        *other = button(*screen, {700, 400, 160, 60}, [&] { ++others; });
      });
    };
    const Completed done = completeClaim("inn", build, claimed, ledger);
    EXPECT_GE(done.count.putBack, 1);
    EXPECT_GE(others, 1);
    EXPECT_EQ(done.findings, 0);
  }
  ConfigManager::areaLan = area;
}

// A guest's talk over the whole screen, paid for by the tap that began it and told by its last line: leaving by the
// screen's key drops the talk, as going back to the city does, and the screen opened anew shows the silver untold. No
// player leaves past the talk; completing, neither does the crawl: it taps the talk to its end first.
TEST_F(Crawl, CompletesATalkOverTheScreenBeforeItLeavesIt) {
  constexpr int kLines = 3, kPaid = 380;
  const standin::Player& server = journey.standin().currentPlayer();
  logInTheModel(server);
  UserDataManager& model = UserDataManager::getInstance();
  const auto silver = [&] { return server.get("user_info.silver").toNumber(); };
  drive::Ledger ledger(journey.standin());
  Ref<RSprite> talk;
  int talks = 0, ended = 0;
  const auto build = [&] {
    if (talk) talk->removeFromParent();
    model.updateSingle(UserDataManager::TYPE_SILVER, silver());
    blankScreen();
    // Another way, which the crawl walks from the screen opened anew after the talk's.
    button(*screen, {400, 200, 160, 60}, [&] {
      ++talks;
      journey.standin().mergeState(Value::object({{"user_info", Value::object({{"silver", silver() + kPaid}})}}));
      talk = GameManager::gameBox->add<RSprite>(true);
      talk->graphics().fillRect({0, 0, 1024, 768}, 0x302010);
      const auto line = talk->addLabel({300, 300}, "Line 1", {.size = 24});
      talk->on(Mouse::kClick, [&, line, said = std::make_shared<int>(1)] {
        if (++*said <= kLines) {
          line->setText(concat("Line ", *said));
          return;
        }
        ++ended;
        talk->removeFromParent();
        model.updateSingle(UserDataManager::TYPE_SILVER, silver());
        screen->addLabel({400, 100}, concat("Silver +", kPaid), {.size = 24});
      });
    });
    // Another way, which the crawl walks from the screen opened anew after the talk's.
    const auto note = screen->addLabel({400, 500}, "A note", {.size = 24});
    note->setVisible(false);
    button(*screen, {400, 600, 160, 60}, [note] { note->setVisible(true); });
  };
  const Completed done = complete("talk", build, [&] { return ledger.judge(true); });
  EXPECT_GE(talks, 1);
  EXPECT_EQ(ended, talks);
  EXPECT_EQ(done.findings, 0);
}

// A row with a stepper from 1 to 5 and the button that confirms its amount: completing the screen confirms it as it
// opens, a step up, at its most and a step past its most, which the stepper keeps at its most.
TEST_F(Crawl, CompletesAChooserAtItsFirstItsNextItsMostAndOnePastItsMost) {
  std::vector<int> confirmed;
  const auto build = [&] {
    blankScreen();
    const auto row = screen->addAt<RSprite>({100, 300}, true);
    row->graphics().fillRect({0, 0, 800, 100}, 0xc0a080);
    const auto stepper = row->addAt<SAccelerateSteper>({300, 20}, 1, 1, 5);
    button(*row, {600, 20, 140, 56}, [&, stepper = stepper.get()] { confirmed.push_back(stepper->num_curr()); });
  };
  EXPECT_EQ(complete("stepper", build).count.amounts, 4);
  // The confirm is tapped by the crawl on its own as well, at whatever amount the chooser was left.
  const std::string amounts = testing::PrintToString(confirmed);
  for (const int amount : {1, 2}) EXPECT_GE(std::count(confirmed.begin(), confirmed.end(), amount), 1) << amounts;
  // At its most, and a step past it, which it refuses.
  EXPECT_GE(std::count(confirmed.begin(), confirmed.end(), 5), 2) << amounts;
  EXPECT_EQ(*std::ranges::max_element(confirmed), 5) << amounts;
}

// A screen whose Switch asks the publisher's sign-in, as the settings' account row does, and whose other button lies
// where that dialog stands. A sign-in is another session: the crawl takes the dialog for leaving the game, signs in
// to nothing, and the dialog does not outlive the screen's opening anew to cover the button.
TEST_F(Crawl, TakesASignInForLeavingTheGameAndSignsInToNothing) {
  int signedIn = 0, beneath = 0;
  const auto build = [&] {
    blankScreen();
    button(*screen, {800, 100, 120, 50}, [&] {
      KitDialog::open("Publisher login", "Enter your details.", {{"Cancel"}, {"Sign in", [&] { ++signedIn; }}},
                      {{"Account"}});
    });
    button(*screen, {450, 360, 120, 50}, [&] { ++beneath; });
  };
  const Completed done = complete("sign-in", build);
  EXPECT_EQ(signedIn, 0);
  EXPECT_EQ(done.count.left, 1);
  EXPECT_GE(beneath, 1);
  EXPECT_EQ(done.findings, 0);
}

// A screen that opens again on the tab it was left on: the button of the first tab's page is met on that page, and
// found there again, a tap on its tab away.
TEST_F(Crawl, FindsWhatItMetOnTheTabThatAScreenLeftOnAnotherShows) {
  std::string leftOn = "one";
  int onFirst = 0, onSecond = 0;
  const auto build = [&] {
    blankScreen();
    const auto page = std::make_shared<Ref<RSprite>>();
    const auto show = [this, page, &onFirst, &onSecond](const std::string& tab) {
      if (*page) (*page)->dispose();
      *page = screen->add<RSprite>(true);
      if (tab == "one") {
        button(**page, {100, 400, 120, 50}, [&] { ++onFirst; });
      } else {
        button(**page, {500, 400, 120, 50}, [&] { ++onSecond; });
      }
    };
    const auto tabs = screen->addAt<RTabListPanel>({100, 100}, [&leftOn, show](const std::string& tab) {
      leftOn = tab;
      show(tab);
    });
    const auto face = make<BitmapData>(80, 40, true, 0xff806040);
    tabs->addTabBitmapData(face, face, "one", 0, 0);
    tabs->addTabBitmapData(face, face, "two", 100, 0);
    tabs->selectTabType(leftOn);
    show(leftOn);
  };
  drive::Findings findings("crawl", 1, "test", drive::DataMode::kSample);
  drive::crawl(
      {"tabs", build, [this] { return screen && screen->onStage(); }}, [this] { journey.step("wait 0ms"); }, findings);
  EXPECT_EQ(onSecond, 1);
  EXPECT_EQ(onFirst, 1);
}

// A list of categories, each with a badge that makes it taller while its board's claim is untaken: a claim moves the
// buttons below its category up, in the world as it stands and at each opening after. Each is found again by what it
// is, and each category's board has its claim tapped.
TEST_F(Crawl, TapsAButtonThatMovedWhereItIsFoundAgainByWhatItIs) {
  constexpr int kCategories = 4;
  const char* const names[kCategories] = {"All", "Friendship", "Escort", "Portrait"};
  std::vector<int> claims(kCategories, 0);
  std::vector<std::shared_ptr<std::function<void(int)>>> layouts;  // Of each opening, which its buttons call again.
  const std::function<void()> build = [&] {
    blankScreen();
    button(*screen, {940, 20, 60, 60}, [this] {
      ++closes;
      screen->removeFromParent();
    });
    const auto list = screen->addAt<RSprite>({20, 100}, true);
    const auto board = screen->addAt<RSprite>({300, 100}, true);
    // Lays the list out, each category with its badge while its claim is untaken, and shows the chosen one's board.
    const auto lay = std::make_shared<std::function<void(int)>>();
    *lay = [&, list, board, weak = std::weak_ptr(lay)](int chosen) {
      const auto again = [weak](int category) {
        if (const auto layout = weak.lock()) (*layout)(category);
      };
      double y = 0;
      for (int at = 0; at < kCategories; ++at) {
        if (list->numChildren() <= at) {
          button(*list, {0, 0, 200, 80}, [again, at] { again(at); })->addLabel({20, 20}, names[at], {.size = 24});
        }
        const auto category = list->childAt(at);
        category->setY(y);
        category->setScaleY(claims[at] ? 1 : 1.4);
        y += category->height() + 5;
      }
      board->discardChildren();
      button(*board, {100, 300, 160, 60}, [&, again, chosen] {
        ++claims[chosen];
        again(chosen);
      })->addLabel({10, 10}, concat("Claim ", names[chosen]), {.size = 20});
    };
    layouts.push_back(lay);
    (*lay)(0);
  };
  drive::Findings findings("crawl", 1, "test", drive::DataMode::kSample);
  drive::crawl(
      {"categories", build, [this] { return screen && screen->onStage(); }}, [this] { journey.step("wait 0ms"); },
      findings);
  for (int at = 0; at < kCategories; ++at) EXPECT_GE(claims[at], 1) << names[at];
}

// A button opens another registered screen over this one: the crawl walks into it, guards it, closes it and goes on
// here without opening this screen again; what the other offers is its own crawl's.
TEST_F(Crawl, WalksIntoAnotherScreenThatATapOpensAndBack) {
  Ref<RSprite> other;
  int onOther = 0, after = 0;
  const auto build = [&] {
    blankScreen();
    button(*screen, {100, 100, 120, 50}, [&] {
      other = GameManager::gameBox->add<RSprite>(true);
      other->graphics().fillRect({0, 0, 1024, 768}, 0xb0c0d0);
      button(*other, {400, 400, 120, 50}, [&] { ++onOther; });
    })->addLabel({10, 10}, "Market", {.size = 20});
    button(*screen, {100, 300, 120, 50}, [&] { ++after; })->addLabel({10, 10}, "Stay", {.size = 20});
  };
  const auto otherShows = [&] { return other && other->onStage(); };
  drive::Findings findings("crawl", 1, "test", drive::DataMode::kSample);
  const drive::CrawlCount count = drive::crawl(
      {.name = "market",
       .open = build,
       .shows = [&] { return screen && screen->onStage() && !otherShows(); },
       .opened = [&] { return otherShows() ? std::string("other") : std::string(); },
       .closeOpened = [&] { other->removeFromParent(); }},
      [this] { journey.step("wait 0ms"); }, findings);
  EXPECT_EQ(count.walkedInto, 1);
  EXPECT_EQ(count.left, 0);
  EXPECT_EQ(count.openings, 1);
  EXPECT_EQ(onOther, 0);
  EXPECT_GE(after, 1);
}

// A Start whose question, answered yes, opens another screen, drawn before an Enter whose board holds a Join, drawn
// first, that takes the board away, and a Look: the Start and its yes are no part of the way to the board, for walked
// again the Start's question would cover the Enter.
TEST_F(Crawl, LeavesATapWhoseYesOpenedAnotherScreenOutOfTheWay) {
  Ref<RSprite> other;
  int joins = 0, looks = 0;
  const auto build = [&] {
    blankScreen();
    button(*screen, {100, 100, 160, 60}, [&] {
      const auto question = make<RSprite>(true);
      question->addLabel({20, 20}, "Start the hunt at once?", {.size = 24});
      PAlertPanel::showPanel(question, 500, 300,
                             {.ok = true,
                              .onOk =
                                  [&] {
                                    other = GameManager::gameBox->add<RSprite>(true);
                                    other->graphics().fillRect({0, 0, 1024, 768}, 0xb0c0d0);
                                  },
                              .cancel = true});
    })->addLabel({10, 10}, "Start", {.size = 20});
    enterBoard(joins, looks);
  };
  const auto otherShows = [&] { return other && other->onStage(); };
  drive::Findings findings("crawl", 1, "test", drive::DataMode::kSample);
  const drive::CrawlCount count = drive::crawl(
      {.name = "valley",
       .open = build,
       .shows = [&] { return screen && screen->onStage() && !otherShows(); },
       .ledger = [] { return std::vector<std::string>(); },
       .opened = [&] { return otherShows() ? std::string("other") : std::string(); },
       .closeOpened = [&] { other->removeFromParent(); }},
      [this] { journey.step("wait 0ms"); }, findings);
  EXPECT_EQ(count.walkedInto, 1);
  EXPECT_GE(joins, 1);
  EXPECT_GE(looks, 1);
}

// Three payments, each a radio that shows chosen where it is, drawn before the Synthesise that pays in the one chosen,
// silver as the screen opens, and above them the tabs of the synthesis page, chosen, and of a page of rings: completing
// the screen pays a synthesis in each payment, not only in the one chosen last.
TEST_F(Crawl, PaysAnActionAgainAfterEachChoiceBesideIt) {
  const char* const payments[] = {"Silver", "Gold", "Charms"};
  std::vector<int> paid(std::size(payments), 0);
  int chosen = 0, told = 0;
  const auto build = [&] {
    blankScreen();
    chosen = 0;
    const auto tabs = screen->addAt<RSprite>({100, 0}, true);
    const auto page = screen->addAt<RSprite>({0, 0}, true);
    const auto synthesis = button(*tabs, {0, 0, 160, 60}, [] {});
    synthesis->addLabel({10, 10}, "Synthesis", {.size = 20});
    synthesis->setMouseEnabled(false, InputOff::kChosen);
    button(*tabs, {200, 0, 160, 60}, [page, synthesis] {
      page->setVisible(false);
      synthesis->setMouseEnabled(true, InputOff::kChosen);
    })->addLabel({10, 10}, "Rings", {.size = 20});
    const auto radios = page->addAt<RSprite>({100, 100}, true);
    const auto marks = std::make_shared<std::vector<Ref<RSprite>>>();
    for (int payment = 0; payment < std::ssize(payments); ++payment) {
      marks->push_back(button(*radios, {0, payment * 100.0, 160, 60}, [&, marks, payment] {
        chosen = payment;
        for (int at = 0; at < std::ssize(*marks); ++at) (*marks)[at]->setMouseEnabled(at != chosen, InputOff::kChosen);
      }));
      marks->back()->addLabel({10, 10}, payments[payment], {.size = 20});
      marks->back()->setMouseEnabled(payment != chosen, InputOff::kChosen);
    }
    button(*page, {600, 500, 160, 60}, [&] { ++paid[chosen]; })->addLabel({10, 10}, "Synthesise", {.size = 20});
  };
  drive::Findings findings("crawl", 1, "test", drive::DataMode::kSample);
  drive::crawl(
      {.name = "furnace",
       .open = build,
       .shows = [this] { return screen && screen->onStage(); },
       .ledger = [] { return std::vector<std::string>(); },
       .claimed =
           [&] {
             const int all = paid[0] + paid[1] + paid[2];
             const bool moved = all != told;
             told = all;
             return moved;
           }},
      [this] { journey.step("wait 0ms"); }, findings);
  for (int payment = 0; payment < std::ssize(payments); ++payment) {
    EXPECT_GE(paid[payment], 1) << payments[payment];
  }
}

// A transfer between two slots, each filled by a row's Choose and emptied by its Unload, which its Transfer, drawn
// first, refuses in a notice while a slot is empty: completing the screen chooses two rows and presses Transfer again.
TEST_F(Crawl, FillsTheSlotsThatAnActionNeedsAndPressesIt) {
  constexpr int kRows = 3;
  int transfers = 0;
  const auto build = [&] {
    blankScreen();
    const auto slots = std::make_shared<std::vector<int>>();
    button(*screen, {600, 500, 160, 60}, [&, slots] {
      if (slots->size() < 2) return void(RAlert::show("Choose the piece to take the attributes from."));
      ++transfers;
    })->addLabel({10, 10}, "Transfer", {.size = 20});
    const auto slotLine = screen->addLabel({600, 100}, "From: none", {.size = 20});
    for (int row = 0; row < kRows; ++row) {
      const auto choose = button(*screen, {100, 200 + row * 100.0, 140, 60}, [] {});
      const auto caption = choose->addLabel({10, 10}, "Choose", {.size = 20});
      choose->on(Mouse::kClick, [slots, slotLine, caption, row] {
        if (const auto held = std::ranges::find(*slots, row); held != slots->end()) {
          slots->erase(held);
          caption->setText("Choose");
        } else if (slots->size() < 2) {
          slots->push_back(row);
          caption->setText("Unload");
        }
        std::string line = "From:";
        for (const int held : *slots) line += concat(" ", held);
        slotLine->setText(line);
      });
    }
  };
  const Completed done = complete("transfer", build);
  EXPECT_GE(transfers, 1);
  EXPECT_GE(done.count.filled, 1);
}

// A try bought at a question answered yes moves only the count of tries; the board that Enter opens holds a Join,
// drawn first, which takes the board away, and a Look. The way back to the board for its Look is Enter alone: the buys
// before it, which moved only a count, are no part of it, and a buy walked again would leave its question over the
// screen.
TEST_F(Crawl, WalksBackToABoardPastTheBuysBeforeItThatMovedOnlyACount) {
  int bought = 0, joins = 0, looks = 0;
  const auto build = [&] {
    blankScreen();
    const auto tries = screen->addLabel({400, 40}, concat("Tries ", bought), {.size = 24});
    button(*screen, {100, 100, 160, 60}, [&, tries] {
      const auto question = make<RSprite>(true);
      question->addLabel({20, 20}, "Buy a try for 10 gold?", {.size = 24});
      PAlertPanel::showPanel(question, 500, 300,
                             {.ok = true,
                              .onOk =
                                  [&, tries] {
                                    ++bought;
                                    tries->setText(concat("Tries ", bought));
                                  },
                              .cancel = true});
    })->addLabel({10, 10}, "Buy", {.size = 20});
    enterBoard(joins, looks);
  };
  const Completed done = complete("board", build);
  EXPECT_GE(bought, 1);
  EXPECT_GE(done.count.answered, 1);
  EXPECT_GE(joins, 1);
  EXPECT_GE(looks, 1);
}

// Three cards that show only a picture, their backs, and a Deal drawn first that closes the screen and leaves the cards
// face up when it opens again: each card is the card met before to the player, where it lay among the cards though
// its picture changed, and is tapped.
TEST_F(Crawl, TapsAPictureOnlyButtonWhosePictureChangedWhereItLay) {
  constexpr int kCards = 3;
  constexpr const char* kBack = "assets/images/button/btn_arrow_up.png";
  constexpr const char* kFace = "assets/images/button/btn_arrow_down.png";
  bool dealt = false;
  std::vector<int> cardTaps(kCards, 0);
  const auto build = [&] {
    blankScreen();
    button(*screen, {100, 100, 160, 60}, [&] {
      dealt = true;
      screen->removeFromParent();
    })->addLabel({10, 10}, "Deal", {.size = 20});
    for (int card = 0; card < kCards; ++card) {
      button(*screen, {100 + card * 200.0, 300, 120, 120}, [&cardTaps, card] {
        ++cardTaps[card];
      })->addImage({10, 10}, dealt ? kFace : kBack);
    }
  };
  drive::Findings findings("crawl", 1, "test", drive::DataMode::kSample);
  drive::crawl(
      {"cards", build, [this] { return screen && screen->onStage(); }}, [this] { journey.step("wait 0ms"); }, findings);
  EXPECT_TRUE(dealt);
  for (int card = 0; card < kCards; ++card) EXPECT_GE(cardTaps[card], 1) << "card " << card;
}

// Throws of the dice come from a list in turn, and the world keeps how many were made: a throw moves only the die's
// figure at first, and the award that the second wins shows once the dice stand, with a Rules beside it that closes
// the screen. Neither throw is part of the way to the award, but it is both that win it: walked again where the world
// was put back, each tap made on the way there is made again, and the award is taken.
TEST_F(Crawl, WalksAgainEachThrowThatLedToAnAwardThoughItMovedOnlyTheDice) {
  constexpr int kThrows[] = {2, 6, 3};
  constexpr int kWinning = 6;
  int made = 0, awards = 0;
  UniqueHandle result;
  const auto build = [&] {
    blankScreen();
    const auto thrower = button(*screen, {100, 100, 160, 60}, [] {});
    thrower->addLabel({10, 10}, "Throw", {.size = 20});
    thrower->setVisible(made < std::ssize(kThrows));
    const auto die = screen->addLabel({400, 100}, concat("Die ", made ? kThrows[made - 1] : 0), {.size = 24});
    const auto board = screen->addAt<RSprite>({300, 300}, true);
    thrower->on(Mouse::kClick, [&, thrower, die, board] {
      ++made;
      die->setText(concat("Die ", kThrows[made - 1]));
      thrower->setVisible(made < std::ssize(kThrows));
      board->discardChildren();
      result = screen->after(1500ms, [&, board] {
        if (kThrows[made - 1] != kWinning) return;
        button(*board, {0, 0, 160, 60}, [this] {
          screen->removeFromParent();
        })->addLabel({10, 10}, "Rules", {.size = 20});
        button(*board, {0, 200, 160, 60}, [&awards] { ++awards; })->addLabel({10, 10}, "Award", {.size = 20});
      });
    });
  };
  drive::Findings findings("crawl", 1, "test", drive::DataMode::kSample);
  drive::crawl(
      {.name = "dice",
       .open = build,
       .shows = [this] { return screen && screen->onStage(); },
       .world = [&] { return made; },
       .putBack = [&](int world) { made = world; }},
      [this] { journey.step("wait 0ms"); }, findings);
  EXPECT_GE(awards, 1);
}

// A place that takes a piece dragged onto it, and tells what it was given.
class PieceSlot : public RSprite {
 public:
  PieceSlot(const Rect& box, std::function<void(int)> given) : RSprite(true), given_(std::move(given)) {
    setPosition(box.x, box.y);
    graphics().fillRect({0, 0, box.width, box.height}, 0xa08060);
    dragTypeList = {"piece"};
    setReceiveDrag(true);
  }
  void receivedDragData(const std::string&, const std::any& data) override { given_(std::any_cast<int>(data)); }

 private:
  std::function<void(int)> given_;
};

// Pieces that a hold picks up and that are dropped on places, as disciples on the line-up's: no tap of them chooses
// anything, and a crawl that only taps leaves every place empty. Each piece goes onto each place twice.
TEST_F(Crawl, DragsEachPieceThatAHoldPicksUpOntoEachPlaceAndOntoItAgain) {
  constexpr int kPlaces = 3, kPieces = 2;
  std::map<std::pair<int, int>, int> drops;  // By place and piece.
  const auto build = [&] {
    blankScreen();
    for (int place = 0; place < kPlaces; ++place) {
      screen->add<PieceSlot>(Rect{600, 150 + place * 150.0, 120, 100},
                             [&drops, place](int piece) { ++drops[{place, piece}]; });
    }
    for (int piece = 0; piece < kPieces; ++piece) {
      const auto held = button(*screen, {150, 200 + piece * 200.0, 100, 100}, [] {});
      const auto hold = std::make_shared<UniqueHandle>();
      held->on(Mouse::kDown, [held, hold, piece] {
        *hold = held->after(
            500ms, [held, piece] { held->setDragData(held->position(), make<BitmapData>(40, 40), "piece", piece); });
      });
      held->on(Mouse::kUp, [hold] { hold->cancel(); });
    }
  };
  const Completed done = complete("pieces", build);
  EXPECT_GE(done.count.dropped, 2 * kPlaces * kPieces);
  for (int place = 0; place < kPlaces; ++place) {
    for (int piece = 0; piece < kPieces; ++piece) EXPECT_GE((drops[{place, piece}]), 2) << place << " " << piece;
  }
}

// A ring of furnaces, each a picture of its own that the figures alone tell apart: a tap on the one beside the front
// turns the next to the front, until the last, and a tap on the front one opens its board, where its synthesis is. The
// turns move only figures and are no taps of the way, so the board of a furnace turned to the front is a view as near
// as the first one's, and its synthesis is pressed.
TEST_F(Crawl, GoesThroughTheBoardOfEachFurnaceThatARingTurnedToTheFrontAsNearAsTheFirst) {
  constexpr int kFurnaces = 3;
  const auto picture = [](int furnace) {
    return concat("assets/images/ui/supersuit/resourse/small/stone_2_", furnace + 1, ".png");
  };
  std::vector<int> syntheses(kFurnaces, 0);
  std::vector<Ref<RSprite>> slots;  // The front's first.
  const auto build = [&] {
    blankScreen();
    const auto front = std::make_shared<int>(0);
    // Laid after the ring, so that a board that shows moves no furnace's place.
    const auto board = make<RSprite>(true);
    slots.clear();
    const auto lay = [&, front] {
      for (int place = 0; place < std::ssize(slots); ++place) {
        slots[place]->discardChildren();
        slots[place]->addImage({10, 10}, picture(std::min(*front + place, kFurnaces - 1)));
      }
    };
    // The one beside the front first: the crawl turns the ring before it opens the front one.
    slots.push_back(button(*screen, {400, 150, 120, 120}, [front, lay] {
      if (*front + 1 == kFurnaces) return;
      ++*front;
      lay();
    }));
    slots.insert(slots.begin(), button(*screen, {100, 150, 120, 120}, [&, front, board] {
                   board->discardChildren();
                   const int shown = *front;
                   button(*board, {400, 500, 120, 120}, [&syntheses, shown] {
                     ++syntheses[shown];
                   })->addImage({10, 10}, picture(shown));
                 }));
    screen->addChild(*board);
    lay();
  };
  drive::Findings findings("crawl", 1, "test", drive::DataMode::kSample);
  drive::crawl(
      {"ring", build, [this] { return screen && screen->onStage(); }}, [this] { journey.step("wait 0ms"); }, findings);
  EXPECT_GE(syntheses[0], 1);
  EXPECT_GE(syntheses[kFurnaces - 1], 1);
}

// A screen that opens again on the area chosen last, whose tab, chosen, takes no tap; each area's board has a note that
// closes the screen before its claim. The areas show as the screen opens, or in a view that a button opens: walked
// again, the area chosen where the crawl met the way's look is chosen again, and each board's claim is taken.
TEST_F(Crawl, ChoosesAgainWhatWasChosenWhereAWayLedWhenTheScreenOpensOnTheLastChoice) {
  for (const bool behindAButton : {false, true}) {
    SCOPED_TRACE(behindAButton ? "in a view" : "as the screen opens");
    const char* const areas[] = {"North", "South", "East"};
    int chosen = 0;
    std::vector<int> claims(std::size(areas), 0);
    std::vector<Ref<RSprite>> tabs;
    Ref<RSprite> board;
    const auto show = [&] {
      for (int area = 0; area < std::ssize(tabs); ++area) {
        tabs[area]->setMouseEnabled(area != chosen, InputOff::kChosen);
      }
      board->discardChildren();
      button(*board, {0, 0, 160, 60}, [this] {
        screen->removeFromParent();
      })->addLabel({10, 10}, concat("About ", areas[chosen]), {.size = 20});
      button(*board, {0, 100, 160, 60}, [&] {
        ++claims[chosen];
      })->addLabel({10, 10}, concat("Claim ", areas[chosen]), {.size = 20});
    };
    const auto lay = [&] {
      const auto view = screen->addAt<RSprite>({0, 0}, true);
      tabs.clear();
      for (int area = 0; area < std::ssize(areas); ++area) {
        tabs.push_back(button(*view, {100 + area * 200.0, 100, 160, 60}, [&, area] {
          chosen = area;
          show();
        }));
        tabs.back()->addLabel({10, 10}, areas[area], {.size = 20});
      }
      board = view->addAt<RSprite>({300, 300}, true);
      show();
    };
    const auto build = [&] {
      blankScreen();
      if (!behindAButton) return lay();
      button(*screen, {800, 600, 160, 60}, [&] {
        if (!tabs.empty() && tabs.front()->onStage()) return;
        lay();
      })->addLabel({10, 10}, "Areas", {.size = 20});
    };
    // Completing, as a claim is: a view's board lies a view deeper.
    complete("areas", build);
    for (int area = 0; area < std::ssize(areas); ++area) EXPECT_GE(claims[area], 1) << areas[area];
  }
}

}  // namespace
