// The level catalogue from "maps.dat": one entry per level, in level order.
#pragma once

#include <string>
#include <vector>

#include "engine/Ref.h"

class MapData : public engine::Ref {
 public:
  struct LevelEntry {
    std::string name;
    bool requireSocial = false;
  };

  MapData();
  static MapData* create();
  ~MapData() override;

  virtual const std::vector<LevelEntry>& getLevels() const;

  void addLevel(const std::string& name, bool requireSocial);
  // Fills the catalogue from the plain JSON text; a text that does not parse leaves it empty.
  void readJson(const std::string& text);

  int getLevelSize() const;
  // Four levels per chapter, both numbered from 1.
  int getChapter(int n) const;
  int getChapterLevel(int n) const;
  // A level number outside the catalogue has the empty name and needs no share.
  std::string getLevelName(int n) const;
  bool getLevelRequireSocial(int n) const;

 private:
  const LevelEntry* entry(int n) const;

  std::vector<LevelEntry> levels;
};
