// Goes through all that a screen offers without leaving it, with both guards after each step (the `crawl` step,
// scripts/crawl).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace drive {

class Findings;
class Journey;

struct CrawlTarget {
  std::string name;
  // Brings the screen up in its first state, from wherever the crawl stands.
  std::function<void()> open;
  // Whether the screen still shows, and nothing that a tap jumped to stands in front of it.
  std::function<bool()> shows;
  // The world that the screen is shown from, which a tap may change (a team joined hides the screen's own "Create a
  // team"): a number for the world as it stands now, the same for the same world, and the way back to a world so
  // numbered, with the client in step with it. Empty for a screen whose taps keep nothing.
  std::function<int()> world;
  std::function<void(int)> putBack;
  // With it, the crawl completes what the screen offers, as a player who goes through with it: it answers each question
  // that a tap brings up yes, confirms each amount that a chooser offers at its first, its next, its most and one past
  // its most, and judges the player's account after each tap. What this returns then is a finding each.
  std::function<std::vector<std::string>()> ledger;
  // And this, before the world is put back: the account as it stands, once what was told has had the time to arrive.
  // The log-in that follows a put back shows the server's figures, which would hide what the screens showed before.
  std::function<std::vector<std::string>()> settle;
  // And this, after each tap of a completing crawl: whether it moved what the player holds or took an entry of his
  // away (a claim, a purchase, a removal). With it, the crawl ends in a world that holds one: as it stands, where
  // `stillClaimed` says that it holds what moved since the screen opened, or else in the world that the last such tap
  // left.
  std::function<bool()> claimed;
  std::function<bool()> stillClaimed;
  // The key of another registered screen that a tap opened, over this one or in its place, or "" where none shows; and
  // the way to close it as the player does. Without them a tap that opens another screen only leaves.
  std::function<std::string()> opened;
  std::function<void()> closeOpened;
};

struct CrawlCount {
  int taps = 0;          // On controls, those of the way back to a view included.
  int views = 0;         // What showed after a tap that brought something new, or a list at an end: each guarded.
  int openings = 0;      // Of the screen: the first, and each to come back to a view or after a tap that left.
  int left = 0;          // Taps that closed the screen or jumped elsewhere.
  int walkedInto = 0;    // Taps that opened another registered screen, which was guarded and closed again.
  int putBack = 0;       // Ways walked again in the world they were found in, which a later tap had changed.
  int answered = 0;      // Questions answered yes.
  int amounts = 0;       // Amounts of a chooser confirmed.
  int filled = 0;        // Actions refused at first and pressed again once two of a kind of control were chosen.
  int dropped = 0;       // Pieces that a hold picked up and a drag laid on a slot, as a disciple on a place.
  bool claimed = false;  // A tap claimed, bought or removed something: the crawl ended in a world that holds one.
};

// From the screen's first state: both guards, each list dragged to its end and back to its start with both guards at
// each end, and then each control that passes `controls` and was not met before is tapped, and tapped again while
// each tap brings something new (a tab once, a carousel's arrow through all its entries until it goes round or stops
// at its last), each view that a tap brought being gone through so in turn, to a depth of two. A tap that leaves the
// screen is not made again: the screen is opened anew, and the crawl goes on. To tap a control of a view that no
// longer shows, it opens the screen again and repeats the taps that led there, in the world they were made in: where
// an earlier tap changed it so that the way or the control is gone, the world is put back first. `check` runs after
// each gesture; what it throws of the client's problems is a finding as well, and the crawl goes on.
CrawlCount crawl(const CrawlTarget& target, const std::function<void()>& check, Findings& findings);

// The `crawl` step: crawls each screen of the registry, or the one of that key, opened from the home city as the
// tour opens it. Writes the findings as "crawl-finding" lines, and fails at the end when there were any.
// With `completes`, the `complete` step: each screen is crawled so, with the ledger judged after each tap. With
// `restarts`, after a screen whose crawl moved what the player holds or removed an entry of his, the client and the
// stand-in restart (a new process takes the step up again), and the screen is opened and judged once more.
void crawlScreens(Journey& journey, const std::vector<std::string>& keys, uint64_t seed, bool completes = false,
                  bool restarts = false);

}  // namespace drive
