// What the meridian screens work out for themselves: how an extra amount reads, the gains of a cultivation, and the
// state of the acupoints drawn from the meridians.
#pragma once

#include <string>
#include <utility>
#include <vector>

class Value;
struct BamaiTb;
struct MaiDotData;

namespace MaiRules {

// Above 1 a flat amount, else a fraction: 25 reads "25", 0.05 "5%" and 1 "100%".
std::string amountText(double amount);

// Of a cultivation answer's `msg`, {type, effect}: what was gained over the step cultivated, as {type, gain}.
std::vector<std::pair<int, double>> gains(const Value& msg, const BamaiTb* cultivated);
// The floating lines of the gains, without the first message.
std::vector<std::string> gainLines(const std::vector<std::pair<int, double>>& gains);

// Every one of at least eight meridians at level 9 or more.
bool fullCycle(const std::vector<MaiDotData>& meridians);
// The meridians after the first that are open: the index of the newest open acupoint.
int newestIndex(const std::vector<MaiDotData>& meridians);
// The digit an acupoint shows for its level.
int levelDigit(int level, bool fullCycle);

}  // namespace MaiRules
