// Feeds any bytes to the level-link decoder. An input whose first byte is even is the
// link's text as a player would paste it; an odd one is the compressed part, so the
// fuzzer reaches the inflater and the JSON reader without first finding base64 that
// passes zlib's checksum by chance. A LevelLinkError is the expected answer to a bad
// link; anything else escaping, a crash, a hang or a sanitizer report is a finding.
#include <cstddef>
#include <cstdint>
#include <string>

#include "base/base64_url.h"
#include "platform/level_link.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::string rest(reinterpret_cast<const char*>(data) + 1, size - 1);
  const std::string link = data[0] % 2 == 0 ? rest : rf::kLevelLinkFormat + rf::Base64Url::Encode(rest);
  try {
    rf::DecodeLevelLink(link);
  } catch (const rf::LevelLinkError&) {
  }
  return 0;
}
