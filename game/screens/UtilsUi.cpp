// The UI factories of Utils: buttons from two sprite frames (optionally with a bitmap-font text
// on each image) and system-font labels.
#include "engine/Label.h"
#include "engine/MenuItemLabel.h"
#include "engine/MenuItemSprite.h"
#include "engine/Sprite.h"
#include "game/model/Utils.h"

namespace {

const char* const kButtonFont = "upheaval_36.fnt";
const char* const kLabelFont = "Arial";

// Centres the text by putting the label's own midpoint on the middle of the image: on a 100 x 40
// image it lands at (50, 20). As a child of the image, the label uses the image's coordinates and
// moves with it.
void addCentredText(engine::Node* image, const std::string& text) {
  engine::Label* label = engine::Label::createWithBMFont(kButtonFont, text, engine::TextHAlignment::LEFT, 0,
                                                         engine::Vec2());
  label->enableShadow(engine::Color4B(0, 0, 0, 255), engine::Size(2, -2), 0);
  label->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
  const engine::Size size = image->getContentSize();
  label->setPosition(size.width / 2, size.height / 2);
  image->addChild(label);
}

}  // namespace

engine::MenuItemSprite* Utils::createButton(const std::string& text, const std::string& normalFrame,
                                            const std::string& selectedFrame) {
  engine::MenuItemSprite* item = createButton(normalFrame, selectedFrame);
  // The two state images each get a label of their own, because a node can have only one parent.
  addCentredText(item->getNormalImage(), text);
  addCentredText(item->getSelectedImage(), text);
  return item;
}

engine::MenuItemSprite* Utils::createButton(const std::string& normalFrame, const std::string& selectedFrame) {
  return engine::MenuItemSprite::create(engine::Sprite::createWithSpriteFrameName(normalFrame),
                                        engine::Sprite::createWithSpriteFrameName(selectedFrame));
}

engine::Label* Utils::createLabel(const std::string& text, int size) {
  engine::Label* label = engine::Label::createWithSystemFont(text, kLabelFont, static_cast<float>(size));
  label->setHorizontalAlignment(engine::TextHAlignment::CENTER);
  // The width is measured from the text first and then fixed 20 units wider, which gives the
  // centred alignment some room. The cast to unsigned drops the fraction, so a measured 83.6
  // becomes 103.
  label->setDimensions(static_cast<float>(static_cast<unsigned>(label->getContentSize().width + 20)), 0);
  return label;
}

engine::MenuItemLabel* Utils::createButtonLabel(const std::string& text, int size) {
  return engine::MenuItemLabel::create(createLabel(text, size));
}
