/*
 * Frames a byte stream into lines. Reads gather in a buffer that outlives the call, since one read
 * may bring part of a line or several.
 */
#include "app/verify/line_socket.h"

#include <cerrno>
#include <sys/socket.h>
#include <unistd.h>

namespace rf {

LineSocket::~LineSocket() {
  if (_fd >= 0) close(_fd);
}

bool LineSocket::ReadLine(std::string& line) {
  for (;;) {
    // Buffered lines go out before reading again: after "a\nb" arrives, "a" is returned and "b"
    // waits for its newline.
    if (const size_t end = _buffer.find('\n'); end != std::string::npos) {
      line = _buffer.substr(0, end);
      _buffer.erase(0, end + 1);
      return true;
    }
    char chunk[kChunk];
    const ssize_t n = read(_fd, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    _buffer.append(chunk, static_cast<size_t>(n));
  }
}

bool LineSocket::WriteLine(const std::string& line) {
  const std::string text = line + "\n";
  for (size_t sent = 0; sent < text.size();) {
    const ssize_t n = send(_fd, text.data() + sent, text.size() - sent, MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    // A send may take only part of the text, so the loop goes on from there.
    sent += static_cast<size_t>(n);
  }
  return true;
}

}  // namespace rf
