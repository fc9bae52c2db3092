#pragma once
// Where a save store keeps its file.
#include <string>

namespace rf {

struct SavableContext {
  std::string SourceFilePath;
};

}  // namespace rf
