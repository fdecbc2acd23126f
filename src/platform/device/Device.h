// The machine around the client: what it is, its browser, its screen saver.
#pragma once

#include <functional>
#include <string>

namespace Device {

// Hands a web, mail or store address to the application that the user has for it; no shell sees it. False for any
// other kind of address. Under the stepped clock nothing is launched.
bool openUrl(const std::string& url);
// Lets a test see each address that is opened, outside the application or in a web view.
void observeUrls(std::function<void(const std::string& url)> observer);
void reportUrl(const std::string& url);
// Under the stepped clock, poses as a machine that has no browser, whose addresses open nothing.
void setBrowserMissing(bool missing);

// Keeps the screen from blanking, where the desktop allows it.
void setKeepAwake(bool awake);
bool keepAwake();

// The system's name and version: "Linux 6.1.0".
std::string systemDescription();
void setSystemDescription(std::string description);  // To pose as another device.
// In dots per inch; 0 without a screen.
double screenDensity();
// Stable for this machine and this application, and of no use to anyone else.
std::string identifier();

}  // namespace Device
