/*
 * Tests line-by-line messages over a stream socket, using two connected ends within one process. A
 * stream keeps no message boundaries, so the reader must join pieces into lines and hold back what
 * follows a newline for the next call. Closing one end shows how reads and writes finish.
 */
#include "app/verify/line_socket.h"

#include <memory>
#include <string>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace rf::test {
namespace {

struct Pair {
  std::unique_ptr<LineSocket> a, b;
  // The LineSocket in a owns this descriptor and closes it, so a test may write to it while a
  // lives but must not close it.
  int rawA = -1;  // a's descriptor, for writes in pieces
};

Pair Connected() {
  int ends[2];
  EXPECT_EQ(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends), 0);
  return {std::make_unique<LineSocket>(ends[0]), std::make_unique<LineSocket>(ends[1]), ends[0]};
}

TEST(LineSocketTest, LinesArriveWholeWhateverPiecesTheyWereSentIn) {
  Pair pair = Connected();
  ASSERT_TRUE(pair.a->WriteLine("first"));
  ASSERT_TRUE(pair.a->WriteLine(""));
  const std::string longLine(20000, 'x');  // several reads' worth
  ASSERT_TRUE(pair.a->WriteLine(longLine));
  std::string line;
  ASSERT_TRUE(pair.b->ReadLine(line));
  EXPECT_EQ(line, "first");
  ASSERT_TRUE(pair.b->ReadLine(line));
  EXPECT_EQ(line, "");
  ASSERT_TRUE(pair.b->ReadLine(line));
  EXPECT_EQ(line, longLine);
  // Pieces that end inside a line, and two lines in one piece.
  ASSERT_EQ(write(pair.rawA, "ha", 2), 2);
  // Completes "half" and begins "whole", so the reader has to keep "wh" until the next piece
  // comes.
  ASSERT_EQ(write(pair.rawA, "lf\nwh", 5), 5);
  ASSERT_EQ(write(pair.rawA, "ole\nnext\n", 9), 9);
  for (const char* want : {"half", "whole", "next"}) {
    ASSERT_TRUE(pair.b->ReadLine(line));
    EXPECT_EQ(line, want);
  }
  ASSERT_TRUE(pair.b->WriteLine("back"));
  ASSERT_TRUE(pair.a->ReadLine(line));
  EXPECT_EQ(line, "back");
}

TEST(LineSocketTest, APeerThatIsGoneEndsReadsAndFailsWritesWithoutASignal) {
  Pair pair = Connected();
  ASSERT_TRUE(pair.a->WriteLine("last"));
  // Closes this end; the line already sent must still be read before the end is reported.
  pair.a.reset();
  std::string line;
  ASSERT_TRUE(pair.b->ReadLine(line));
  EXPECT_EQ(line, "last");
  EXPECT_FALSE(pair.b->ReadLine(line));
  // Without MSG_NOSIGNAL this write would end the test program with SIGPIPE.
  EXPECT_FALSE(pair.b->WriteLine("anyone?") && pair.b->WriteLine("anyone?"));
}

TEST(LineSocketTest, AnUnfinishedLineAtTheEndIsNoLine) {
  int raw[2];
  // The writing end stays a plain descriptor, because WriteLine would finish the line.
  ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, raw), 0);
  LineSocket reader(raw[0]);
  ASSERT_EQ(write(raw[1], "half", 4), 4);
  close(raw[1]);
  std::string line;
  EXPECT_FALSE(reader.ReadLine(line));
}

}  // namespace
}  // namespace rf::test
