// A chunky 5 × 7 capital alphabet for the words painted into pictures (the logo, titles, signs);
// labels the game writes itself use the bitmap fonts instead.
#pragma once

#include <string>

#include "Image.h"

namespace art {

// Width in pixels of `text` at `scale` (each glyph 5 wide plus 1 of spacing, times scale).
int letteringWidth(const std::string& text, int scale);
// Paints `text` with its top-left corner at (x, y); unknown characters leave a gap.
void paintLettering(Image& img, const std::string& text, int x, int y, int scale, Rgba colour);
// The same with a vertical three-band fill (light top, base, dark bottom) per glyph row.
void paintBandedLettering(Image& img, const std::string& text, int x, int y, int scale, Rgba top, Rgba middle, Rgba bottom);

}  // namespace art
