/*
 * Resolves the plug-in's factory on the first call and keeps the outcome for the run, so a failure
 * is logged once and not tried again.
 */
#include "platform/media/MediaBackend.h"

#include <QCoreApplication>
#include <QLibrary>

#include "platform/base/Log.h"

MediaBackend* MediaBackend::instance() {
  static MediaBackend* const backend = []() -> MediaBackend* {
    // Destroying this object does not unload the library.
    QLibrary plugin(QCoreApplication::applicationDirPath() + "/libvelmora-media");
    const auto create = reinterpret_cast<decltype(&createMediaBackend)>(plugin.resolve("createMediaBackend"));
    if (!create) Log::line("No sound or video: " + plugin.errorString().toStdString());
    return create ? create() : nullptr;
  }();
  return backend;
}
