// One fault found in the built content: the file and what is wrong with it.
#pragma once

#include <string>

struct ContentFault {
  std::string file;
  std::string problem;
};
