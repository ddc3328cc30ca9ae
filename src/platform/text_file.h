#pragma once

// Reading a text file into lines, as the CSV tree fallback needs it. Text is
// handed out as UTF-8 whatever the file's encoding was.

#include <string>
#include <string_view>
#include <vector>

/// The lines of the file `file_name` (relative to the working directory):
/// DecodeText of its bytes, then SplitLines. Throws Exception when the file
/// cannot be opened or read (an empty name and a directory included) or when
/// DecodeText fails.
std::vector<std::string> LoadFromFile(const std::string& file_name);

/// The text of a file's bytes as UTF-8, by its first bytes:
/// - EF BB BF: UTF-8, which must be well formed throughout (no overlong forms,
///   surrogates, code points above U+10FFFF or cut sequences);
/// - FF FE / FE FF: UTF-16 little / big endian, which must be well formed too
///   (an even byte count, every surrogate paired);
/// - anything else: Windows-1252, which never fails; its five unassigned
///   bytes 81, 8D, 8F, 90 and 9D become U+0081, U+008D, U+008F, U+0090, U+009D.
/// The mark is not part of the text. Throws Exception on ill-formed text: a
/// damaged file is refused as a whole rather than read in part.
std::string DecodeText(std::string_view bytes);

/// The lines of `text`, split at CR LF, at a lone CR and at a lone LF, the
/// breaks belonging to no line. A U+0000 ends the text. Text after the last
/// break is a line only when it is not empty, so an empty text has no lines.
std::vector<std::string> SplitLines(std::string_view text);
