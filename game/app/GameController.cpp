/*
 * Hands the model singleton to the base, so handlers added later receive it.
 */
#include "game/app/GameController.h"

#include "game/model/GameModel.h"

GameController::GameController() { setGameModel(GameModel::getInstance()); }

GameController::~GameController() = default;
