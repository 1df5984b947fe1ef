/*
 * Renders each effect and then each music track, saves it as a temporary WAV and has a child
 * process encode that to MP3. The first failure stops the run and leaves its message in `error`;
 * files finished before it remain.
 */
#include "SoundWriter.h"

#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "MusicComposer.h"
#include "OutputFile.h"
#include "SoundEffects.h"

extern char** environ;

namespace media {
namespace {

// Lowest byte first by shifting, so the result does not depend on the machine's byte order: 36 in
// four bytes is 24 00 00 00 in hex.
void appendLittleEndian(std::string& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xffu));
}

// Runs lame on one file. Constant bit rate without replay-gain analysis keeps the bytes a pure
// function of the samples; the encoder's info frame stays, so players can loop without a gap.
bool encode(const std::string& lamePath, const std::string& wavPath, const std::string& mp3Path, const char* bitrate,
            std::string& error) {
  std::vector<std::string> args = {lamePath, "--quiet", "--noreplaygain", "-m", "m", "-q", "2", "--cbr", "-b",
                                   bitrate,  wavPath,   mp3Path};
  // The pointers lead into `args`, which must stay alive and unchanged until the spawn. The list
  // has to end in a null pointer.
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  // No shell is involved, so spaces in paths need no quoting. The program path is used as given,
  // without a PATH search.
  if (posix_spawn(&pid, lamePath.c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
    error = "cannot run " + lamePath;
    return false;
  }
  int status = 0;
  // A child ended by a signal counts as a failure, just like a non-zero exit code.
  if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    error = lamePath + " failed on " + wavPath;
    return false;
  }
  return true;
}

bool writeSound(const std::string& dir, int id, const AudioBuffer& buffer, const std::string& lamePath,
                const char* bitrate, std::string& error) {
  const std::string stem = dir + "/sound-" + std::to_string(id);
  const std::string wavPath = stem + ".wav";
  if (!writeWholeFile(wavPath, SoundWriter::waveBytes(buffer), error)) return false;
  const bool ok = encode(lamePath, wavPath, stem + ".mp3", bitrate, error);
  // The WAV goes away whether or not the encoding worked.
  std::remove(wavPath.c_str());
  return ok;
}

}  // namespace

std::string SoundWriter::waveBytes(const AudioBuffer& buffer) {
  const uint32_t dataBytes = static_cast<uint32_t>(buffer.size() * 2);
  std::string out = "RIFF";
  // The size field counts what follows it: 4 bytes for "WAVE", 24 for the format chunk and 8 for
  // the data chunk's header, plus the samples.
  appendLittleEndian(out, 36 + dataBytes, 4);
  out += "WAVEfmt ";
  appendLittleEndian(out, 16, 4);
  appendLittleEndian(out, 1, 2);  // PCM
  appendLittleEndian(out, 1, 2);  // mono
  appendLittleEndian(out, AudioBuffer::kRate, 4);
  appendLittleEndian(out, AudioBuffer::kRate * 2, 4);
  appendLittleEndian(out, 2, 2);
  appendLittleEndian(out, 16, 2);
  out += "data";
  appendLittleEndian(out, dataBytes, 4);
  for (float s : buffer.samples()) {
    // Clamped before scaling, so an overshoot flattens at 32767 or -32767 instead of wrapping
    // round to the other sign.
    const long value = std::lround(std::fmax(-1.0, std::fmin(1.0, s)) * 32767.0);
    appendLittleEndian(out, static_cast<uint32_t>(static_cast<int16_t>(value)) & 0xffffu, 2);
  }
  return out;
}

bool SoundWriter::writeAll(const std::string& outDir, const std::string& lamePath, std::string& error) {
  const std::string dir = outDir + "/sounds";
  // The result is ignored because the directory may already exist; if it cannot be made, the first
  // file write reports it.
  mkdir(dir.c_str(), 0755);
  for (const SoundEffect& effect : SoundEffects::all()) {
    AudioBuffer buffer(effect.seconds, false);
    effect.render(buffer);
    buffer.normalise(0.9f);
    if (!writeSound(dir, effect.id, buffer, lamePath, "128", error)) return false;
  }
  for (const MusicTrack& track : MusicTracks::all())
    if (!writeSound(dir, track.id, MusicComposer::render(track), lamePath, "96", error)) return false;
  return true;
}

}  // namespace media
