#pragma once
// The save store's home for file helpers. It has none: whole-file reads and writes go
// through an IFileInterface, so tests and tools can stand in for the disk.

namespace rf {

class FileUtils {};

}  // namespace rf
