// The screens and services that start-up hands over to. Each feature wires its own in app/wiring/.
#pragma once

#include <string>

#include "platform/base/Job.h"
#include "platform/base/Port.h"

namespace StartPorts {

// A step places its screen in the game box and calls `done` once. Start-up passes over one that is not wired.
using Step = Port<void(Action done)>;

// Installs the edition's channel adapter, Facebook sharing and device helper. The edition's numbers are set by then.
inline Port<void()> installChannel;

inline Step showDeveloperScreen;
inline Step showKoreaLogos;
inline Step showChannelLogo;
inline Step askAgreement;
inline Port<void(const std::string& baseUrl, const std::string& listName, Action done)> updateAssets;
inline Step showKoreaStartScreen;
inline Step showMakerLogo;

inline Port<void()> openLogin;
inline Port<void()> openPublisherLogin;

// The dialogs that need no downloaded asset. An alert has a Cancel button when it has an `onCancel`; what it gives back
// answers it as Cancel does, and does nothing once it has been answered.
inline Port<Action(const std::string& html, Action onOk, Action onCancel)> showAlert;
inline Port<void(const std::string& text)> showWaiting;
inline Port<void()> closeWaiting;

inline Port<void()> startAchievementPopUps;
inline Port<void()> startTapEffect;

}  // namespace StartPorts
