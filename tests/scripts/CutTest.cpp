// Runs scripts/cut on a walk that fails on a fault planted in the stand-in: the journey it writes must be the shortest
// walk that still meets the walk's finding, and pass once the fault is not planted.
#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>
#include <regex>

#include "platform/data/Strings.h"
#include "platform/io/Files.h"
#include "support/DriveRun.h"
#include "support/Paths.h"

namespace {

const std::map<std::string, std::string> kPlanted = {{"VELMORA_PLANT_LEDGER", "gold-twice"}};

struct Ran {
  int status;
  std::string output;  // Standard output and error together, as a walk's log keeps them.
};

Ran runWith(const std::string& program, const QStringList& arguments, const std::map<std::string, std::string>& extra) {
  QProcess run;
  QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
  variables.insert("QT_QPA_PLATFORM", "offscreen");
  variables.insert("drive", QString::fromStdString(buildFolder() + "/bin/velmora-drive"));
  for (const auto& [name, value] : extra) variables.insert(QString::fromStdString(name), QString::fromStdString(value));
  run.setProcessEnvironment(variables);
  run.setProcessChannelMode(QProcess::MergedChannels);
  run.start(QString::fromStdString(program), arguments);
  EXPECT_TRUE(run.waitForFinished(100'000));
  return {run.exitCode(), run.readAllStandardOutput().toStdString()};
}

// The gesture and the rule of a walk's first finding, from its log.
std::pair<int, std::string> firstFinding(const std::string& log) {
  std::smatch found;
  if (!std::regex_search(log, found,
                         std::regex("(?:^|\n)monkey-finding\t[0-9]+\t([0-9]+)\t[^\t]*\t([^\t]*)\t([^\t]*)")))
    return {0, ""};
  return {std::stoi(found[1]), concat(found[2].str(), " ", found[3].str())};
}

TEST(Cut, AFailedWalkIsCutToTheShortestJourneyThatStillMeetsItsFindingAndPassesUnplanted) {
  QTemporaryDir folder;
  const std::string walk = folder.filePath("monkey-2.journey").toStdString();
  constexpr int kWalked = 60;
  ASSERT_TRUE(Files::writeText(walk, concat("start seed=2\nmonkey ", kWalked, " restarts\n")));
  const std::string drive = buildFolder() + "/bin/velmora-drive";
  const Ran walked = runWith(drive, {QString::fromStdString(walk)}, kPlanted);
  ASSERT_EQ(walked.status, 1) << walked.output;
  const auto [gesture, finding] = firstFinding(walked.output);
  ASSERT_GT(gesture, 1) << walked.output;
  ASSERT_TRUE(Files::writeText(folder.filePath("monkey-2.log").toStdString(), walked.output));

  const Ran cut = runWith(sourceFolder() + "/scripts/cut", {folder.path()}, kPlanted);
  ASSERT_EQ(cut.status, 0) << cut.output;
  std::smatch said;
  ASSERT_TRUE(std::regex_search(cut.output, said, std::regex("cut: monkey-2 to gesture ([0-9]+): (\\S+)")))
      << cut.output;
  const int gestures = std::stoi(said[1]);
  EXPECT_LE(gestures, gesture);
  EXPECT_LT(gestures, kWalked);
  const auto steps = Files::readText(said[2].str());
  ASSERT_TRUE(steps);
  EXPECT_NE(steps->find(concat("start seed=2\nmonkey ", gestures, " restarts\n")), std::string::npos) << *steps;

  // Cut where it is, it meets the same finding; a gesture shorter, it does not; unplanted, it passes.
  const DriveRun again = driveJourney(*steps, kPlanted);
  EXPECT_EQ(again.status, 1);
  EXPECT_EQ(firstFinding(again.errors).second, finding) << again.errors;
  const DriveRun shorter = driveJourney(concat("start seed=2\nmonkey ", gestures - 1, " restarts\n"), kPlanted);
  EXPECT_NE(firstFinding(shorter.errors).second, finding) << shorter.errors;
  const DriveRun sound = driveJourney(*steps);
  EXPECT_EQ(sound.status, 0) << sound.errors;
}

}  // namespace
