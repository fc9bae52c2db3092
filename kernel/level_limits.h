#pragma once
// What a level, template or material file may hold. Level files are edited by hand and
// may come with mods or downloads, so everything past these limits is refused with the
// file and the place instead of reaching the physics or the allocator.
#include <cstddef>

namespace rf::LevelLimits {

// Bytes of one file; only regular files are read.
constexpr std::size_t kFileBytes = 4 * 1024 * 1024;
// Brackets ({ and [) open at once anywhere in a file.
constexpr int kJsonDepth = 64;
// Objects built by one load, templates' copies included.
constexpr int kObjects = 2000;
// Rope links that the ropes of one load make when they run.
constexpr int kRopeLinks = 1000;
// Rigid bodies of one load: the objects' own and the rope links' together.
constexpr int kBodies = 1500;
// Elements of a list field (points, positions, colours).
constexpr std::size_t kListLength = 1024;
// Magnitude of a decimal number: positions, rotations, scales, masses, times.
constexpr double kNumber = 1e6;
// Templates inside templates.
constexpr int kTemplateDepth = 16;

}  // namespace rf::LevelLimits
