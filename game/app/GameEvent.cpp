/*
 * Autorelease in the constructor also covers derived events such as DataEvent, however created.
 */
#include "game/app/GameEvent.h"

GameEvent::GameEvent() { autorelease(); }

GameEvent* GameEvent::create() { return new GameEvent(); }

GameEvent::~GameEvent() = default;

int GameEvent::getEventCode() const { return eventCode; }

void GameEvent::setEventCode(int code) { eventCode = code; }
