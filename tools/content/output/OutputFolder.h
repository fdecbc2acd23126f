// The content folder of a build: only changed files are written, and those of earlier runs are swept away.
#pragma once

#include <QSet>
#include <QString>
#include <mutex>

namespace content {

// Writes beside the file and renames, so that readers see the old bytes or the new.
bool replaceFile(const QString& path, const QByteArray& bytes);

// Safe to use from several threads. Paths are relative to the folder.
class OutputFolder {
 public:
  explicit OutputFolder(QString root) : root_(std::move(root)) {}

  void write(const QString& path, const QByteArray& bytes);
  // Makes `path` another name of the file `original`.
  void link(const QString& path, const QString& original);
  // Keeps a file of an earlier run and gives its size, which is 0 when there is none.
  qint64 keep(const QString& path);
  // Removes from `folder` what this run has not written or kept.
  void sweep(const QString& folder);

 private:
  QString claim(const QString& path);

  QString root_;
  std::mutex mutex_;
  QSet<QString> claimed_;
};

}  // namespace content
