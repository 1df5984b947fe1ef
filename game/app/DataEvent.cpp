#include "game/app/DataEvent.h"

DataEvent::DataEvent() = default;

DataEvent* DataEvent::create() { return new DataEvent(); }

// The reference on the object argument is dropped once game objects exist in the build.
DataEvent::~DataEvent() = default;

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
void DataEvent::setArgumentObject(Obj* value) { argumentObject = value; }
bool DataEvent::isArgumentBool() const { return argumentBool; }
void DataEvent::setArgumentBool(bool value) { argumentBool = value; }
