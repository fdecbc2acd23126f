// Runs scripts/limit, which ends a journey that overruns: a limit that stops nothing would let a hang pass unseen.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QProcess>

#include "platform/data/Strings.h"
#include "platform/io/Files.h"
#include "support/Paths.h"

namespace {

struct Outcome {
  int status;
  std::string errors;
  qint64 milliseconds;
};

Outcome limit(const QString& seconds, const QString& command) {
  QProcess run;
  QElapsedTimer clock;
  clock.start();
  run.start("bash", {QString::fromStdString(sourceFolder() + "/scripts/limit"), seconds, "bash", "-c", command});
  EXPECT_TRUE(run.waitForFinished(60'000));
  return {run.exitCode(), run.readAllStandardError().toStdString(), clock.elapsed()};
}

TEST(Limit, PassesOnTheCommandsOwnEndAndStopsOneThatOverrunsWithItsChildren) {
  const Outcome passed = limit("20", "exit 3");
  EXPECT_EQ(passed.status, 3);
  EXPECT_LT(passed.milliseconds, 5'000) << "a command that ends at once is not kept waiting";

  // The command's child outlives it unless the limit ends the whole group. However busy the machine, the limit of 2 s
  // of its time comes long before the child's own end.
  const std::string child = buildFolder() + "/limit-test-child";
  const Outcome stopped = limit("2", QString::fromStdString("sleep 300 & echo $! > " + child + "; sleep 300"));
  EXPECT_EQ(stopped.status, 124);
  EXPECT_NE(stopped.errors.find("limit: stopped after 2 s"), std::string::npos) << stopped.errors;
  const auto pid = Files::readText(child);
  ASSERT_TRUE(pid);
  EXPECT_NE(QProcess::execute("kill", {"-0", QString::fromStdString(trim(*pid))}), 0)
      << "the command's child went on after the limit";
  std::remove(child.c_str());

  EXPECT_EQ(limit("x", "exit 0").status, 2) << "a limit that is not a number is refused";
}

}  // namespace
