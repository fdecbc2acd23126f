/*
 * Builds paths by state: "btn_ok" with "_disabled" gives btn_ok_up.swf, btn_ok_down.swf and
 * btn_ok_disabled.swf in the button folder.
 */
#include "ui/button/CommonButtons.h"

StatePaths CommonButtons::named(const std::string& name, const std::string& disabledSuffix, const std::string& ending) {
  const std::string stem = "assets/images/button/" + name;
  return {stem + "_up" + ending, stem + "_down" + ending, disabledSuffix.empty() ? "" : stem + disabledSuffix + ending};
}
