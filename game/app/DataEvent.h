// An event with one argument of each kind. The object argument is owned: the setter stores it
// without retaining, the creator retains it right after, and the destructor releases it.
#pragma once

#include "engine/Geometry.h"
#include "game/app/GameEvent.h"

class Obj;

class DataEvent : public GameEvent {
 public:
  DataEvent();
  static DataEvent* create();
  ~DataEvent() override;
  DataEvent* asDataEvent() override { return this; }

  virtual int getArgumentInt() const;
  virtual void setArgumentInt(int value);
  virtual float getArgumentFloat() const;
  virtual void setArgumentFloat(float value);
  virtual float getArgumentFloat2() const;
  virtual void setArgumentFloat2(float value);
  virtual engine::Vec2 getArgumentPoint() const;
  virtual void setArgumentPoint(engine::Vec2 value);
  virtual void* getArgumentReference() const;
  virtual void setArgumentReference(void* value);
  virtual Obj* getArgumentObject() const;
  virtual void setArgumentObject(Obj* value);
  virtual bool isArgumentBool() const;
  virtual void setArgumentBool(bool value);

 private:
  int argumentInt = -1;
  float argumentFloat = -1.0f;
  float argumentFloat2 = -1.0f;
  engine::Vec2 argumentPoint;
  void* argumentReference = nullptr;  // not owned
  Obj* argumentObject = nullptr;      // owned: one reference, taken by the creator
  bool argumentBool = false;
};
