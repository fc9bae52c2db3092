// Cost of one save-file write through the store (snapshot under the guard, encoding,
// atomic replace with a flush to disk) against the same atomic replace done by hand with
// the bytes already encoded (a new file beside the old, written, flushed, renamed over it,
// the folder flushed), and against one plain write of the same bytes.
#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include "base/log.h"
#include "bench/ratio_reporter.h"
#include "persistence/plain_file_interface.h"
#include "persistence/savable_api.h"
#include "persistence/save_file_writer.h"

namespace {

// Times SavableThread::WriteFile at three store sizes against stdio writes of bytes encoded
// beforehand, with and without a flush to disk. Both sides build their store with the same Fill,
// so a given size means the same entries. The files share one randomly named temporary folder,
// created by the first call here and returned unchanged by later ones. The ratio callback in main
// deletes it at the end, so nothing may write there afterwards.
const std::filesystem::path& Folder() {
  static const std::filesystem::path folder = [] {
    auto path = std::filesystem::temp_directory_path() / ("ropefall-bench-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(path);
    return path;
  }();
  return folder;
}

std::string PathFor(const std::string& name) { return (Folder() / name).string(); }

// n entries spread over the eight types in turn, as a game's mixed progress would be.
void Fill(rf::SavableAPI& store, int64_t n) {
  for (int64_t i = 0; i < n; ++i) {
    // Eight entries in a row share an id, one for each type: i = 17 gives id 2 and goes to
    // SaveUInt. 60000 entries use ids up to 7499; beyond 524288 entries the 16-bit id would wrap
    // and overwrite earlier ones.
    const auto id = static_cast<uint16_t>(i / 8);
    switch (i % 8) {
      case 0: store.SaveInt(id, static_cast<int32_t>(i)); break;
      case 1: store.SaveUInt(id, static_cast<uint32_t>(i)); break;
      // Grows past 32 bits at the larger sizes, as does the shift below, so the 64-bit types carry
      // values that need them.
      case 2: store.SaveLong(id, i * 1000003); break;
      case 3: store.SaveULong(id, static_cast<uint64_t>(i) << 20); break;
      case 4: store.SaveFloat(id, static_cast<float>(i) * 0.5f); break;
      case 5: store.SaveDouble(id, static_cast<double>(i) / 3.0); break;
      case 6: store.SaveString(id, "entry " + std::to_string(i)); break;
      default: store.SaveVector3(id, {static_cast<float>(i), 1.0f, -2.0f}); break;
    }
  }
}

// The writer refers to the api, so it is created after it and, being declared last, destroyed
// before it.
struct Store {
  std::shared_ptr<rf::PlainFileInterface> files = std::make_shared<rf::PlainFileInterface>();
  std::unique_ptr<rf::SavableAPI> api;
  std::unique_ptr<rf::SavableThread> writer;

  Store(const std::string& path, int64_t n) {
    api = std::make_unique<rf::SavableAPI>(rf::SavableContext{path}, files);
    api->Dispose();  // the benchmark drives the writes
    Fill(*api, n);
    writer = std::make_unique<rf::SavableThread>(rf::SavableContext{path}, files, *api);
  }
};

void BM_WriteFile(benchmark::State& state) {
  const std::string path = PathFor("store-" + std::to_string(state.range(0)) + ".sav");
  Store store(path, state.range(0));
  for (auto _ : state) store.writer->WriteFile();
  // Asked after the loop, since the file exists only once WriteFile has run.
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(std::filesystem::file_size(path)));
}

void PlainWrite(benchmark::State& state, bool flush) {
  const std::string path = PathFor("plain-" + std::to_string(state.range(0)) + ".sav");
  Store store(path, state.range(0));
  // Encoded once outside the loop, so the timed part is file work alone.
  const std::vector<uint8_t> bytes = rf::SaveFileWriter::Write(store.api->DataSource());
  for (auto _ : state) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    if (flush) {
      // fflush hands stdio's buffer to the system and fsync then sends it to the disk; in the
      // other order fsync would miss the bytes still buffered.
      std::fflush(file);
      fsync(fileno(file));
    }
    std::fclose(file);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes.size()));
}

// What the store's replace has to do at the least, in system calls.
void AtomicByHand(benchmark::State& state) {
  const std::string path = PathFor("by-hand-" + std::to_string(state.range(0)) + ".sav");
  const std::string temporary = path + ".new";
  Store store(path, state.range(0));
  const std::vector<uint8_t> bytes = rf::SaveFileWriter::Write(store.api->DataSource());
  const int folder = ::open(Folder().c_str(), O_RDONLY | O_DIRECTORY);
  for (auto _ : state) {
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    bool ok = fd >= 0 && ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    ok = ok && ::fsync(fd) == 0;
    if (fd >= 0) ::close(fd);
    ok = ok && ::rename(temporary.c_str(), path.c_str()) == 0 && ::fsync(folder) == 0;
    if (!ok) state.SkipWithError("the replace by hand failed");
  }
  ::close(folder);
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes.size()));
}

void BM_AtomicByHand(benchmark::State& state) { AtomicByHand(state); }
void BM_PlainWrite(benchmark::State& state) { PlainWrite(state, false); }
void BM_PlainWriteFsync(benchmark::State& state) { PlainWrite(state, true); }

BENCHMARK(BM_WriteFile)->Arg(10)->Arg(1000)->Arg(60000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AtomicByHand)->Arg(10)->Arg(1000)->Arg(60000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainWrite)->Arg(10)->Arg(1000)->Arg(60000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainWriteFsync)->Arg(10)->Arg(1000)->Arg(60000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  return rf::RunWithRatios(argc, argv, [](const rf::RatioReporter& reporter) {
    // The goal holds at every size: the figure is the worst of them.
    double worst = -1;
    for (std::string n : {"10", "1000", "60000"}) {
      const double store = reporter.Time("BM_WriteFile/" + n), byHand = reporter.Time("BM_AtomicByHand/" + n);
      if (store >= 0 && byHand > 0) worst = std::max(worst, store / byHand);
      reporter.PrintRatio("save_file_vs_atomic_by_hand_" + n, "BM_WriteFile/" + n, "BM_AtomicByHand/" + n);
      reporter.PrintRatio("write_file_" + n, "BM_WriteFile/" + n, "BM_PlainWrite/" + n);
      reporter.PrintRatio("write_file_vs_fsync_" + n, "BM_WriteFile/" + n, "BM_PlainWriteFsync/" + n);
    }
    if (worst >= 0) std::printf("ratio save_file_vs_atomic_by_hand %.3f\n", worst);
    std::filesystem::remove_all(Folder());
  });
}
