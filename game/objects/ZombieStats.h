// The statistics of every enemy and boss type: shadow frame, attack range, reach, health,
// strength, defence and walking speed. Types not listed take the last row.
#pragma once

#include <string>
#include <vector>

class ZombieStats {
 public:
  struct Row {
    std::vector<std::string> types;  // empty: every other type
    const char* shadowFrame;
    // The attack range is (w / rangeWidthDivisor) x rangeHeight, w the body's scaled width, the
    // division done in double precision.
    double rangeWidthDivisor;
    float rangeHeight;
    // attackableX = attackableXPerWidth x w + attackableX.
    float attackableXPerWidth;
    float attackableX;
    float attackableY;
    float HP;
    float strength;
    float vitality;
    float runVelocity;
  };

  ZombieStats() = delete;

  // The rows in lookup order; the first whose types include the type answers.
  static const std::vector<Row>& rows();
  static const Row& forType(const std::string& type);
};
