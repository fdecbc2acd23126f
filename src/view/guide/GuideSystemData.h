// The tutorial's fixed chain of guides. A guide is a list of points; the last one leads to the next guide.
#pragma once

#include <cstdint>
#include <string>

struct InfoGuideSystemSingle {
  // The text of the arrow bubble. Without one the point shows no bubble.
  std::string talk() const;

  int guideID = 0;
  int pointID = 0;
  int nextGuideID = 0;  // 0 when the next point is in the same guide.
  int nextPointID = 0;
  int flashID = 0;  // The number of the point's clip, or 0.
  bool isTalk = false;
};

namespace GuideSystemData {

constexpr int firstGuide = 1001;
constexpr int maxGuide = 1096;  // Has no points: the end of the tutorial.
// Not in the chain: the control that leads on while the current guide waits for the player's level. Its bubble text
// is numbered like a point's.
constexpr int levelWayPoint = 1;
// Not in the chain either: the way back to where the current step is offered, from a screen that does not offer it,
// as the stage of a story when the next step is in the home city.
constexpr int wayBackPoint = 2;
// Not in the chain either: the level-up that the player may ask for now, while the current guide waits for a level. It
// comes before the way on, whose experience would pass what he may hold.
constexpr int levelUpPoint = 3;
// Not in the chain either: the words of a way back on a panel's close over a scene other than the city, which leads to
// that scene and not yet to the city.
constexpr int panelClosePoint = 4;
// Points that no screen offers: the guide waits there for the next one's level, and there is no way back to show.
bool offeredNowhere(int pointID);

// Leaves out the steps that this edition lacks.
void init();
// Makes a point lead straight to a guide, for the rest of the run.
void redirect(int pointID, int guideID);

// Null when the guide does not list the point.
const InfoGuideSystemSingle* getPoint(int guideID, int pointID);
// Both are 0 for a guide without points.
int firstPoint(int guideID);
int levelOf(int guideID);
int maxLevel();

// Guide talks exist in one language area only.
bool needSkip(int guideID);
bool canForceJump(int guideID, int level);
// The first guide that needs exactly this level, or 0.
int getGuideFromLevel(int level);
// Whether guide `a` comes after guide `b`.
bool ABackB(int a, int b);

// The language text of a point's clip or masked explanation, counted from 1.
constexpr uint32_t explanationText(int pointID, int number) { return 2'000'000'000u + pointID * 100u + number; }

}  // namespace GuideSystemData
