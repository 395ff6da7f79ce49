#include "engine/core/World.h"
int main() { World w; w.Step(0.02f); return 0; }
