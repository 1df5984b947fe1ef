#include "game/visuals/StatusBar.h"

#include <algorithm>

StatusBar* StatusBar::create() {
  auto* bar = new StatusBar();
  bar->init();
  bar->autorelease();
  return bar;
}

StatusBar::~StatusBar() = default;

bool StatusBar::initWithParameter(const std::string& frameFile, const std::string& contentFile) {
  initWithFile(frameFile);
  engine::Sprite* fill = engine::Sprite::create(contentFile);
  if (fill->getTexture()) fill->getTexture()->setAliasTexParameters();
  size_ = fill->getContentSize();
  fill->setAnchorPoint(engine::Vec2(0, 0.5f));
  const engine::Size bar = getContentSize();
  fill->setPosition((bar.width - size_.width) * 0.5f, bar.height * 0.5f);
  contentFace_ = fill;
  cropped_ = false;
  addChild(fill);
  value_ = 0;
  return true;
}

void StatusBar::setValue(float v) {
  // The bars are set every frame, mostly to the value they show: the crop would be the same.
  const bool shownAlready = cropped_ && v == value_;
  value_ = v;
  if (shownAlready || !contentFace_) return;
  // Health can fall below zero, and a fraction of a zero maximum is not a number: the crop
  // never leaves the fill picture, and shows nothing for a fraction it cannot read.
  const float shown = v > 0 ? std::min(v, 1.0f) : 0.0f;
  contentFace_->setTextureRect(engine::Rect(0, 0, shown * size_.width, size_.height));
  cropped_ = true;
}
