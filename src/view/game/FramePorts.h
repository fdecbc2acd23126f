// What the scene frame and the home city ask of the features. Each feature wires its own in app/wiring/.
#pragma once

#include "platform/base/Job.h"
#include "platform/base/Port.h"
#include "platform/data/Value.h"

class Sprite;

namespace FramePorts {

inline Port<void()> openStartUpLogin;

// The story line.
using StoryAwardHandler = std::function<void(const Value& award, bool paused)>;
inline Port<void(int storyId)> playStoryStep;
inline Port<void(int storyId, int chapterId, StoryAwardHandler onAward)> playStory;  // In scene type "main".

// Rewards. An award is an object of `user` and `drop`.
inline Port<bool()> hasBattleAward;
inline Port<void()> showBattleAward;    // Opens the pop-up with the pending reward, if there is one, and forgets it.
inline Port<void()> forgetBattleAward;  // At a log-out: the next login gets its awards from the server.
inline Port<void(const Value& award, Action onClosed)> showAwardPopUp;

// The queue of achievement notices.
inline Port<bool()> achievementsPopUpAtOnce;
inline Port<void(bool atOnce)> setAchievementsPopUpAtOnce;
inline Port<bool(Action onClosed)> showNextAchievement;  // False when none is waiting.
inline Port<void()> forgetAchievements;                  // At a log-out: they were the last player's.

// Windows without a registry key, and the state that a log-out resets.
inline Port<void(int kind)> offerLowResourceGift;
inline Port<void(Sprite& panelLayer)> openSkillChooser;
inline Port<void()> openRescueInvitation;
inline Port<void(const Value& jump)> openEvents;
inline Port<void()> resetPagodaMode;
inline Port<void()> stopAutomaticEscort;
inline Port<void()> forgetInnSteward;  // At a log-out: the next player's inn has no steward until it says so.

}  // namespace FramePorts
