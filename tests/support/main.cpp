// Runs the unit tests on the stepped clock. An exception that the loop catches fails the test.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

#include "platform/base/Log.h"
#include "platform/base/Loop.h"
#include "platform/base/Random.h"
#include "platform/io/Folders.h"
#include "support/Aftermath.h"

namespace {

// Each test begins as the first did, whatever the tests before it left in the process.
class Aftermath : public testing::EmptyTestEventListener {
 public:
  explicit Aftermath(std::string cache) : cache_(std::move(cache)) {}

 private:
  void OnTestStart(const testing::TestInfo&) override {
    Random::seed(1);
    // A journey observes the problems itself while it lives, and lets go of them at its end.
    Log::observeProblems([](Problem kind, std::string_view what) {
      if (kind == Problem::Exception) ADD_FAILURE() << "exception in a turn: " << what;
    });
  }
  void OnTestEnd(const testing::TestInfo&) override { clearAfterTest(cache_); }

  const std::string cache_;
};

}  // namespace

// Qt and the GL driver keep memory until the process ends; our own leaks are found by counting live objects.
extern "C" const char* __asan_default_options() {
  return "detect_leaks=0:quarantine_size_mb=64:malloc_context_size=12";
}
extern "C" const char* __ubsan_default_options() { return "print_stacktrace=1"; }

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  if (!std::getenv("DISPLAY")) qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QT_LOGGING_RULES", "default.warning=false");
  QGuiApplication application(argc, argv);
  // Decoded pictures are kept in a cache folder of the test's own, never the user's.
  QTemporaryDir cache;
  Folders::setCache(cache.path().toStdString());

  Loop::useSteppedClock(1'700'000'000'000);

  testing::UnitTest::GetInstance()->listeners().Append(new Aftermath(cache.path().toStdString()));
  const int status = RUN_ALL_TESTS();
  std::fflush(nullptr);
  cache.remove();
  std::_Exit(status);  // Single instances are never torn down.
}
