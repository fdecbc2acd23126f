// Makes the tab of a type for the my-alliance panel: its view, and the same object as the tab that takes the answers.
#pragma once

#include <string>
#include <utility>

#include "platform/base/Ref.h"

class CBigImages;
class IAllianceTab;
class RSprite;

namespace AllianceTabs {

// Empty for a type without a tab, or while a sheet is missing.
std::pair<Ref<RSprite>, IAllianceTab*> make(const std::string& type, const Ref<CBigImages>& sheet,
                                            const Ref<CBigImages>& sheet2);

}  // namespace AllianceTabs
