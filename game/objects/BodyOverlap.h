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
  // True only when two unturned boxes overlap so deeply that collide() must answer true.
  static bool deeplyOverlapping(Body* a, Body* b);
};
