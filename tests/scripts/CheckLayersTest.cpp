// Runs scripts/check-layers over small trees of sources, so that a change to the script that stops it failing is seen.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>

#include "platform/io/Files.h"
#include "support/Paths.h"
#include "support/Scratch.h"

namespace {

struct Outcome {
  bool passed;
  std::string errors;
};

// The checks of a checkout whose sources are `files`, given as path and text.
Outcome check(const std::vector<std::pair<std::string, std::string>>& files) {
  // The scripts are copied into a scratch tree and run from there, beside the case's own sources,
  // so the files of the real checkout are not what is judged.
  const Scratch tree;
  for (const char* script : {"check-layers", "check-names", "common.sh"}) {
    const std::string copy = tree.path(std::string("scripts/") + script);
    EXPECT_TRUE(Files::copy(sourceFolder() + "/scripts/" + script, copy));
    QFile::setPermissions(QString::fromStdString(copy), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }
  // Both folders are made for every case, also for those whose files put nothing in them.
  Files::makeFolder(tree.path("src/platform"));
  Files::makeFolder(tree.path("tools"));
  for (const auto& [path, text] : files) EXPECT_TRUE(Files::writeText(tree.path(path), text));
  QProcess run;
  run.start("bash", {QString::fromStdString(tree.path("scripts/check-layers"))});
  EXPECT_TRUE(run.waitForFinished(60'000));
  // The exit code means something only after a normal exit, so a script that crashed counts as
  // failed too.
  return {run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0, run.readAllStandardError().toStdString()};
}

// A clash needs two definitions of one name in the same named or global namespace, whether written
// as class or struct, in a header or a source file, under src or tools. Anonymous namespaces,
// nested classes and bare declarations do not clash. The last case is about the order of folders
// instead: core may not include view.
TEST(CheckLayers, FailsOnTwoClassesOfOneNameInOneNamespaceAndOnAnIncludeOfALaterFolder) {
  const std::string top = "class Top : public RSprite {\n public:\n  Top();\n};\n";
  // The first text names the case in a failure message, and passes is the result expected from the
  // script.
  const struct {
    const char* what;
    std::vector<std::pair<std::string, std::string>> files;
    bool passes;
  } cases[] = {
      {"two in the global namespace", {{"src/view/a/Top.h", top}, {"src/view/b/Top.h", top}}, false},
      {"two in one named namespace",
       {{"src/view/a/Top.h", "namespace inn {\n\n" + top + "\n}  // namespace inn\n"},
        {"src/view/b/Top.cpp", "namespace inn {\nstruct Top {\n  int x;\n};\n}  // namespace inn\n"}},
       false},
      {"a class in tools and one in src", {{"src/view/a/Top.h", top}, {"tools/drive/Top.cpp", top}}, false},
      {"one of them in its feature's namespace",
       {{"src/view/a/Top.h", top}, {"src/view/b/Top.h", "namespace inn {\n\n" + top + "\n}  // namespace inn\n"}},
       true},
      {"in an anonymous namespace",
       {{"src/view/a/Top.h", top}, {"src/view/b/Item.cpp", "namespace {\n\n" + top + "\n}  // namespace\n"}},
       true},
      {"nested in another class, or only declared",
       {{"src/view/a/Top.h", top},
        {"src/view/b/Panel.h", "class Top;\n\nclass Panel {\n  class Top {\n    int x;\n  };\n};\n"}},
       true},
      {"a core header that includes a view header",
       {{"src/core/Thing.h", "#include \"view/Other.h\"\n"}, {"src/view/Other.h", "class Other {};\n"}},
       false},
  };
  for (const auto& [what, files, passes] : cases) {
    const Outcome outcome = check(files);
    EXPECT_EQ(outcome.passed, passes) << what << "\n" << outcome.errors;
    // A failure alone could have another cause, so for a clash the errors must name both files.
    // The core case also has two files but only one at fault, so it is left out here.
    if (!passes && files.size() == 2 && !files[0].first.starts_with("src/core")) {
      for (const auto& [path, text] : files) EXPECT_NE(outcome.errors.find(path), std::string::npos) << what;
    }
  }
}

}  // namespace
