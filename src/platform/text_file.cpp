#include "platform/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <utility>

#include "platform/exception.h"

namespace {

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// The length of the well-formed UTF-8 sequence at the start of `s`, 0 if
// there is none. The second byte's range excludes overlong forms, surrogates
// and code points above U+10FFFF.
std::size_t Utf8SequenceLength(std::string_view s) {
  auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  auto continuation = [&](std::size_t i, unsigned char low = 0x80, unsigned char high = 0xBF) {
    return i < s.size() && byte(i) >= low && byte(i) <= high;
  };
  unsigned char lead = byte(0);
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return continuation(1) ? 2 : 0;
  if (lead >= 0xE0 && lead <= 0xEF) {
    unsigned char low = lead == 0xE0 ? 0xA0 : 0x80;
    unsigned char high = lead == 0xED ? 0x9F : 0xBF;
    return continuation(1, low, high) && continuation(2) ? 3 : 0;
  }
  if (lead >= 0xF0 && lead <= 0xF4) {
    unsigned char low = lead == 0xF0 ? 0x90 : 0x80;
    unsigned char high = lead == 0xF4 ? 0x8F : 0xBF;
    return continuation(1, low, high) && continuation(2) && continuation(3) ? 4 : 0;
  }
  return 0;
}

std::string CheckedUtf8(std::string_view bytes) {
  for (std::string_view rest = bytes; !rest.empty();) {
    std::size_t length = Utf8SequenceLength(rest);
    if (length == 0) throw Exception("Invalid UTF-8 text");
    rest.remove_prefix(length);
  }
  return std::string(bytes);
}

// Never fails: a last odd byte is dropped, and a surrogate that is not half
// of a pair becomes U+FFFD.
std::string FromUtf16(std::string_view bytes, bool big_endian) {
  auto unit = [&](std::size_t i) -> char32_t {
    auto first = static_cast<unsigned char>(bytes[i]);
    auto second = static_cast<unsigned char>(bytes[i + 1]);
    return big_endian ? (first << 8 | second) : (second << 8 | first);
  };
  auto is_high = [](char32_t c) { return c >= 0xD800 && c <= 0xDBFF; };
  auto is_low = [](char32_t c) { return c >= 0xDC00 && c <= 0xDFFF; };
  const std::size_t end = bytes.size() - bytes.size() % 2;
  std::string out;
  out.reserve(end);
  for (std::size_t i = 0; i < end; i += 2) {
    char32_t c = unit(i);
    if (is_high(c) && i + 2 < end && is_low(unit(i + 2))) {
      c = 0x10000 + ((c - 0xD800) << 10) + (unit(i + 2) - 0xDC00);
      i += 2;
    } else if (is_high(c) || is_low(c)) {
      c = 0xFFFD;
    }
    AppendUtf8(out, c);
  }
  return out;
}

// Windows-1252 differs from Latin-1 only in 80..9F; the unassigned bytes keep
// their own value, as Windows itself decodes them.
constexpr std::array<char16_t, 32> kCp1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

std::string FromCp1252(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (unsigned char b : bytes) AppendUtf8(out, b >= 0x80 && b < 0xA0 ? kCp1252High[b - 0x80] : b);
  return out;
}

bool StartsWith(std::string_view bytes, std::string_view mark) { return bytes.substr(0, mark.size()) == mark; }

// The text up to its first line break.
std::string_view FirstLine(std::string_view text) {
  return {text.begin(), std::find_if(text.begin(), text.end(), [](char c) { return c == '\r' || c == '\n'; })};
}

// An open file descriptor, closed when it goes.
class OpenFile {
 public:
  explicit OpenFile(const std::string& file_name)
      // Non-blocking, so that opening a FIFO does not wait for a writer; the
      // descriptor is examined before anything is read.
      : fd_(open(file_name.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)) {}
  ~OpenFile() {
    if (fd_ >= 0) close(fd_);
  }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;

  int fd() const { return fd_; }

 private:
  int fd_;
};

[[noreturn]] void Unreadable(const std::string& file_name, const char* why) {
  throw Exception("Cannot read file \"" + file_name + "\": " + why);
}

// The bytes of the regular file open as `file`, refused beyond
// kMaxTextFileSize. The size is checked on the open descriptor, so the file
// checked is the file read; reading stops one byte past the bound in case the
// file grew since, or its size was not known ahead (as in /proc).
std::string ReadRegularFile(const OpenFile& file, const std::string& file_name) {
  struct stat status {};
  if (fstat(file.fd(), &status) != 0) Unreadable(file_name, "no status");
  if (!S_ISREG(status.st_mode)) Unreadable(file_name, "not a regular file");
  const auto expected = static_cast<std::size_t>(status.st_size);
  if (expected > kMaxTextFileSize) Unreadable(file_name, "too large");

  std::string bytes(expected + 1, '\0');
  std::size_t filled = 0;
  while (true) {
    if (filled == bytes.size()) {
      if (filled > kMaxTextFileSize) Unreadable(file_name, "too large");
      bytes.resize(std::min(2 * filled, kMaxTextFileSize + 1));
    }
    const ssize_t count = read(file.fd(), bytes.data() + filled, bytes.size() - filled);
    if (count == 0) break;
    if (count > 0) {
      filled += static_cast<std::size_t>(count);
    } else if (errno != EINTR) {
      Unreadable(file_name, "read error");
    }
  }
  bytes.resize(filled);
  return bytes;
}

}  // namespace

std::string DecodeText(std::string_view bytes) {
  if (StartsWith(bytes, "\xEF\xBB\xBF")) return CheckedUtf8(bytes.substr(3));
  if (StartsWith(bytes, "\xFF\xFE")) return FromUtf16(bytes.substr(2), false);
  if (StartsWith(bytes, "\xFE\xFF")) return FromUtf16(bytes.substr(2), true);
  return FromCp1252(bytes);
}

TextLines::TextLines(std::string text) : text_(std::move(text)) {
  text_.resize(std::min(text_.find('\0'), text_.size()));
}

TextLines::Iterator::Iterator(std::string_view rest) : rest_(rest), line_(FirstLine(rest)) {}

TextLines::Iterator& TextLines::Iterator::operator++() {
  rest_.remove_prefix(line_.size());
  rest_.remove_prefix(rest_.starts_with("\r\n") ? 2 : std::min<std::size_t>(rest_.size(), 1));
  line_ = FirstLine(rest_);
  return *this;
}

TextLines LoadFromFile(const std::string& file_name) {
  const OpenFile file(file_name);
  if (file.fd() < 0) throw Exception("Cannot open file \"" + file_name + "\"");
  return TextLines(DecodeText(ReadRegularFile(file, file_name)));
}
