// Key poses of the fighting figures: each state is a short list of poses that a clip plays in
// order. Styles change how a kind stands, swings and moves, so kinds that share a skeleton still
// move differently.
#pragma once

#include <vector>

#include "Figure.h"

namespace art {

enum class Style { Brawler, Boxer, Swinger, Shooter, Rifleman, Heavy, Quick, Shambler, Gorilla, Mime, Laser };

struct KeyPose {
  Pose pose;
  float duration;  // in frames of the clip's rate
};

std::vector<KeyPose> idlePoses(Style style);
std::vector<KeyPose> runPoses(Style style);
std::vector<KeyPose> attackPoses(Style style);
std::vector<KeyPose> shootPoses(Style style);
std::vector<KeyPose> blockPoses(Style style);
std::vector<KeyPose> hitHighPoses(Style style);
std::vector<KeyPose> hitLowPoses(Style style);
std::vector<KeyPose> knockOutPoses(Style style);
std::vector<KeyPose> getUpPoses(Style style);
std::vector<KeyPose> diePoses(Style style);
std::vector<KeyPose> jumpPoses(Style style);
std::vector<KeyPose> spinPoses(Style style);
std::vector<KeyPose> dashPoses(Style style);

// The hero's five-hit combo (1 to 5) and his diving kick.
std::vector<KeyPose> comboPoses(int punch);
std::vector<KeyPose> aerialPoses();

}  // namespace art
