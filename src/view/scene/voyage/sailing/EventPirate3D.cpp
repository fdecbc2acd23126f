/*
 * The negative sink raises the picture: at a height of 100 its top lies at -140.
 */
#include "view/scene/voyage/sailing/EventPirate3D.h"

#include "core/rtools/Format.h"
#include "platform/data/Strings.h"

EventPirate3D::EventPirate3D(const CTextureAtlas& atlas) : DriftingEvent3D(atlas, "海盗船", -40, 2) {}
