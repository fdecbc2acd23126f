#include "app/Registry.h"

#include "core/GameManager.h"
#include "core/scene/SystemEventManager.h"

void initViewConfig() {}
