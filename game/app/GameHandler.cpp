/*
 * Holds plain pointers to the controller and model, which Controller::addHandler fills in; a
 * derived handler overrides processEvent to react.
 */
#include "game/app/GameHandler.h"

GameHandler::GameHandler() { autorelease(); }
GameHandler::~GameHandler() = default;

Controller* GameHandler::getController() const { return controller; }
void GameHandler::setController(Controller* value) { controller = value; }
GameModel* GameHandler::getGameModel() const { return gameModel; }
void GameHandler::setGameModel(GameModel* model) { gameModel = model; }
void GameHandler::processEvent(GameEvent*) {}
