/*
 * Writes build results below one root folder and remembers each path it was asked for, so that
 * files nobody asked for can be deleted. Writing, linking and keeping all go through `claim`,
 * which holds the lock only while it notes the path. The sweep compares the files on disk with
 * those notes, so it belongs after all other calls.
 */
#include "output/OutputFolder.h"

#include <QDir>
#include <QDirIterator>
#include <QUuid>
#include <filesystem>

#include "source/SourceLine.h"

namespace content {

namespace fs = std::filesystem;

bool replaceFile(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).path());
  // A fresh name for each call keeps two writers of one path apart, and the same folder lets the
  // rename replace the file in one step.
  QFile draft(path + '.' + QUuid::createUuid().toString(QUuid::Id128));
  std::error_code error;
  // The flush brings out late write errors while the old file is still in place.
  const bool written = draft.open(QIODevice::WriteOnly) && draft.write(bytes) == bytes.size() && draft.flush();
  if (written) fs::rename(draft.fileName().toStdString(), path.toStdString(), error);
  if (!written || error) draft.remove();
  return written && !error;
}

QString OutputFolder::claim(const QString& path) {
  const std::lock_guard lock(mutex_);
  return *claimed_.insert(root_ + '/' + path);
}

void OutputFolder::write(const QString& path, const QByteArray& bytes) {
  const QString full = claim(path);
  if (const QFileInfo old(full); old.isFile() && old.size() == bytes.size() && readFile(full) == bytes) return;
  if (!replaceFile(full, bytes)) throw ContentError(full, "cannot be written");
}

void OutputFolder::link(const QString& path, const QString& original) {
  const fs::path name = claim(path).toStdString();
  const fs::path target = claim(original).toStdString();
  std::error_code error;
  // Also true when both paths are the same one; removing `name` would then remove the original.
  if (fs::equivalent(name, target, error)) return;
  fs::create_directories(name.parent_path(), error);
  // A hard link cannot be made over an existing name.
  fs::remove(name, error);
  fs::create_hard_link(target, name, error);
  // Each call above resets `error`, so this tests the link alone; where linking fails, a copy
  // takes its place.
  if (error) write(path, readFile(claim(original)));
}

qint64 OutputFolder::keep(const QString& path) { return QFileInfo(claim(path)).size(); }

void OutputFolder::sweep(const QString& folder) {
  for (QDirIterator files(root_ + '/' + folder, QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
    if (const QString path = files.next(); !claimed_.contains(path)) QFile::remove(path);
  }
}

}  // namespace content
