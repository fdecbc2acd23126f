// The clinic's rules that need no display: the looks of the ten qualities, the automatic pick, the level bar's steps,
// the elixir pour's suggestion and preview, and the quantity dialog's limits and dates.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Geometry.h"
#include "view/scene/hospital/AcuRecords.h"

namespace AcuRules {

inline constexpr int kLastLevel = 21;
inline constexpr int kSlots = 6;

// The text colour of a quality, 0xRRGGBB; black for a quality outside 1 to 10.
uint32_t qualityColor(int quality);
// "#rrggbb". A float message is drawn on the dark screen, where quality 1's dark red would not read, so it takes
// a pale paper colour instead.
std::string qualityHtmlColor(int quality, bool inFloat = false);
// The frame prefix of the quality's dot in the point-effect atlas; empty outside 1 to 10.
std::string effectPrefix(int quality);
uint32_t qualityTextId(int quality);
// "Jade (level 3)"; and the name alone, up to the text's first "%".
std::string qualityText(int quality, int level);
std::string qualityName(int quality);

// The pictures of an acupoint in the clinic's sheet. From quality 9 up the name doubles its number: "txt_3_3".
std::string iconPicture(int quality);
std::string namePicture(int node, int quality);

// The acupoint's index 1 to 6 from its node 1000 to 6000; 1 for any other node.
int nodeIndex(int node);

// The medicine that the automatic mode takes: the last usable one that the needles held pay for.
std::optional<int> autoPick(const std::vector<AcuMedicine>& medicines, int needles);

// The centre's energy as a fill between 0 and 1; a full energy of 0 gives 0.
double energyRatio(double energy, double full);
// The y of the fill clip "mc": 38 when empty, -57 when full.
double centreFillY(double energy, double full);
// How many elixir units the energy gives.
int collectable(double energy, double full);

// The bend of a flight in two legs: 20 to 40 pixels further across towards the target, and as far up or down.
Point flightBend(Point from, Point to);

// Where an arrow between two texts stands: at its own place while it clears both, else halfway between them.
double arrowX(double leftEnd, double rightStart, double arrowWidth, double preferred);

// The level bar's moves for one update, given the level shown (0 before the first) and its last target.
struct BarPlan {
  std::vector<double> steps;  // Scales of the bar, in order.
  bool showLevelNow = false;  // Else the level shows when the second step begins.
};
BarPlan planBar(int level, double need, double cur, int levelShown, double lastTarget);

// The quantity dialog's highest count: the balance over the unit price, at most `limit` (none when negative). A unit
// price of 0 gives no limit of its own.
int highestCount(double balance, double unitPrice, int limit = -1);

// "2015-03-01 09:05" in local time, in the dialog's colours.
std::string endDateHtml(int64_t secondsSince1970);
// "01:02:05"; "00:00:00" at zero or below.
std::string clockText(int seconds);

// The count of elixir units that would fill the acupoint to its quality's last level, at most those held.
int suggestedPour(double cap, double curExp, double expPerUnit, int held);
// The percentage shown at the right of the pour preview.
int previewPercent(double total, double rowNeed, double rowLevelExp);

}  // namespace AcuRules
