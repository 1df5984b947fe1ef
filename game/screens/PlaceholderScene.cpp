/*
 * Builds a scene that adds nothing of its own to AbstractScene.
 */
#include "game/screens/PlaceholderScene.h"

PlaceholderScene::PlaceholderScene() = default;
