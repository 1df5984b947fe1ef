// The saved progress and the two sound options, as kept in "user.dat".
#pragma once

#include <string>

#include "engine/Ref.h"

class SavedData : public engine::Ref {
 public:
  SavedData();
  static SavedData* create();
  ~SavedData() override;

  virtual bool isSfxOn() const;
  virtual void setSfxOn(bool on);
  virtual bool isMusicOn() const;
  virtual void setMusicOn(bool on);
  virtual bool isSharedSocial() const;
  virtual void setSharedSocial(bool shared);
  virtual int getLevel() const;
  virtual void setLevel(int level);
  virtual int getLastLevelPlayed() const;
  virtual void setLastLevelPlayed(int level);

  // The plain save text: level, music, effects, shared, last level joined by "$".
  std::string toText() const;
  // Reads a save text over the current values. Pieces that are missing keep their values, so a
  // short or damaged text still gives a usable record; pieces past the fifth are ignored.
  void readText(const std::string& text);

 private:
  bool sfxOn = true;
  bool musicOn = true;
  bool sharedSocial = false;
  int level = -1;
  int lastLevelPlayed = -1;
};
