/*
 * Keeps a login's expiry as an absolute second beside the granted span, and turns the login into
 * JSON and back, so a restored login is still judged by its first deadline.
 */
#include "sdk/share/weibo/SinaLoginData.h"

#include "platform/base/Loop.h"
#include "platform/data/Json.h"

void SinaLoginData::setExpireIn(int64_t seconds) {
  expiresIn = seconds;
  // wallClock() counts milliseconds, hence the division: 3600 seconds granted at second 1000 give
  // 4600.
  expireTime = Loop::wallClock() / 1000 + seconds;
}

bool SinaLoginData::isExpired() const { return Loop::wallClock() / 1000 > expireTime; }

std::string SinaLoginData::toString() const {
  return Json::stringify(Value::object(
      {{"uid", uid}, {"accessToken", accessToken}, {"expiresIn", expiresIn}, {"expireTime", expireTime}}));
}

void SinaLoginData::fromString(const std::string& text) {
  const Value stored = Json::parse(text).valueOr();
  if (!stored.isObject()) return;
  uid = stored["uid"].toString();
  accessToken = stored["accessToken"].toString();
  expiresIn = stored["expiresIn"].toInt64();
  expireTime = stored["expireTime"].toInt64();
}
