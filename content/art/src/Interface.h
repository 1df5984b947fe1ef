// The interface: buttons, boards, the logo and titles (frames of the interface sheet) and the
// images the game loads as files of their own (controls, bars, icons, arrows, title picture).
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Image.h"

namespace art {

using NamedImage = std::pair<std::string, Image>;

std::vector<NamedImage> drawInterfaceFrames();
// Every "special-*.png"; the title picture is passed in because it is a street scene.
std::vector<NamedImage> drawSpecialImages(const Image& titlePicture);

}  // namespace art
