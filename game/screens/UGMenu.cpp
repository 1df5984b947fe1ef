/*
 * Entering just forwards to the base menu; exiting removes the items after the base exit.
 */
#include "game/screens/UGMenu.h"

UGMenu* UGMenu::create() {
  auto* menu = new UGMenu();
  menu->init();
  menu->autorelease();
  return menu;
}

void UGMenu::onEnter() { engine::Menu::onEnter(); }

void UGMenu::onExit() {
  engine::Menu::onExit();
  removeAllChildrenWithCleanup(true);
}
