// The text loading rules on arbitrary bytes: decoding by the mark, then the
// split into lines. Decoding gives well-formed UTF-8, or refuses bytes behind
// the UTF-8 mark with an Exception; lines never hold a line break or a
// U+0000, and written back one per LF-ended line they split into themselves.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/exception.h"
#include "platform/text_file.h"
#include "require.h"

namespace {

void CheckLines(std::string_view text) {
  const TextLines lines{std::string(text)};
  std::string rejoined;
  for (std::string_view line : lines) {
    Require(line.find_first_of(std::string_view("\r\n\0", 3)) == std::string::npos, "a line holds no break or NUL");
    rejoined += line;
    rejoined += '\n';
  }
  Require(rejoined.size() <= text.size() + 1, "lines hold no more than the text");
  const TextLines split_again(rejoined);
  Require(std::equal(split_again.begin(), split_again.end(), lines.begin(), lines.end()),
          "lines each ended by LF split back into themselves");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  CheckLines(bytes);
  std::string text;
  try {
    text = DecodeText(bytes);
  } catch (const Exception&) {
    Require(bytes.starts_with("\xEF\xBB\xBF"), "only text behind the UTF-8 mark is refused");
    return 0;
  }
  // Well-formed UTF-8 reads back as itself behind the UTF-8 mark.
  Require(DecodeText("\xEF\xBB\xBF" + text) == text, "decoded text is well-formed UTF-8");
  CheckLines(text);
  return 0;
}
