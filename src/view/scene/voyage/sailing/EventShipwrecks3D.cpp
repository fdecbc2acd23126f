/*
 * Gives the base class a path, so the wreck is placed once its picture has loaded.
 */
#include "view/scene/voyage/sailing/EventShipwrecks3D.h"

EventShipwrecks3D::EventShipwrecks3D() : DriftingEvent3D("assets/images/ui/voyage/common/ship/0.png", 1) {}
