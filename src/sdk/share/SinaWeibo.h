// One share through Weibo: the login page first if that is needed, then the post.
#pragma once

#include "platform/base/Object.h"
#include "sdk/share/Share.h"

class SinaWeibo : public Object {
 public:
  static void share(ShareRequest request);
  explicit SinaWeibo(ShareRequest request) : request_(std::move(request)) {}

 private:
  void logIn();
  void post();

  ShareRequest request_;
};
