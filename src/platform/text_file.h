#pragma once

// Reading a text file into lines, as the CSV tree fallback needs it. Text is
// handed out as UTF-8 whatever the file's encoding was.

#include <cstddef>
#include <iterator>
#include <string>
#include <string_view>

/// The largest file LoadFromFile reads, in bytes: 64 MiB, ten times the
/// largest tree file (about 6 MB). A file beyond it is refused before it is
/// read, so that a wrong file cannot take the program's memory.
constexpr std::size_t kMaxTextFileSize = std::size_t{64} << 20;

/// The lines of a UTF-8 text, split at CR LF, at a lone CR and at a lone LF,
/// the breaks belonging to no line. A U+0000 ends the text. Text after the
/// last break is a line only when it is not empty, so an empty text has no
/// lines. Each line is found as the range is walked, as a view into the text
/// held here: a text of millions of empty lines costs no more than its bytes.
class TextLines {
 public:
  class Iterator {
   public:
    using value_type = std::string_view;
    using reference = std::string_view;
    using pointer = void;
    using difference_type = std::ptrdiff_t;
    // Multi-pass, but lines are handed out as values, not references.
    using iterator_concept = std::forward_iterator_tag;
    using iterator_category = std::input_iterator_tag;

    Iterator() = default;
    /// Valid while the TextLines it came from lives and is not moved.
    std::string_view operator*() const { return line_; }
    Iterator& operator++();
    Iterator operator++(int) {
      Iterator before = *this;
      ++*this;
      return before;
    }
    bool operator==(const Iterator& other) const { return rest_.size() == other.rest_.size(); }

   private:
    friend class TextLines;
    explicit Iterator(std::string_view rest);

    std::string_view rest_;  // the text from the start of this line on; empty at the end
    std::string_view line_;
  };

  explicit TextLines(std::string text);

  Iterator begin() const { return Iterator(text_); }
  Iterator end() const { return Iterator(); }

 private:
  std::string text_;
};

/// The lines of the file `file_name` (relative to the working directory):
/// DecodeText of its bytes, then TextLines. Throws Exception when the file
/// cannot be opened or read (an empty name included), when it is no regular
/// file (a directory, a FIFO, a device, also through a symbolic link), when
/// it is larger than kMaxTextFileSize, or when DecodeText fails. Never waits
/// for a writer: a FIFO is refused at once.
TextLines LoadFromFile(const std::string& file_name);

/// The text of a file's bytes as UTF-8, by its first bytes:
/// - EF BB BF: UTF-8, which must be well formed throughout (no overlong forms,
///   surrogates, code points above U+10FFFF or cut sequences);
/// - FF FE / FE FF: UTF-16 little / big endian, which never fails: a last odd
///   byte is dropped, and a surrogate that is not half of a pair becomes U+FFFD;
/// - anything else: Windows-1252, which never fails; its five unassigned
///   bytes 81, 8D, 8F, 90 and 9D become U+0081, U+008D, U+008F, U+0090, U+009D.
/// The mark is not part of the text. Throws Exception only on ill-formed
/// UTF-8 behind its mark: such a file is refused as a whole rather than read
/// in part.
std::string DecodeText(std::string_view bytes);
