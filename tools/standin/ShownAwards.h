// The answers that show drop records without handing them out: a ranking's prize table, what a gift holds before it is
// claimed, a price. Every other drop record of an answer is booked (drops::bookHandedOut), so that a written answer or
// a handler that shows an award cannot forget to give it.
#pragma once

#include <string>
#include <vector>

namespace standin {

struct ShownAward {
  const char* request;
  const char* path;  // The part of the answer that only shows, keys joined by dots; "" for all of it.
  const char* reason;
};

const std::vector<ShownAward>& shownAwards();
// The paths of the request's answer that only show.
std::vector<std::string> shownPaths(const std::string& request);

}  // namespace standin
