/*
 * Icon 12 gives the paths 12 and 12.xml under kFolder.
 */
#include "ui/pet/PPetImg.h"

#include "platform/data/Strings.h"

void PPetImg::updateIcon(int icon) { update(concat(kFolder, icon), concat(kFolder, icon, ".xml")); }
