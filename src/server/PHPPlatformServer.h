// A plain HTTP request with form fields and a text answer. It runs to its end whether or not the object is kept:
//
//   PHPPlatformServer(guard([this](const std::string& text) { ... })).sendData(url, {{"action", "login"}});
#pragma once

#include <functional>
#include <string>

#include "core/AdaptiveHandler.h"
#include "platform/data/Encoding.h"
#include "platform/data/Value.h"

// A JSON answer in the envelope of a remote call.
struct PHPGameData {
  static constexpr int kNotJson = -100000;

  int result = 0;
  std::string error_msg;
  Value data;
};

class PHPPlatformServer {
 public:
  enum class Method { Post, Get };
  using AnswerHandler = AdaptiveHandler<void(const std::string& text), Takes<>, Takes<0>>;
  // (), (error text) or (url, fields).
  using FailureHandler = AdaptiveHandler<void(const std::string& error, const std::string& url, const Form& fields),
                                         Takes<>, Takes<0>, Takes<1, 2>>;

  // With `showError`, the network-error dialog follows `errorFun`.
  explicit PHPPlatformServer(AnswerHandler callFun = nullptr, FailureHandler errorFun = nullptr, bool showError = true)
      : callFun_(std::move(callFun)), errorFun_(std::move(errorFun)), showError_(showError) {}

  // Without fields, a plain GET.
  void sendData(const std::string& url, const Form& pare = {}, Method method = Method::Post) const;
  // Posts a request such as "LoginService.refresh" as the fields "class", "method" and "args".
  void sendGameData(const std::string& url, const std::string& cmd, const Value::List& args) const;

  static PHPGameData GameDataProcess(const std::string& text);

 private:
  AnswerHandler callFun_;
  FailureHandler errorFun_;
  bool showError_;
};
