/*
 * Hands out paths in a temporary folder and has ffmpeg write files there, throwing if it fails.
 */
#include "support/Scratch.h"

#include <QProcess>
#include <QTemporaryDir>
#include <stdexcept>

#include "platform/data/QtBridge.h"

// Defined here because unique_ptr needs the whole QTemporaryDir to delete it.
Scratch::Scratch() : folder_(std::make_unique<QTemporaryDir>()) {}
Scratch::~Scratch() = default;

std::string Scratch::path(const std::string& name) const {
  return folder_->path().toStdString() + (name.empty() ? "" : "/" + name);
}

std::string Scratch::encode(const std::string& arguments, const std::string& name) const {
  // Splits at every blank, quoted or not; the output path is added afterwards and may hold blanks.
  const QStringList all = toQString("-v error -nostdin " + arguments).split(' ') << toQString(path(name));
  if (QProcess::execute("ffmpeg", all) != 0) throw std::runtime_error("ffmpeg failed: " + arguments);
  return path(name);
}
