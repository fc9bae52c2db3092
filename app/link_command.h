#pragma once
// `ropefall link encode FILE`: prints the level file's link text, after checking that
// the link loads as a level.
#include <ostream>
#include <string>

namespace rf {

// 0 with the text and a newline on `out`; 1 with one line on `err` when the file cannot
// be read or its link would not load.
int RunLinkEncode(const std::string& file, std::ostream& out, std::ostream& err);

}  // namespace rf
