#include <cstdio>

int main() {
  std::puts("bakery: not yet playable");
  return 0;
}
