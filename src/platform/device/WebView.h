// A web page shown above the game's window. The browser engine runs in a process of its own, so the client neither
// loads it nor falls with it. Under the stepped clock no page is fetched; a test raises the events itself.
#pragma once

#include <string>

#include "platform/base/Geometry.h"
#include "platform/base/Object.h"

class WebView : public Object {
 public:
  static constexpr DataEventType<std::string> kLocationChange{"web_location_change"};
  static constexpr EventType<> kError{"web_error"};

  // The viewport is in device pixels of the stage. The page shows from `load` until `dispose`, and raises
  // Events::kComplete each time it has loaded.
  explicit WebView(const Rect& viewport) : viewport_(viewport) {}

  void load(const std::string& url);  // Only http and https.
  const std::string& location() const { return location_; }
  const Rect& viewport() const { return viewport_; }

 private:
  void startBrowser(const std::string& url);
  void handleReport(const std::string& line);

  Rect viewport_;
  std::string location_;
  UniqueHandle browser_;
};
