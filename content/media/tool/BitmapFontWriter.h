// Bitmap fonts in the text BMFont format with one PNG page: a pixel font rasterised at its native
// size, scaled up in whole pixels and given a dark outline so it reads over any backdrop.
#pragma once

#include <string>

namespace media {

struct FontStyle {
  std::string name;  // file stem: <name>.fnt and <name>.png
  int lineHeight;    // pixels
  int scale;         // whole-pixel magnification of the source font
  int outline;       // outline thickness in output pixels
  int pageWidth;
  bool thicken;  // for a source font without a bold cut
  int sourcePixels = 16;  // the source font's bitmap size: it renders on its own grid
};

class BitmapFontWriter {
 public:
  // Rasterises printable ASCII of `fontPath` in `style` into `outDir`.
  static bool write(const std::string& fontPath, const FontStyle& style, const std::string& outDir,
                    std::string& error);
};

}  // namespace media
