// The HTTP calls of Weibo's API, under one access token.
#pragma once

#include "platform/data/Value.h"
#include "platform/io/Http.h"

class WeiboClient {
 public:
  // Gets the answer's object or, for a failure, one with a "code" and a "message".
  using Done = std::function<void(bool ok, const Value& result)>;

  // The calls end with their owner.
  WeiboClient(Object& owner, std::string accessToken) : owner_(owner), accessToken_(std::move(accessToken)) {}

  void postStatus(const std::string& text, const Bytes& picture, const std::string& fileName, Done done) const;
  void get(const std::string& path, const Form& parameters, Done done) const;

 private:
  void send(Http::Request request, Done done) const;

  Object& owner_;
  std::string accessToken_;
};
