// The field splitting rules on arbitrary text. Whatever fields a text splits
// into, writing each of them quoted (inner quotes doubled) and joining them
// with commas must split back into the same fields; a split stopped after n
// fields gives the first n of them.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/delimited_text.h"
#include "require.h"

namespace {

std::string Quoted(const std::string& field) {
  std::string out = "\"";
  for (char c : field) out += c == '"' ? std::string("\"\"") : std::string(1, c);
  return out + '"';
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::vector<std::string> fields = DelimitedText(text, ',', '"');
  std::string line;
  for (std::size_t i = 0; i < fields.size(); ++i) line += (i > 0 ? "," : "") + Quoted(fields[i]);
  Require(DelimitedText(line, ',', '"') == fields, "quoted fields split back into themselves");
  const std::size_t max_fields = size % 9;
  const std::vector<std::string> first(fields.begin(), fields.begin() + std::min(max_fields, fields.size()));
  Require(DelimitedText(text, ',', '"', max_fields) == first, "a stopped split gives the first fields");
  return 0;
}
