/*
 * Turns scene JSON into link text and back, and hands a decoded level to the loader or the engine.
 * Encoding compacts, dumps, deflates and base64url-encodes the scene, then puts the format mark in
 * front. Decoding finds the text inside whatever was pasted and undoes those steps in reverse,
 * turning each stage's failure into a LevelLinkError. Checking and loading both start from that
 * decoding, so they read a link alike.
 */
#include "kernel/level_link.h"

#include <cctype>
#include <optional>

#include <fmt/format.h>

#include "base/base64_url.h"
#include "kernel/engine.h"
#include "kernel/level_compactor.h"
#include "kernel/level_loader.h"
#include "kernel/zlib_stream.h"

namespace rf {
namespace {

constexpr std::string_view kLevelKey = "level=";

std::string_view Trimmed(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

// The TEXT of "level=TEXT" among an address fragment's or query's "&"-separated parts.
std::optional<std::string_view> LevelPart(std::string_view parts) {
  while (!parts.empty()) {
    const size_t amp = parts.find('&');
    std::string_view part = parts.substr(0, amp);
    if (part.substr(0, kLevelKey.size()) == kLevelKey) return part.substr(kLevelKey.size());
    if (amp == std::string_view::npos) break;
    parts.remove_prefix(amp + 1);
  }
  return std::nullopt;
}

// An address with a # must carry level= after it. Without a #, level= is looked for among the
// parts, and failing that the whole trimmed input is taken as the bare text.
std::string_view LinkText(std::string_view given) {
  given = Trimmed(given);
  // The extra 1024 characters leave room for the address around the text; DecodeLevelLink holds
  // the text itself to the exact limit.
  if (given.size() > kLevelLinkChars + 1024)
    throw LevelLinkError(
        fmt::format("it is {} characters long; a link holds at most {}", given.size(), kLevelLinkChars));
  const size_t hash = given.find('#');
  if (hash != std::string_view::npos) {
    auto text = LevelPart(given.substr(hash + 1));
    if (!text) throw LevelLinkError("the address has no level=... after its #");
    return *text;
  }
  if (auto text = LevelPart(given)) return *text;
  return given;
}

}  // namespace

std::string EncodeLevelLink(const nlohmann::json& scene, Engine& engine) {
  const std::string compact = LevelCompactor(engine).Compact(scene).dump();
  return kLevelLinkFormat + Base64Url::Encode(ZlibStream::Deflate(compact));
}

nlohmann::json DecodeLevelLink(std::string_view textOrAddress) {
  const std::string_view text = LinkText(textOrAddress);
  if (text.empty()) throw LevelLinkError("it is empty");
  if (text.size() > kLevelLinkChars)
    throw LevelLinkError(
        fmt::format("it is {} characters long; a link holds at most {}", text.size(), kLevelLinkChars));
  if (text.front() != kLevelLinkFormat)
    throw LevelLinkError(
        fmt::format("it does not start with \"{}\": not a level link, or one from a newer game", kLevelLinkFormat));
  size_t badAt = 0;
  auto bytes = Base64Url::Decode(text.substr(1), &badAt);
  if (!bytes) {
    // badAt counts from 0 in the text after the format mark, so at 5 in a 6-character text it lies
    // past the last character: the length is at fault, not a character.
    if (badAt + 1 >= text.size()) throw LevelLinkError("it is cut short (its length cannot end a link)");
    // One is added for the format mark and one to count from 1: badAt 0 is reported as character
    // 2.
    throw LevelLinkError(fmt::format("character {} is not one a link holds (A-Z, a-z, 0-9, - and _)", badAt + 2));
  }
  std::string json;
  try {
    json = ZlibStream::Inflate(*bytes, LevelLimits::kFileBytes);
  } catch (const ZlibStream::Error& e) {
    throw LevelLinkError(e.what());
  }
  try {
    return LevelLoader::ParseText(json, "its level");
  } catch (const LevelError& e) {
    throw LevelLinkError(e.what());
  }
}

void CheckLevelLink(Engine& engine, std::string_view textOrAddress) {
  LevelLoader(engine).Check(kLevelLinkScene, DecodeLevelLink(textOrAddress));
}

void LoadLevelLinkNow(Engine& engine, std::string_view textOrAddress) {
  // Decoding comes before either engine call, so a link that cannot be decoded throws with the
  // engine untouched.
  engine.ProvideScene(kLevelLinkScene, DecodeLevelLink(textOrAddress));
  engine.LoadScenePathNow(kLevelLinkScene);
}

}  // namespace rf
