/*
 * Builds the requests and reduces each response to a success flag and one Value. postStatus picks
 * a form or a multipart body by whether there is a picture, get puts its parameters into the
 * query, and both pass through send, which adds the token and judges the answer.
 */
#include "sdk/share/weibo/WeiboClient.h"

#include "core/ConfigManager.h"
#include "core/Settings.h"
#include "platform/data/Digest.h"
#include "platform/data/Json.h"
#include "platform/data/Strings.h"

namespace {

std::string addressOf(const std::string& path) { return ConfigManager::settings().weiboUrl + path + ".json"; }

Http::Request textPost(const std::string& text) {
  return {addressOf("2/statuses/update"), Http::Method::Post, "application/x-www-form-urlencoded",
          toBytes(encodeForm({{"status", text}}))};
}

Http::Request picturePost(const std::string& text, const Bytes& picture, const std::string& fileName) {
  const std::string content = toText(picture);
  const std::string boundary = md5Hex(text + content);  // Neither can hold the digest of both.
  const std::string part = "--" + boundary + "\r\nContent-Disposition: form-data; name=";
  // Each part opens with two hyphens and the boundary; the last delimiter has two more hyphens
  // after it, which close the body. The file name is percent-encoded so that a quote or a line
  // break in it cannot end the header early.
  return {
      addressOf("2/statuses/upload"), Http::Method::Post, "multipart/form-data; boundary=" + boundary,
      toBytes(concat(part, "\"status\"\r\n\r\n", text, "\r\n", part, "\"pic\"; filename=\"", percentEncode(fileName),
                     "\"\r\nContent-Type: application/octet-stream\r\n\r\n", content, "\r\n--", boundary, "--\r\n"))};
}

}  // namespace

void WeiboClient::postStatus(const std::string& text, const Bytes& picture, const std::string& fileName,
                             Done done) const {
  send(picture.empty() ? textPost(text) : picturePost(text, picture, fileName), std::move(done));
}

void WeiboClient::get(const std::string& path, const Form& parameters, Done done) const {
  send({withQuery(addressOf(path), parameters)}, std::move(done));
}

void WeiboClient::send(Http::Request request, Done done) const {
  request.headers.emplace_back("Authorization", "OAuth2 " + percentEncode(accessToken_));
  Http::send(owner_, request, [done = std::move(done)](const Http::Response& response) {
    const Value answer = Json::parse(response.text()).valueOr();
    // A good status is not enough: the body must also be an object without "error_code".
    if (response.ok() && answer.isObject() && !answer.has("error_code")) return done(true, answer);
    // The answer's own code and text come first; the HTTP status and the transport's error stand
    // in for them.
    done(false, Value::object({{"code", answer["error_code"].toInt(response.status)},
                               {"message", answer.has("error") ? answer["error"] : Value(response.error)}}));
  });
}
