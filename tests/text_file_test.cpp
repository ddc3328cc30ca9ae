/*
 * Tests the text reader in three layers: DecodeText turns a file's bytes into UTF-8 according to
 * its leading mark, TextLines splits decoded text at line breaks, and LoadFromFile reads a file,
 * decodes it and splits it. The decode cases fix which inputs fall back to Windows-1252 and which
 * are refused with an Exception. The load tests make real files, links and sparse files through
 * TempDir, and run each refusal in a child process with a time limit.
 */
#include "platform/text_file.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "child_process.h"
#include "platform/exception.h"
#include "temp_dir.h"
#include "unreadable_files.h"

namespace {

using namespace std::string_literals;
using Lines = std::vector<std::string>;

// Copies every line the TextLines range yields into a vector, so a whole split can be compared
// with one EXPECT_EQ.
Lines Collect(const TextLines& lines) { return Lines(lines.begin(), lines.end()); }

// One decoding case: the raw bytes and the UTF-8 text DecodeText must return for them; the name
// labels a failure.
struct DecodeCase {
  const char* name;
  std::string bytes;
  std::string text;  // UTF-8
};

// A mark counts only when it is whole, so a cut UTF-8 mark falls back to Windows-1252 and each of
// its bytes becomes a character of its own. In UTF-16 an odd last byte is dropped, and each
// unpaired surrogate becomes one three-byte sequence while the unit after it is still decoded.
// Windows-1252 bytes with no assigned character still decode to one character each and are not
// refused.
TEST(DecodeText, DecodesByTheMarkAndDropsIt) {
  const DecodeCase cases[] = {
      {"ascii without mark", "a,b", "a,b"},
      {"utf-8 mark", "\xEF\xBB\xBF" "a\xC3\xA9", "a\xC3\xA9"},
      {"utf-8 mark only", "\xEF\xBB\xBF", ""},
      {"utf-8 range limits", "\xEF\xBB\xBF\xED\x9F\xBF\xEE\x80\x80\xF4\x8F\xBF\xBF",
       "\xED\x9F\xBF\xEE\x80\x80\xF4\x8F\xBF\xBF"},
      {"utf-16 le", "\xFF\xFE" "a\0\xE9\0"s, "a\xC3\xA9"},
      {"utf-16 be", "\xFE\xFF" "\0a\0\xE9"s, "a\xC3\xA9"},
      {"utf-16 le pair", "\xFF\xFE\x3D\xD8\x00\xDE"s, "\xF0\x9F\x98\x80"},
      {"utf-16 be pair", "\xFE\xFF\xD8\x3D\xDE\x00"s, "\xF0\x9F\x98\x80"},
      {"utf-16 mark only", "\xFF\xFE", ""},
      {"utf-16 keeps U+0000", "\xFF\xFE" "a\0\0\0"s, "a\0"s},
      {"utf-16 odd last byte dropped", "\xFF\xFE" "a\0b"s, "a"},
      {"utf-16 high surrogate at the end", "\xFF\xFE\x3D\xD8"s, "\xEF\xBF\xBD"},
      {"utf-16 high surrogate before an odd last byte", "\xFF\xFE\x3D\xD8\x00"s, "\xEF\xBF\xBD"},
      {"utf-16 high surrogate before a letter", "\xFE\xFF\xD8\x3D\x00" "a"s, "\xEF\xBF\xBD" "a"},
      {"utf-16 high surrogate before a pair", "\xFF\xFE\x3D\xD8\x3D\xD8\x00\xDE"s, "\xEF\xBF\xBD\xF0\x9F\x98\x80"},
      {"utf-16 lone low surrogate", "\xFE\xFF\xDE\x00" "\0a"s, "\xEF\xBF\xBD" "a"},
      {"windows-1252 high half", "\x80\x9F\xA0\xE9\xFF", "\xE2\x82\xAC\xC5\xB8\xC2\xA0\xC3\xA9\xC3\xBF"},
      {"windows-1252 unassigned bytes", "\x81\x8D\x8F\x90\x9D", "\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D"},
      {"cut utf-8 mark is windows-1252", "\xEF\xBB" "a", "\xC3\xAF\xC2\xBB" "a"},
      {"invalid utf-8 without mark is windows-1252", "\xC3", "\xC3\x83"},
  };
  for (const DecodeCase& c : cases) EXPECT_EQ(DecodeText(c.bytes), c.text) << c.name;
}

// With a UTF-8 mark, one ill-formed sequence anywhere makes DecodeText throw instead of decoding
// the rest. This includes one after a U+0000, so decoding does not stop at the first zero.
TEST(DecodeText, RefusesIllFormedUtf8AsAWhole) {
  const std::pair<const char*, std::string> cases[] = {
      {"lone continuation byte", "\xEF\xBB\xBF" "ab\x80"},
      {"overlong two bytes", "\xEF\xBB\xBF\xC0\xAF"},
      {"overlong three bytes", "\xEF\xBB\xBF\xE0\x80\xAF"},
      {"overlong four bytes", "\xEF\xBB\xBF\xF0\x8F\xBF\xBF"},
      {"encoded surrogate", "\xEF\xBB\xBF\xED\xA0\x80"},
      {"above U+10FFFF", "\xEF\xBB\xBF\xF4\x90\x80\x80"},
      {"lead byte F5", "\xEF\xBB\xBF\xF5\x80\x80\x80"},
      {"sequence cut at the end", "\xEF\xBB\xBF" "a\xE2\x82"},
      {"sequence cut by ascii", "\xEF\xBB\xBF\xE2\x82" "a"},
      {"invalid after U+0000", "\xEF\xBB\xBF" "a\0\xFF"s},
  };
  for (const auto& [name, bytes] : cases) EXPECT_THROW(DecodeText(bytes), Exception) << name;
}

// A CR LF pair is one break, and so is a lone CR or LF, which is why "a\r\r\nb" has an empty
// middle line. A final break adds no empty line. A U+0000 ends the text where it stands:
// "ab\0cd\nef" keeps only "ab", and "\0a" yields no lines, just as "" does.
TEST(TextLines, BreaksAtCrLfCrAndLf) {
  const std::pair<std::string, Lines> cases[] = {
      {"", {}},
      {"a", {"a"}},
      {"a\n", {"a"}},
      {"a\nb", {"a", "b"}},
      {"a\r\nb\rc\nd", {"a", "b", "c", "d"}},
      {"a\n\nb\r\n\r\n", {"a", "", "b", ""}},
      {"\r\n", {""}},
      {"a\n\rb", {"a", "", "b"}},
      {"a\r\r\nb", {"a", "", "b"}},
      {"ab\0cd\nef"s, {"ab"}},
      {"a\nb\0"s, {"a", "b"}},
      {"\0a"s, {}},
  };
  for (const auto& [text, lines] : cases) EXPECT_EQ(Collect(TextLines(text)), lines) << testing::PrintToString(text);
}

// A big-endian UTF-16 file with a CR LF break gives two lines, and the same file read through a
// symbolic link gives the same lines.
TEST(LoadFromFile, ReadsDecodesAndSplits) {
  TempDir dir;
  std::string path = dir.Write("lines.csv", "\xFE\xFF\0a\0\r\0\n\0\xE9"s);
  EXPECT_EQ(Collect(LoadFromFile(path)), (Lines{"a", "\xC3\xA9"}));
  EXPECT_EQ(Collect(LoadFromFile(dir.Link("link.csv", path))), (Lines{"a", "\xC3\xA9"})) << "through a link";
  // A size of exactly kMaxTextFileSize is still accepted, while UnreadableFiles holds one a byte
  // larger, which must be refused. The all-zero text ends at once, so it yields no lines.
  EXPECT_EQ(Collect(LoadFromFile(dir.Sparse("largest.csv", kMaxTextFileSize))), Lines{}) << "zeros up to the bound";
}

// Each load runs in a child process, so that one that blocks or never ends
// fails instead of hanging the test.
TEST(LoadFromFile, RefusesAtOnceWhatCannotBeReadWhole) {
  TempDir dir;
  // A regular file whose UTF-8 is ill-formed after its mark is added to the unreadable paths; it
  // fails only in decoding, not in opening or reading.
  NamedPaths cases = UnreadableFiles(dir);
  cases.emplace_back("ill-formed UTF-8", dir.Write("bad.csv", "\xEF\xBB\xBF" "a\n\xC3"));
  for (const auto& [name, path] : cases) {
    // A normal return gives 0, so only a refusal by Exception makes the child exit with the 1 the
    // test expects.
    const ChildOutcome load = RunInChild(
        [&path] {
          try {
            LoadFromFile(path);
          } catch (const Exception&) {
            return 1;
          }
          return 0;
        },
        std::chrono::seconds(5));
    EXPECT_FALSE(load.timed_out) << name;
    EXPECT_EQ(load.exit_code, 1) << name << " is refused with an Exception";
  }
}

}  // namespace
