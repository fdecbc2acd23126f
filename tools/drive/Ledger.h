// Keeps account of what the player holds across gestures (docs/journeys.md, `ledger`): what a reward pop-up or a
// floating message tells him he receives or pays must be what his balances and his bag then hold, and the figures that
// the screens show of a balance (the client's model) must be those of the server.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "model/drop/DropRecord.h"
#include "platform/base/Geometry.h"
#include "platform/base/Time.h"

namespace standin {
class Standin;
}

namespace drive {

class Ledger {
 public:
  // What the player holds at one moment: each balance as the screens show it and as the server keeps it, and each item
  // of the bag by its count. A balance is keyed by the model's type key, an item by "item:" and its id.
  struct Holdings {
    std::map<std::string, double> shown;   // The client's model; empty where no player has logged in.
    std::map<std::string, double> server;  // The stand-in's state of the player who logged in last.
    int level = 0;
    bool loggedIn = false;  // The model speaks for the stand-in's player: the account can be kept.
  };

  // What held before a step that a journey stages on purpose (a `state`, a scripted answer taken, a push): the step's
  // moves are the journey's, not the player's, and are taken out of the account. A push or a scripted answer lays
  // nothing on the server: what the server books in such a step answers the client's own requests, and is the
  // player's (a fight that a push starts, whose award the stand-in books as the client fetches its report). A
  // scripted answer is the server's word, booked as the stand-in's own: what the step told is judged with it.
  struct Staging {
    Holdings before;
    size_t told = 0;
    size_t floats = 0;
    bool laysOnServer = true;  // A `state`: the server's moves are the journey's too.
    bool judgesTold = false;   // Scripted answers, which the stand-in booked: the step's pop-ups and messages count.
    size_t marks = 0;          // How often the account had been marked when the step began.
  };

  // Listens to the pop-ups and floating messages from now until it is destroyed; marks where the account starts.
  explicit Ledger(standin::Standin& standin);
  ~Ledger();
  Ledger(const Ledger&) = delete;
  Ledger& operator=(const Ledger&) = delete;

  // Notes the numbers that the screen shows now: a move of a balance by a price that stood on the screen was shown.
  // Opens the account at the first glance after a player has logged in.
  void glance();
  // Notes the offer that a press at this point (device pixels) takes up: the goods that the row, card or dialog under
  // it holds out, with their counts, its figures and the count that its chooser shows. A purchase or an exchange at
  // that gesture gives those goods at that count and takes a price that the offer shows.
  void press(Point at);
  // Whether a player has logged in, so that there is an account to keep.
  bool open() const { return marked_.loggedIn; }
  // The faults since the mark, each beginning with its rule; then marks anew. A patient judgement waits while the
  // screens' figures are behind the server's (a fight plays, or a pop-up credits the player once its animation has
  // played, as the inn's letter does), for half a minute, or while a fight shows (five minutes at most), from the mark
  // or from the last award told or move booked since: it gives nothing and keeps the mark. A figure of power or of a
  // count that differs is told by a patient judgement once the one before it found it too. Screens that show more
  // than the server booked are not waited for.
  std::vector<std::string> judge(bool patient = false);
  // As judge(), once what the player was told has had the time to arrive: while the screens' figures are behind the
  // server's and a fault stands, the clock is let run, half a minute at most (while a fight shows, five minutes); not
  // while they show more than it booked. For the end of a run, and for a `ledger` step.
  std::vector<std::string> judgeSettled(const std::function<void()>& waitAMoment);
  // Starts a new account from what the player holds now.
  void mark();
  // Where a fault that the last judgement gave came from: the requests whose answers moved the balance or item that
  // it names, each with its move, and what the pop-ups and floating messages told of it; empty for one it did not give.
  std::string whereOf(const std::string& fault) const;
  // When the account was last marked: a patient judgement that waits keeps the mark.
  Duration markedAt() const { return markedAt_; }

  Staging beginStaging(bool laysOnServer = true) const;
  // Takes the staged step's moves out of the account. A balance that the step set apart on the screens and the
  // server (a figure laid on the server that the client has yet to read, a gift that a scripted answer told and the
  // server never booked) is the journey's until the two agree again: its figures and moves are not judged till then.
  void endStaging(const Staging& staging);

 private:
  // A move of a balance or an item between two glances, that is at one gesture, and the numbers that showed just
  // before it: its price.
  struct Piece {
    double move = 0;
    std::set<long long> before;
    std::set<long long> pressed;  // The figures of the row, card or dialog that its press went to.
    std::set<long long> around;   // Those of every holder of its press out to its dialog or card: its price.
    size_t glance = 0;  // The glance just before its press: what appeared after it came in answer to the gesture.
    std::multiset<long long> ownAwards;  // What the pop-ups that came at its gesture told of it.
    std::vector<std::string> calls;      // The remote calls that crossed at its gesture, whose answers moved it.
    std::vector<std::string> news;       // The floating messages that came at its gesture.
  };

  // What the press took up: the goods held out by key, each with the counts that its icon shows a unit of; the
  // numbers on the offer; the count chosen.
  struct Offer {
    std::map<std::string, std::set<long long>> goods;
    std::set<long long> figures;
    std::optional<long long> chosen;
    bool judged = false;  // Its gesture has been judged and moved nothing.
  };

  // What a yes to a question took up: the prices that its words or its priced figures ask, by balance, and the count
  // that a chooser in it shows. A figure beside no balance's name or picture asks nothing (a count, a level, a time),
  // nor does one that is what the player holds ("49450 gold is left").
  struct Question {
    std::map<std::string, std::set<long long>> prices;
    std::optional<long long> chosen;
    std::set<long long> figures;  // Every figure in its words: a count of goods that it asks as another way to pay.
    std::vector<std::string> words;
    // Its figures are those that the press which opened it named, as a tip's "Sells for 120 silver" before "This is
    // precious. Sell it?": promises of what an answer that gives nothing else pays.
    bool promisesOnly = false;
    size_t traffic = 0;  // What had crossed the network at the press: the call that the yes sends comes after.
    std::optional<size_t> sentBy;  // And by the first glance after it: a yes sends its call within its own gesture.
    size_t told = 0, floats = 0;   // The pop-ups' awards and the floating messages that had come by the press.
    std::map<std::string, double> moves;  // The server's moves of the balances since, gesture by gesture.
    std::map<std::string, double> goods;  // And of the items.
    bool moved = false;                   // Anything moved since, a staged balance or an item too.
  };
  Holdings holdingsNow() const;
  // The awards that controls on the screen hold out, by key.
  std::map<std::string, double> heldOut() const;
  // Judges a gesture's moves on the server against the offer that it pressed.
  void judgeOffer(const Holdings& before, const Holdings& now);
  // A question that a remembered yes answered without asking: its words hold as though it had been asked.
  void answeredUnasked(const std::string& words);
  // A figure in a question's words of what the player holds is no price: "49450 gold is left".
  void dropHeldFigures(Question& question) const;
  // Notes what the server moved since the yes to a question; judges a yes whose granted call moved nothing.
  void noteQuestion(const Holdings& before, const Holdings& now);
  // Judges what the yes took against the price that the question asked, once the awards told of its answer have come.
  // At the next press the question is closed to further moves: one that passes is done, one that does not waits for
  // the judgement (settled), as the awards of its answer may still be told after the scene is left.
  void judgeQuestion(bool settled);
  std::vector<std::string> questionFaults(const Question& question) const;
  // Those of a question of no price, by what the press that opened it promised.
  std::vector<std::string> promiseFaults(const Question& question) const;
  // Notes the numbers that show now, and those of the texts that were not showing at the glance before; gives the
  // numbers.
  std::set<long long> noteNumbers();
  // Whether a gain of this amount was told at or after the glance that noted it: by a text that appeared then, as a
  // message or a result, or by a figure of the row pressed for it. A figure that stood on the screen before tells none.
  bool toldSince(long long amount, size_t glance, const std::set<long long>& pressed) const;
  // Whether a question said yes to, whose answer is still judged, asks this price of the balance, once or times the
  // count that it chose.
  bool askedPrice(const std::string& key, long long amount) const;
  // Notes each move since the last glance as a piece, with the numbers that showed at that glance.
  void notePieces(const Holdings& now, std::set<long long> visible);
  std::string figureOf(const std::string& key, bool shown) const;
  // The requests and the tellings behind a fault that names a balance or an item, since the mark.
  std::string evidenceOf(const std::string& fault) const;
  // Whether a balance on the screens stands above the server's: credited more than it booked, or a price that it took
  // still unpaid. No animation excuses either.
  bool screensAhead(const Holdings& now) const;
  // Whether a fight is loading whose action points the server took as it was granted, and the screens, which pay them
  // from its report as it starts, have yet to: their figure stands unmoved since the mark, above the server's.
  bool fightsPriceLags(const Holdings& now) const;
  // The faults since the mark, and whether the screens are behind the server; marks nothing.
  std::vector<std::string> assess(const Holdings& now, bool& behind);

  standin::Standin& standin_;
  Holdings marked_;
  size_t marks_ = 0;  // How often the account has been marked, so that a step which marks it is not shifted again.
  std::vector<DropRecord> told_;         // By the pop-ups and the award lines, since the mark.
  std::vector<std::string> floats_;      // Every floating message's html, since the mark.
  std::vector<std::string> askedWords_;  // The words of each question said yes to, since the mark.
  std::set<long long> shownNumbers_;     // That may tell a price, since the mark.
  std::set<long long> shownFigures_;     // Every figure shown since the mark, the holdings' too.
  // The counts that the item cells showed at each glance since the mark: a cell that told what was left may be gone by
  // the judgement, as a compound's tab that the player leaves once its gems have landed.
  std::map<std::string, std::set<long long>> cellsSeen_;
  // The figures of what the bag holds that showed at each glance since the mark.
  std::map<std::string, std::set<long long>> heldSeen_;
  std::set<long long> numbersBefore_;   // Those that showed at the mark, before the gesture: its prices.
  std::set<std::string> textsGlanced_;  // The texts that showed at the last glance.
  // By number, the last glance at which a text that holds it appeared: it came in answer to the gestures before.
  std::map<long long, size_t> appearedAt_;
  size_t markedGlance_ = 0;             // The glance of the mark: what showed then told the accounts before.
  size_t glances_ = 0;                  // Glances since the ledger began.
  std::set<long long> pressedFigures_;  // The figures of the row, card or dialog that the last press went to.
  // The figures within every holder that the last press went to, out to the largest that an offer covers, short of a
  // list of like cards: the price that it stated, on the button's own line, beside or under it, or on its dialog.
  std::set<long long> pressedAround_;
  // What those figures name of each balance: "Sells for 120 silver", a price or a promise of its press.
  std::map<std::string, std::set<long long>> pressedNamed_;
  size_t pressedAt_ = 0;  // The glance just before the last press.
  // By key, the glance just before the press at whose gesture an award held out on the screen began to be held out;
  // and those let go at the last glance.
  std::map<std::string, size_t> heldOutSince_, released_;
  std::vector<std::string> shownBefore_;  // The screens' figures of power and counts that the last judgement found off.
  std::vector<long long> agreedGold_;     // Gold costs that a remembered "do not ask again" agreed to, since the mark.
  Duration markedAt_{};
  // When the server last booked a move, or a pop-up, an award line or a floating message last told one.
  Duration newsAt_{};
  std::set<std::string> staged_;  // Balances and items that staging set apart, by key.
  // Each key's moves since the mark, gesture by gesture, on the server and on the screens.
  std::map<std::string, std::vector<Piece>> serverPieces_, shownPieces_;
  Holdings glanced_;                            // What was held at the last glance.
  std::set<long long> visibleBefore_;           // The numbers that showed at the last glance.
  size_t toldGlanced_ = 0;                      // How many of the pop-ups' awards had come by the last glance.
  size_t floatsGlanced_ = 0;                    // And of the floating messages.
  size_t trafficGlanced_ = 0;                   // How much had crossed the network by the last glance.
  std::map<std::string, std::string> whereOf_;  // The last judgement's faults, each with where it came from.
  // A gain that an account passed with no pop-up or message to tell it, by its key and amount, and when: a pop-up or a
  // message that tells it a gesture or two later, as an inn's box once it has opened on the present booked when it was
  // tapped, or the wandering's find named as the window closes on the box that showed its figure, tells that gain, not
  // another.
  struct LateTelling {
    std::string key;
    long long amount = 0;
    Duration at{};
  };
  std::vector<LateTelling> toldLate_;
  std::vector<LateTelling> passedUntold_;  // Of the last assessment, to be carried once the judgement marks.
  std::vector<size_t> lateTold_;           // The carried gains that the last assessment found told, by index.
  std::optional<Offer> offer_;             // Pressed since the last glance.
  std::optional<Question> question_;       // Answered yes by the last press, until the answer has moved what it asked.
  std::vector<Question> answered_;  // Closed by a later press, their awards still to be told, until the judgement.
  // A yes whose call the server refused, as with a further question ("Only one is left. Take it?"): the yes to that
  // question, at the next press, takes the price that this one asked.
  std::optional<Question> askedAgain_;
  std::vector<std::string> offerFaults_;  // Of the offers pressed and the questions answered.
  // By key, the prices that an offer pressed told: its price on the row times the count that its chooser showed.
  std::map<std::string, std::set<long long>> offerPrices_;
};

}  // namespace drive
