#pragma once
// A level as a short text for an address: `index.html#level=TEXT`.
//
// TEXT is a format mark ("1"), then base64url (no padding) of the zlib-compressed scene
// JSON, written compactly (LevelCompactor: what the loader would take anyway is left
// out, so the decoded scene is itself a loadable level equal to the file). A decoded
// link is loaded as the scene kLevelLinkScene, under every check and limit of a level
// file; its templates and files come from the assets folder.
#include <cstddef>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "kernel/level_limits.h"
#include "kernel/level_link_error.h"

namespace rf {

class Engine;

// The path a linked level is played under; it lies in the assets folder, so whatever
// the level names resolves there and nowhere else.
inline constexpr const char* kLevelLinkScene = "assets/level-link.json";
// The longest link read: a level file's largest size, compressed, fits well inside.
inline constexpr size_t kLevelLinkChars = LevelLimits::kFileBytes / 2;
inline constexpr char kLevelLinkFormat = '1';

// The link's text for a scene file's JSON; the engine reads the templates it names.
std::string EncodeLevelLink(const nlohmann::json& scene, Engine& engine);
// The scene from a link: the bare text, "level=TEXT", or a whole address whose fragment
// holds level=TEXT. Throws LevelLinkError with what is wrong and where.
nlohmann::json DecodeLevelLink(std::string_view textOrAddress);
// Decodes the link and puts its level through every check of a load, as the game that
// opens the link will: throws LevelLinkError, or LevelError for a level it would refuse.
void CheckLevelLink(Engine& engine, std::string_view textOrAddress);
// Decodes the link and loads it at once as kLevelLinkScene. Throws LevelLinkError for a
// link that cannot be decoded; a level that cannot be loaded is reported like a file
// (the engine's load failures).
void LoadLevelLinkNow(Engine& engine, std::string_view textOrAddress);

}  // namespace rf
