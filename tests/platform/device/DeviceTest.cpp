/*
 * Checks that a mail address and a web page reach the observer of opened urls, while local paths,
 * script, an option-like word and empty text do not.
 */
#include "platform/device/Device.h"

#include <gtest/gtest.h>

#include "platform/base/Loop.h"
#include "platform/device/WebView.h"

TEST(Device, OpensNoLocalFileOrProgram) {
  std::vector<std::string> opened;
  Device::observeUrls([&](const std::string& url) { opened.push_back(url); });
  const auto view = make<WebView>(Rect(0, 0, 100, 100));
  int errors = 0;
  view->on(WebView::kError, [&] { ++errors; });
  for (const char* url : {"file:///etc/passwd", "/bin/sh", "javascript:alert(1)", "--help", ""}) {
    EXPECT_FALSE(Device::openUrl(url));
    view->load(url);
  }
  EXPECT_TRUE(Device::openUrl("mailto:help@example.com"));
  view->load("https://example.com/");
  Loop::settle();
  // openUrl answers false, but a view reports a refused load as an event, one for each of the
  // five.
  EXPECT_EQ(errors, 5);
  EXPECT_EQ(opened, (std::vector<std::string>{"mailto:help@example.com", "https://example.com/"}));
}
