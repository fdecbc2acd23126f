/*
 * Writes the steps to a scratch file, runs the built driver on it and hands back its exit code and
 * error output; the scratch folder goes as the call returns.
 */
#include "support/DriveRun.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>

#include "platform/io/Files.h"
#include "support/Paths.h"

DriveRun driveJourney(const std::string& steps, const std::map<std::string, std::string>& environment) {
  QTemporaryDir folder;
  const std::string journey = folder.filePath("run.journey").toStdString();
  EXPECT_TRUE(Files::writeText(journey, steps));
  QProcess run;
  QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
  variables.insert("QT_QPA_PLATFORM", "offscreen");
  // Put in after the platform, so a caller's variable of the same name replaces it.
  for (const auto& [name, value] : environment)
    variables.insert(QString::fromStdString(name), QString::fromStdString(value));
  run.setProcessEnvironment(variables);
  run.start(QString::fromStdString(buildFolder() + "/bin/velmora-drive"), {QString::fromStdString(journey)});
  EXPECT_TRUE(run.waitForFinished(280'000));
  return {run.exitCode(), run.readAllStandardError().toStdString()};
}
