/*
 * Moves each added BasicScene to the layout's offset, then has it resize; other children stay
 * untouched.
 */
#include "view/game/SceneLayer.h"

#include "core/GameManager.h"
#include "view/scene/BasicScene.h"

void SceneLayer::childAdded(DisplayObject& child) {
  if (auto* scene = dynamic_cast<BasicScene*>(&child)) {
    scene->setPosition(GameManager::offsetX, GameManager::offsetY);
    scene->resize();
  }
}
