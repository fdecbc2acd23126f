// A Weibo login: the access token, whose it is and how long it lasts.
#pragma once

#include <cstdint>
#include <string>

struct SinaLoginData {
  // The token lasts so long from now.
  void setExpireIn(int64_t seconds);
  bool isExpired() const;
  std::string toString() const;
  // A text that is no JSON object changes nothing.
  void fromString(const std::string& text);

  std::string uid;
  std::string accessToken;
  int64_t expiresIn = 0;
  int64_t expireTime = 0;  // In seconds since 1970.
};
