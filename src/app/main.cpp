// velmora: the game's window.
#include <cstdio>
#include <stdexcept>

#include "app/Application.h"
#include "core/Settings.h"
#include "platform/base/Log.h"
#include "platform/base/Loop.h"
#include "platform/data/Strings.h"
#include "platform/display/PictureCache.h"
#include "platform/io/Folders.h"
#include "platform/window/Platform.h"
#include "platform/window/Window.h"

namespace {

constexpr char kUsage[] = R"(Usage: velmora [OPTION...]
  --config FILE    the settings file (default: settings.json in the application package)
  --package DIR    the application package (default: "package" beside the program)
  --storage DIR    where downloads and saved files go (default: the user's data folder)
  --screen WxH     the size of the screen to play on (default: 1024x768)
  --full-screen    fill the display
)";
// Both limits hold for both sides: the height may not fall below the smaller one nor the width
// exceed the larger, and the width is never less than the height.
constexpr int kSmallestSide = 320;
constexpr int kLargestSide = 8192;

struct CommandLine {
  std::string config;
  std::string package;
  std::string storage;
  WindowOptions window{.title = "Velmora"};
  bool help = false;
};

// Leaves the window options untouched when it throws. The text must split into exactly two
// numbers, so "1280x720" gives 1280 and 720, while "720x1280" is refused because its first side is
// the shorter; equal sides pass.
void readScreenSize(const std::string& text, WindowOptions& window) {
  const std::vector<int> sides = splitInts(text, "x");
  if (sides.size() != 2 || sides[1] < kSmallestSide || sides[0] < sides[1] || sides[0] > kLargestSide) {
    throw std::invalid_argument("--screen wants a landscape size such as 1280x720");
  }
  window.width = sides[0];
  window.height = sides[1];
}

CommandLine readCommandLine(int argc, char** argv) {
  CommandLine line;
  for (int i = 1; i < argc; ++i) {
    const std::string option = argv[i];
    // Steps the loop's own index on to the value, so that the loop does not read it as an option.
    // With --screen at index 1, the value is taken from 2 and the loop goes on at 3. The option's
    // text was copied before, so the error still names the option.
    const auto value = [&]() -> std::string {
      if (++i == argc) throw std::invalid_argument(option + " needs a value");
      return argv[i];
    };
    if (option == "--config") {
      line.config = value();
    } else if (option == "--package") {
      line.package = value();
    } else if (option == "--storage") {
      line.storage = value();
    } else if (option == "--screen") {
      readScreenSize(value(), line.window);
    } else if (option == "--full-screen") {
      line.window.fullScreen = true;
    } else if (option == "--help") {
      line.help = true;
    } else {
      throw std::invalid_argument("unknown option " + option + "; see --help");
    }
  }
  return line;
}

// A folder left out of the command line keeps its default. The cache moves only together with the
// storage folder.
void setFolders(const CommandLine& line) {
  if (!line.package.empty()) Folders::setPackage(line.package);
  if (line.storage.empty()) return;
  Folders::setStorage(line.storage);
  Folders::setCache(line.storage + "/cache");
}

// Needs setFolders() to have run, since the default path lies in the package folder. A settings
// error is rethrown with its path as the one exception type that main() turns into exit code 2.
Settings readSettings(const CommandLine& line) {
  const std::string path = line.config.empty() ? Folders::package() + "/settings.json" : line.config;
  try {
    return Settings::read(path);
  } catch (const SettingsError& error) {
    throw std::invalid_argument(concat(path, ": ", error.what()));
  }
}

}  // namespace

int main(int argc, char** argv) try {
  CommandLine line = readCommandLine(argc, argv);
  // Exits with 0 once the usage is written and with 1 when writing fails, before any platform or
  // window exists.
  if (line.help) return std::fputs(kUsage, stdout) < 0;

  const Platform platform(argc, argv);
  setFolders(line);
  const Settings settings = readSettings(line);
  // The display's size replaces whatever --screen gave, in either order of the two options.
  if (line.window.fullScreen) {
    line.window.width = static_cast<int>(Platform::screenSize().width);
    line.window.height = static_cast<int>(Platform::screenSize().height);
  }
  const Window window(line.window);
  PictureCache::setPreparing(true);
  Loop::turn([&] { Application::start(settings); });
  return Loop::run();
} catch (const std::invalid_argument& error) {
  Log::line(error.what());
  return 2;
}
