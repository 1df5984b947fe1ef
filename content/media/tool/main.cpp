// The media content tool: `brawlvex_media levels SOURCE OUTDIR`, `fonts FONT OUTDIR`,
// `sounds OUTDIR LAME`. Exits non-zero and says why when anything cannot be made.
#include <cstdio>
#include <string>

#include "BitmapFontWriter.h"
#include "LevelWriter.h"
#include "SoundWriter.h"

namespace {

const media::FontStyle kFonts[] = {
    // The small font's capitals stay within 20 pixels with their outline, so two lines 20 apart
    // (the score caption over the score) do not run into each other.
    {"upheaval_36", 36, 2, 2, 256, false, 12},
    {"upheaval_60", 60, 3, 3, 512, false},
    {"upheaval_60-hd", 60, 3, 4, 512, false},
};

bool writeFonts(const std::string& fontPath, const std::string& outDir, std::string& error) {
  for (const media::FontStyle& style : kFonts)
    if (!media::BitmapFontWriter::write(fontPath, style, outDir, error)) return false;
  return true;
}

int usage() {
  std::fputs("usage: brawlvex_media levels SOURCE OUTDIR | fonts FONT OUTDIR | sounds OUTDIR LAME\n", stderr);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) return usage();
  const std::string command = argv[1];
  std::string error;
  bool ok = false;
  if (command == "levels") {
    ok = media::LevelWriter::run(argv[2], argv[3], error);
  } else if (command == "fonts") {
    ok = writeFonts(argv[2], argv[3], error);
  } else if (command == "sounds") {
    ok = media::SoundWriter::writeAll(argv[2], argv[3], error);
  } else {
    return usage();
  }
  if (!ok) {
    std::fprintf(stderr, "brawlvex_media %s: %s\n", command.c_str(), error.c_str());
    return 1;
  }
  return 0;
}
