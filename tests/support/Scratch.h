// A temporary folder that goes with the test, and ffmpeg as an independent writer of media files.
#pragma once

#include <memory>
#include <string>

class QTemporaryDir;

class Scratch {
 public:
  Scratch();
  ~Scratch();

  std::string path(const std::string& name = "") const;
  // Runs ffmpeg with these blank-separated arguments and returns the path of the file it wrote.
  std::string encode(const std::string& arguments, const std::string& name) const;

 private:
  std::unique_ptr<QTemporaryDir> folder_;
};
