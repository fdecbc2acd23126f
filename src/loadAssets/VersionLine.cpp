/*
 * Adds one localised label to the given screen, its text filled in with the configured version and
 * the build number compiled in here.
 */
#include "loadAssets/VersionLine.h"

#include "core/ConfigManager.h"
#include "core/GameManager.h"
#include "core/Lan.h"
#include "ui/base/RFilter.h"
#include "ui/base/RSprite.h"

namespace {

constexpr uint32_t kTextVersion = 14015;
constexpr int kBuildNumber = 5443078;

}  // namespace

void addVersionLine(RSprite& screen) {
  screen.addLabel({10, GameManager::stageHeight - 30}, Lan::t(kTextVersion, ConfigManager::version, kBuildNumber),
                  {.size = 18, .outline = RFilter::BORDER_BLACK});
}
