// Chooses and fills the tooltip body of a drop record.
#pragma once

#include "model/drop/DropRecord.h"
#include "ui/tips/TipsElements.h"

namespace TipsDropTools {

// A reward that the tables do not know gets a body that says there is nothing.
Ref<TipsElements> getDropTipsElement(const DropRecord& drop);

}  // namespace TipsDropTools
