// The embedded font and videos.
#include <QDirIterator>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "formats/Codecs.h"
#include "formats/MovieWriter.h"
#include "paint/Fonts.h"
#include "paint/Kinds.h"

namespace content {
namespace {

// The caption is the name that the font is exported under.
Files font(const Art& art) {
  // One file name is searched for in every installed fonts folder, subfolders included; the first
  // match wins, and the export fails only after all of them have been tried.
  const QString fileName = "LXGWWenKai-Regular.ttf";
  for (const QString& folder :
       QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, "fonts", QStandardPaths::LocateDirectory)) {
    QDirIterator found(folder, {fileName}, QDir::Files, QDirIterator::Subdirectories);
    if (found.hasNext())
      return {{assetKey(art.name) + ".swf", encodeFontMovie(art.caption, kBrushFamily, readFile(found.next()))}};
  }
  throw ContentError(art.where, fileName + " is not installed");
}

// A slow pan over a landscape, in the container that the path's ending names.
Files video(const Art& art) {
  // The landscape is painted an eighth wider than the video, 720 pixels for 640, and the crop
  // window slides across the spare 80 from t = 0 to the last second. The copy keeps `art.size` as
  // the size of the finished frame.
  Art scene = art;
  scene.kind = "landscape";
  scene.size.rwidth() += art.size.width() / 8;
  const QTemporaryDir folder;
  const QString still = folder.filePath("still.png");
  const QString output = folder.filePath(art.name.section('/', -1));
  const QString seconds = QString::number(art.number("seconds", 3));
  const QString pan = QString("crop=%1:%2:(iw-ow)*t/%3:0").arg(art.size.width()).arg(art.size.height()).arg(seconds);
  // If the still cannot be saved, ffmpeg is not started; both failures end in the same error.
  if (!paintPicture(scene).save(still) ||
      QProcess::execute("ffmpeg", {"-v", "error", "-nostdin", "-loop", "1", "-i", still, "-t", seconds, "-vf", pan,
                                   "-pix_fmt", "yuv420p", output}) != 0) {
    throw ContentError(art.where, "ffmpeg could not write the video");
  }
  // The output is read before `folder` goes out of scope, which deletes the directory and the
  // video in it.
  return {{art.name, readFile(output)}};
}

const Family kFamily(1, {{"font", {}, {}, font}, {"video", {640, 360}, {}, video}});

}  // namespace
}  // namespace content
