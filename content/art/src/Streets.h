// The level backdrops: one street per chapter with its own palette and buildings, 160 pixels
// high, the walking band in the lower half. Each level draws its street from its own seed so the
// three streets of a chapter differ, and its place picks which buildings lead.
#pragma once

#include "Image.h"

namespace art {

constexpr int kStreetHeight = 160;
// The first row of the pavement; characters walk below it.
constexpr int kPavementTop = 72;

Image drawStreet(int chapter, int place, int width);
// The still backdrop of a boss level: one wide arena scene.
Image drawArena(int chapter, int width);
// The title picture: a dusk street with the hero facing a crowd, at twice the pixel size.
Image drawTitlePicture(int width, int height);

}  // namespace art
