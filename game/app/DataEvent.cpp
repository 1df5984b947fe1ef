/*
 * Stores the arguments an event carries besides its code, each in its own field with no check of
 * which one a given code uses. Numbers start at -1, pointers at null and the flag at false, so an
 * argument left unset reads as that default.
 */
#include "game/app/DataEvent.h"

// Obj.h needs the complete Face for its inline face list.
#include "game/visuals/Face.h"
#include "game/objects/Obj.h"

DataEvent::DataEvent() = default;

DataEvent* DataEvent::create() { return new DataEvent(); }

// The creator took a reference on the object argument right after setting it.
DataEvent::~DataEvent() {
  if (argumentObject) argumentObject->release();
}

int DataEvent::getArgumentInt() const { return argumentInt; }
void DataEvent::setArgumentInt(int value) { argumentInt = value; }
float DataEvent::getArgumentFloat() const { return argumentFloat; }
void DataEvent::setArgumentFloat(float value) { argumentFloat = value; }
float DataEvent::getArgumentFloat2() const { return argumentFloat2; }
void DataEvent::setArgumentFloat2(float value) { argumentFloat2 = value; }
engine::Vec2 DataEvent::getArgumentPoint() const { return argumentPoint; }
void DataEvent::setArgumentPoint(engine::Vec2 value) { argumentPoint = value; }
void* DataEvent::getArgumentReference() const { return argumentReference; }
void DataEvent::setArgumentReference(void* value) { argumentReference = value; }
Obj* DataEvent::getArgumentObject() const { return argumentObject; }
// The former object is not released here, and the destructor releases just the last one stored.
// Set it once per event, and retain it once.
void DataEvent::setArgumentObject(Obj* value) { argumentObject = value; }
bool DataEvent::isArgumentBool() const { return argumentBool; }
void DataEvent::setArgumentBool(bool value) { argumentBool = value; }
