/*
 * Builds the shadow face, looks up state lengths and lays out a fall from a fixed table of steps.
 */
#include "game/objects/CharacterParts.h"

#include "game/visuals/Face.h"

namespace {

constexpr unsigned char kShadowOpacity = 150;

// Each step is measured from the starting x, not from the step before.
struct FallStep {
  float back;
  float lift;
};
constexpr FallStep kFall[] = {{20, 20}, {30, -10}, {35, 0}, {37, -10}};

}  // namespace

Face* CharacterParts::createShadow(const std::string& frameName) {
  Face* face = Face::createWithSpriteFrameName(frameName);
  face->setName("shadow");
  face->setOpacity(kShadowOpacity);
  if (face->getTexture()) face->getTexture()->setAliasTexParameters();
  return face;
}

float CharacterParts::stateDuration(const Obj& object, const std::string& state) {
  Face* face = object.getCharFace();
  engine::Action* action = face ? face->getState(state) : nullptr;
  return action ? action->getDuration() : 0.0f;
}

void CharacterParts::appendFall(RefVector<ThePoint>& points, float x, bool facingLeft) {
  // From x = 100 facing right, away is -1 and the points are (80, 20), (70, -10), (65, 0) and (63,
  // -10).
  const float away = facingLeft ? 1.0f : -1.0f;
  for (const FallStep& step : kFall) points.pushBack(ThePoint::create(x + away * step.back, step.lift));
}
