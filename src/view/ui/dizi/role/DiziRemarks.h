// What a disciple says about his combination bonuses.
#pragma once

#include <string>

struct InfoDiziNpc;

// Html, with a line for each condition on fellow disciples, skills and gear. The wording follows two things: whether
// the server counts the condition as met, and whether it is in force by what the disciple cache holds.
std::string diziRemarks(const InfoDiziNpc& disciple);
