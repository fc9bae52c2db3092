#pragma once
// Base64 with the address-safe alphabet (A-Z a-z 0-9 - _) and no padding, so the text
// goes into an address's fragment as it stands.
#include <optional>
#include <string>
#include <string_view>

namespace rf::Base64Url {

std::string Encode(std::string_view bytes);
// The bytes, or none when the text holds a character outside the alphabet or its length
// cannot end a base64 text (one character past a whole group). `badAt` then tells the
// position of the first bad character, or the text's length for a bad length.
std::optional<std::string> Decode(std::string_view text, size_t* badAt = nullptr);

}  // namespace rf::Base64Url
