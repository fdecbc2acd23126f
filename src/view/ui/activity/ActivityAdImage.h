// The advertisement on the events window's front page: fetched once per address and kept, with the address, in the
// storage folder, so that later openings serve the stored copy; a missing address or a failed fetch serves the
// packaged picture.
#pragma once

#include <string>

#include "platform/base/Object.h"

class ActivityAdImage : public Object {
 public:
  enum class Kind { Packaged, Stored };

  static constexpr EventType<> COMPLETE{"complete"};
  static constexpr char kDefault[] = "assets/images/ui/activity/bg_ad.png";

  static ActivityAdImage& getInstance() { return singleton<ActivityAdImage>(); }

  void start(const std::string& address);

  std::string url;
  Kind type = Kind::Packaged;
  std::string imgFile;

  static std::string folder();
  static std::string imagePath();
  static std::string addressPath();

 private:
  void download();
  void serveDefault();

  std::string key_;
  bool busy_ = false;
  UniqueHandle fetch_;
};
