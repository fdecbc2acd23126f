// HTTP requests. There is no time-out, and a POST is never sent twice.
#pragma once

#include <functional>

#include "platform/base/Job.h"
#include "platform/data/Encoding.h"

class Object;

namespace Http {

enum class Method { Get, Post };

struct Request {
  std::string url;  // Only http and https are fetched.
  Method method = Method::Get;
  std::string contentType;
  Bytes body;
  Form headers;
};

struct Response {
  int status = 0;     // 0 when no answer came.
  std::string error;  // Set for a transport fault and for a status of 400 or more. Never holds the address.
  Bytes body;

  bool ok() const { return error.empty(); }
  std::string text() const { return toText(body); }
};

using Done = std::function<void(const Response&)>;
using Progress = std::function<void(std::int64_t received, std::int64_t total)>;  // The total is 0 while unknown.

// `done` runs once, as a later turn. Cancelling the handle or disposing the owner aborts the request silently.
Handle send(Object& owner, const Request& request, Done done, Progress progress = {});
Handle get(Object& owner, const std::string& url, Done done, Progress progress = {});
Handle postForm(Object& owner, const std::string& url, const Form& fields, Done done);
Handle post(Object& owner, const std::string& url, std::string_view contentType, Bytes body, Done done);

}  // namespace Http
