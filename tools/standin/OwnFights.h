// The fights that the player fights himself, apart from those he only watches. A fight's answer names the report that
// the client then fetches to play it; that report gives the fight's award, once. Any other report is a record of a
// fight that is over (a log, a ranking's first kill, a rival's fight that a tip links to), and gives nothing.
#pragma once

#include <string>
#include <vector>

#include "platform/data/Value.h"

namespace standin {

class Call;

struct OwnFight {
  const char* request;
  const char* path;  // The report id in the answer, keys joined by dots, lists passed through.
  const char* fight;
};

const std::vector<OwnFight>& ownFights();

namespace fights {

// Notes each report that the answer to the call names as a fight of the caller's, in "fought" of his state.
void noteFought(Call& call, const Value& content);
// Whether the report is of a fight of the caller's that no report request has played yet; takes it off the note.
bool takeFought(Call& call, int reportId);
// What a fight pays once its report is played, where the fight's own answer told nothing of it (an inn
// troublemaker's award, which the report hands back to the inn): "add" adds to paths of the state, "set" sets them,
// "drops" are moved into the bag. A report that is refused pays nothing.
void oweAtReport(Call& call, int reportId, const Value& pay);
void payOwed(Call& call, int reportId);

}  // namespace fights
}  // namespace standin
