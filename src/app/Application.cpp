/*
 * Stores the settings first, because MainYuenanAdGoogle reads them back from ConfigManager. The
 * ports are wired before that sprite goes on the stage, since GameStart passes over steps whose
 * port is not wired.
 */
#include "app/Application.h"

#include "app/MainYuenanAdGoogle.h"
#include "app/Registry.h"
#include "app/Wiring.h"
#include "core/ConfigManager.h"
#include "core/Settings.h"
#include "platform/display/PictureCache.h"
#include "platform/display/Stage.h"

void Application::start(const Settings& settings) {
  ConfigManager::settings() = settings;
  initViewConfig();
  wirePorts();
  PictureCache::watchForRest();
  Stage::get().add<MainYuenanAdGoogle>();
}
