// The rules of the member list that need no display: the last-login wording, the member menu by job, and rewriting
// one member's row after a reply.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/data/Value.h"

namespace AllianceJobs {
inline constexpr int kLeader = 1;
inline constexpr int kDeputy = 2;
inline constexpr int kMember = 10;
}  // namespace AllianceJobs

namespace MemberRules {

// %1% of "last seen": from the hours since the member's last login.
std::string lastLogin(int hours);

enum class Entry { View, Mail, Friend, Fire, Appoint, Dismiss, Transfer };

// The entries of another member's menu, top to bottom, for the player's job. A deputy may not fire a member whose job
// name is the leader's.
std::vector<Entry> menuFor(int myJob, int rowJobId, const std::string& rowJob, const std::string& leaderJobName);

enum class Change { Removed, Deputy, Member, Contribution };

// The members with one row rewritten; nullopt when no row has that id. `contribution` is added for Contribution.
std::optional<Value> rewrite(const Value& members, int uid, Change change, const std::string& jobName = {},
                             int contribution = 0);

}  // namespace MemberRules
