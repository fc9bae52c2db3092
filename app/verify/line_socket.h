#pragma once
// One end of a stream socket that carries text a line at a time, owned: closed when it
// goes. Writes never raise SIGPIPE, so a peer that died is a failed write, not the end of
// this program.
#include <string>

namespace rf {

class LineSocket {
 public:
  explicit LineSocket(int fd) : _fd(fd) {}
  ~LineSocket();
  LineSocket(const LineSocket&) = delete;
  LineSocket& operator=(const LineSocket&) = delete;

  // The next line without its newline; false at the end of the stream or on an error.
  bool ReadLine(std::string& line);
  // The line and a newline; false when the peer is gone.
  bool WriteLine(const std::string& line);

 private:
  static constexpr size_t kChunk = 4096;
  int _fd;
  std::string _buffer;  // read past the last line returned
};

}  // namespace rf
