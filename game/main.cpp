// The brawlvex program: parses the command line and hands over to the game.
#include <cstdio>

int main() {
  std::puts("Brawlvex");
  return 0;
}
