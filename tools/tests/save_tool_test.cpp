// ropefall-save run as a user runs it: output, exit status, and the file left whole
// on every error.
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "base/file_system.h"
#include "persistence/save_file_reader.h"

namespace rf {
namespace {

// What one run of the tool leaves behind: its exit status and the whole text of both output
// streams.
struct Result {
  // The tool's own exit code, or -1 when it did not exit normally, for example when a signal ended
  // it. The child gives 127 when execv cannot start the tool.
  int status;
  std::string out;
  std::string err;
};

// Reads the whole file at once. A file that cannot be opened gives an empty string, so a missing
// capture looks like a run that printed nothing.
std::string ReadText(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class SaveToolTest : public testing::Test {
 protected:
  // Each test gets its own folder with a random number in its name, so that tests running at the
  // same time do not meet in one save file. TearDown removes it with everything in it.
  std::filesystem::path folder;
  std::string file;

  void SetUp() override {
    folder = std::filesystem::temp_directory_path() / ("ropefall-save-test-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(folder);
    file = (folder / "slot.sav").string();
  }
  void TearDown() override { std::filesystem::remove_all(folder); }

  // Starts the tool in a child process and waits for it to end. The output goes to files rather
  // than pipes, so a long text cannot fill a pipe and block the child while the parent is still
  // waiting.
  Result Run(std::vector<std::string> args) {
    const std::string outPath = (folder / "stdout").string(), errPath = (folder / "stderr").string();
    // The tool's path goes in front because it serves twice: as the program execv starts and as
    // argv[0].
    args.insert(args.begin(), ROPEFALL_SAVE_TOOL);
    const pid_t child = fork();
    if (child == 0) {
      // O_TRUNC drops what an earlier run in the same test printed, so each Result holds the text
      // of its own run.
      dup2(open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644), 1);
      dup2(open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644), 2);
      // The pointers refer to the characters inside args, which must stay unchanged until execv
      // takes over. The null pointer marks the end of the list.
      std::vector<char*> argv;
      for (auto& a : args) argv.push_back(a.data());
      argv.push_back(nullptr);
      execv(argv[0], argv.data());
      // Reached only when execv fails. _exit skips the exit handlers and buffered output that the
      // child copied from the test process, which would otherwise run or be written twice.
      _exit(127);
    }
    int status = 0;
    // The capture files are complete only once the child has ended, so the wait has to come before
    // the reads below.
    waitpid(child, &status, 0);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadText(outPath), ReadText(errPath)};
  }

  // A read that yields no value becomes an empty vector, which lets the tests compare contents
  // with plain equality.
  std::vector<uint8_t> Bytes() { return FileSystem::ReadAll(file).value_or(std::vector<uint8_t>{}); }
};

// The entries are set with their types out of order, and dump must still group them by type.
// Within a type the order of setting stays: int 7 comes before int 3 although its id is larger.
TEST_F(SaveToolTest, SetCreatesTheFileAndDumpListsEveryTypeInStorageOrder) {
  // Most of the integers sit at the edge of their type, such as 4294967295 for uint, and ids 0 and
  // 65535 are the ends of the id range.
  const std::vector<std::vector<std::string>> sets = {
      {"vector3", "4", "1.5,-2,0.25"},
      {"string", "2", "a \"quoted\"\nline"},
      {"int", "7", "-1"},
      {"int", "3", "2147483647"},
      {"uint", "1", "4294967295"},
      {"long", "0", "-9223372036854775808"},
      {"ulong", "65535", "18446744073709551615"},
      {"float", "5", "0.1"},
      {"double", "6", "1e300"},
  };
  for (const auto& s : sets) {
    const Result r = Run({"set", file, s[0], s[1], s[2]});
    ASSERT_EQ(r.status, 0) << r.err;
  }
  const Result dump = Run({"dump", file});
  EXPECT_EQ(dump.status, 0) << dump.err;
  // The text need not match what was typed: 1e300 comes back as 1e+300, and the quotes and line
  // break in the string are escaped so that the entry stays on one line.
  EXPECT_EQ(dump.out,
            "int 7 -1\n"
            "int 3 2147483647\n"
            "uint 1 4294967295\n"
            "long 0 -9223372036854775808\n"
            "ulong 65535 18446744073709551615\n"
            "float 5 0.1\n"
            "double 6 1e+300\n"
            "string 2 \"a \\\"quoted\\\"\\nline\"\n"
            "vector3 4 1.5,-2,0.25\n");
}

TEST_F(SaveToolTest, ChangesGoThroughTheStoreAndKeepEntryOrder) {
  ASSERT_EQ(Run({"set", file, "int", "7", "-1"}).status, 0);
  ASSERT_EQ(Run({"set", file, "string", "2", "abc"}).status, 0);
  // The worked example of the format, byte for byte.
  std::vector<uint8_t> expected = {0x01, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x07, 0x00, 0,   0,   0,    0,    0, 0,
                                   0,    0,    0,    0,    0x01, 0x00, 0x03, 'a',  'b', 'c', 0x02, 0x00, 0, 0};
  // The rest up to 256 bytes must be zero, so the comparison checks the file's size and padding as
  // well as the listed bytes.
  expected.resize(256, 0);
  EXPECT_EQ(Bytes(), expected);

  ASSERT_EQ(Run({"set", file, "int", "9", "1"}).status, 0);
  // Setting an id that exists replaces the value in place: int 7 is still listed ahead of the
  // later int 9 in the dump below.
  const Result overwrite = Run({"set", file, "int", "7", "5"});
  EXPECT_EQ(overwrite.out, "int 7 5\n");
  const Result removed = Run({"delete", file, "string", "2"});
  EXPECT_EQ(removed.status, 0) << removed.err;
  EXPECT_EQ(removed.out, "deleted string 2\n");
  EXPECT_EQ(Run({"dump", file}).out, "int 7 5\nint 9 1\n");
}

// Writes that a kill cut short leave their new files beside the save file; the next
// change clears those of ended processes, and only the ones of the file it writes.
TEST_F(SaveToolTest, AChangeRemovesTheNewFilesOfEndedWritersOfItsFile) {
  const pid_t ended = fork();
  if (ended == 0) _exit(0);
  ASSERT_GT(ended, 0);
  // Until it is waited for, an ended child still holds its process id and would look alive to a
  // check by id. After this call the id belongs to no process.
  waitpid(ended, nullptr, 0);
  const std::string dead = std::to_string(ended);
  const std::vector<std::string> stale = {".slot.sav.tmp-" + dead + "-0", ".slot.sav.tmp-" + dead + "-41"};
  // Near misses that must survive: a leftover of another save file, one whose process id, 1, is
  // that of a running process, and a name without the leading dot.
  const std::vector<std::string> kept = {".other.sav.tmp-" + dead + "-0", ".slot.sav.tmp-1-0",
                                         "slot.sav.tmp-" + dead + "-0"};
  for (const auto& name : stale) std::ofstream(folder / name) << std::string(1 << 16, 'x');
  for (const auto& name : kept) std::ofstream(folder / name) << "x";
  // set runs first so that delete finds an int 7 to remove. The leftovers are written anew in each
  // pass because the pass before has cleared them.
  for (const char* command : {"set", "delete"}) {
    SCOPED_TRACE(command);
    for (const auto& name : stale) std::ofstream(folder / name) << "x";
    const Result r =
        std::string(command) == "set" ? Run({"set", file, "int", "7", "1"}) : Run({"delete", file, "int", "7"});
    ASSERT_EQ(r.status, 0) << r.err;
    for (const auto& name : stale) EXPECT_FALSE(std::filesystem::exists(folder / name)) << name;
    for (const auto& name : kept) EXPECT_TRUE(std::filesystem::exists(folder / name)) << name;
  }
}

TEST_F(SaveToolTest, BadCommandLinesAreUsageErrorsAndLeaveTheFileWhole) {
  ASSERT_EQ(Run({"set", file, "int", "7", "-1"}).status, 0);
  const auto before = Bytes();
  struct Case {
    std::vector<std::string> args;
    const char* fragment;
  };
  // Each case pairs a command line with a piece of the expected message. The numbers lie just past
  // a limit or well outside it: 2147483648 is one more than an int holds, and 70000 is above the
  // largest id, 65535. The byte 0xFF never occurs in valid UTF-8.
  const Case cases[] = {
      {{}, "subcommand"},
      {{"set", file, "int", "7"}, "VALUE"},
      {{"set", file, "integer", "7", "1"}, "unknown TYPE 'integer'"},
      {{"set", file, "int", "70000", "1"}, "ID must be a whole number from 0 to 65535, not '70000'"},
      {{"set", file, "int", "x", "1"}, "not 'x'"},
      {{"set", file, "int", "7", "12x"}, "VALUE for int must be a whole number"},
      {{"set", file, "int", "7", "2147483648"}, "VALUE for int"},
      {{"set", file, "uint", "7", "-1"}, "VALUE for uint"},
      {{"set", file, "vector3", "7", "1,2"}, "three numbers as x,y,z"},
      {{"set", file, "string", "7", "bad \xFF text"}, "not valid UTF-8"},
      {{"delete", file, "long"}, "ID"},
  };
  for (const auto& c : cases) {
    const Result r = Run(c.args);
    // Status 2 is for a wrong command line; the next test expects 1 when the command is well
    // formed but the file stands in the way.
    EXPECT_EQ(r.status, 2) << testing::PrintToString(c.args) << r.err;
    EXPECT_NE(r.err.find(c.fragment), std::string::npos) << testing::PrintToString(c.args) << "\n" << r.err;
    EXPECT_EQ(Bytes(), before) << testing::PrintToString(c.args);
  }
}

TEST_F(SaveToolTest, FailuresOfTheFileExitWithOneAndChangeNothing) {
  EXPECT_EQ(Run({"dump", file}).status, 1);
  const Result absentFile = Run({"delete", file, "int", "1"});
  EXPECT_EQ(absentFile.status, 1);
  EXPECT_NE(absentFile.err.find("no save file"), std::string::npos) << absentFile.err;
  // A delete that fails must not leave a new, empty save file behind.
  EXPECT_FALSE(FileSystem::Exists(file));

  ASSERT_EQ(Run({"set", file, "int", "7", "-1"}).status, 0);
  const auto before = Bytes();
  const Result absentEntry = Run({"delete", file, "int", "8"});
  EXPECT_EQ(absentEntry.status, 1);
  EXPECT_NE(absentEntry.err.find("holds no int with id 8"), std::string::npos) << absentEntry.err;
  EXPECT_EQ(Bytes(), before);

  // set creates a missing file but not a missing folder, and the message has to carry the path
  // that failed.
  const Result noFolder = Run({"set", (folder / "none" / "x.sav").string(), "int", "1", "1"});
  EXPECT_EQ(noFolder.status, 1);
  EXPECT_NE(noFolder.err.find("none/x.sav"), std::string::npos) << noFolder.err;
}

TEST_F(SaveToolTest, DamagedFileIsReportedWithItsPlaceAndKept) {
  const std::vector<uint8_t> damaged = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0x80};
  // The bytes are written directly, without the tool, since a set would only produce a well-formed
  // file.
  FileSystem::WriteAtomic(file, damaged);
  const Result dump = Run({"dump", file});
  EXPECT_EQ(dump.status, 1);
  EXPECT_NE(dump.err.find("is cut off at byte 16 in section 8 (Vector3 values)"), std::string::npos) << dump.err;
  EXPECT_NE(dump.err.find(file), std::string::npos) << dump.err;
  // A change has to read the old entries first, so set fails on this file too and leaves every
  // byte as it was.
  EXPECT_EQ(Run({"set", file, "int", "1", "1"}).status, 1);
  EXPECT_EQ(Bytes(), damaged);
}

}  // namespace
}  // namespace rf
