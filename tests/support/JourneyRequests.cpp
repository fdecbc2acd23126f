/*
 * Reads the journey files under the source folder and picks out the calls they check. Included
 * steps are spliced in first, so the parser sees each journey as one run of lines. It carries the
 * current player from line to line.
 */
#include "support/JourneyRequests.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "platform/data/Json.h"
#include "platform/data/Strings.h"
#include "support/Paths.h"

namespace {

// The lines of a journey, with those of the steps that it includes.
std::vector<std::string> journeyLines(const std::filesystem::path& path) {
  std::ifstream file(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(file, line);) {
    if (!line.starts_with("include ")) {
      lines.push_back(line);
      continue;
    }
    // The included path is taken from the folder of the file that names it, at whatever depth.
    for (std::string& included : journeyLines(path.parent_path() / trim(line.substr(8)))) {
      lines.push_back(std::move(included));
    }
  }
  return lines;
}

}  // namespace

std::vector<std::vector<JourneyRequest>> journeysRequests(const std::map<std::string, int>& ids) {
  std::vector<std::filesystem::path> paths;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(sourceFolder() + "/tests/journeys")) {
    if (entry.path().extension() == ".journey") paths.push_back(entry.path());
  }
  // In a fixed order, so that a failure names the same journey on every machine.
  std::sort(paths.begin(), paths.end());
  std::vector<std::vector<JourneyRequest>> journeys;
  for (const std::filesystem::path& path : paths) {
    std::string player = "veteran";
    std::vector<JourneyRequest> sent;
    for (const std::string& line : journeyLines(path)) {
      if (line.starts_with("start")) player = line.find("player=new") != std::string::npos ? "new" : "veteran";
      if (!line.starts_with("sent ") || line.starts_with("sent /")) continue;
      // The name starts after the five characters of `sent `. With no blank behind it, `space` is
      // npos, and the count is still so large that substr takes the rest of the line.
      const size_t space = line.find(' ', 5);
      const std::string name = line.substr(5, space - 5);
      Value args = Value::list({ids.at(player)});
      if (space != std::string::npos) {
        std::string written = line.substr(space + 1);
        // For a player with the id 7, `[$uid, 3]` becomes `[7, 3]`.
        for (size_t at; (at = written.find("$uid")) != std::string::npos;) {
          written.replace(at, 4, concat(ids.at(player)));
        }
        const Result<Value> parsed = Json::parseLenient(written);
        // Text that is no list leaves the id alone as the arguments.
        if (parsed && parsed->isList()) args = *parsed;
      }
      sent.push_back({player, name, args});
    }
    // A journey without such calls is left out, so positions here do not match those in `paths`.
    if (!sent.empty()) journeys.push_back(std::move(sent));
  }
  return journeys;
}
