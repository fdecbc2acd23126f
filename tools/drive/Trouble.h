// Replays a journey, up to its first restart, with one request going wrong. Its own checks no longer count: the client
// only has to survive.
#pragma once

#include <string>
#include <vector>

namespace drive {

// Prints the name of each remote call that the journey sends.
int listCalls(const std::vector<std::string>& lines);

// The kinds: the content becomes `null`, `empty`, of the wrong `types`, `huge` or `negative`; the call meets `drop`,
// `garbage` or `hang`; or the screen is `closed` or `reopened` while the call is in flight, which may raise no
// exception.
int runInTrouble(const std::vector<std::string>& lines, const std::string& request, const std::string& kind);

}  // namespace drive
