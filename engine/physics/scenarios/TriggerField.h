#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Random.h"

namespace engine {

class Engine;
class GameObject;

// A square field of trigger areas, half circles and half boxes, at seeded random places and
// turns; some of them walk by their transform every fixed step and turn back at the edges.
// Shared by the tests and the benchmarks.
struct TriggerFieldDef {
    int areaCount = 300;
    int walkerEvery = 4;        // every this many areas walks
    float fieldSize = 40.0f;    // units, the side of the square
    float smallestSize = 0.5f;  // units: circle diameter or box side
    float largestSize = 2.0f;   // units
    float walkSpeed = 3.0f;     // units per second
    uint64_t seed = Random::kDefaultSeed;
};

struct TriggerField {
    std::vector<GameObject*> areas;  // in creation order
};

TriggerField BuildTriggerField(Engine& engine, const TriggerFieldDef& def = {});

}  // namespace engine
