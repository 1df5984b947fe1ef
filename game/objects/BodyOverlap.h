// The two halves of the overlap test of Utils::b2Interact, kept apart so that tests and
// benchmarks can check that the quick rejection never changes an answer of Box2D.
#pragma once

class Body;

class BodyOverlap {
 public:
  BodyOverlap() = delete;

  // Both expect bodies of the shape their rect flag names (Utils::b2Interact makes sure of it).
  // Box2D's narrow phase on stack shapes built from the two bodies (boxes as polygons with
  // scaled half extents, arcs as circles of their unscaled radius). Ignores the physical flag.
  static bool collide(Body* a, Body* b);
  // True only when the bodies' bounding boxes lie so far apart that collide() must answer false.
  static bool farApart(Body* a, Body* b);
  // What collide() answers for two unturned boxes, worked out from their sides: Box2D reports a
  // contact exactly when the larger of the two gaps between them (along x and along y, negative
  // when they overlap) is at most its skin, 0.02. Pairs within rounding of that edge, turned or
  // thin bodies and circles are left to Box2D (Unknown).
  enum class Answer { Contact, Apart, Unknown };
  static Answer unturnedBoxes(Body* a, Body* b);
};
