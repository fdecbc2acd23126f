// Fetch one file by address, or by its path in the package. Each answers once, as a later turn.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/base/Job.h"
#include "platform/data/Bytes.h"

class Object;
struct XmlElement;

// Nothing when the file cannot be read.
Handle CGetUrlByte(Object& owner, const std::string& url, std::function<void(std::optional<Bytes>)> done);
Handle CGetUrlXml(Object& owner, const std::string& url, std::function<void(std::optional<std::string>)> done);

// A file that is no XML is an error like one that cannot be read.
Handle PXMLLoader(Object& owner, const std::string& url, std::function<void(const XmlElement&)> done,
                  Action onError = {});
