/*
 * Reads a table file into numbered rows, checking its header and the field count of each record,
 * and converts single fields to numbers. Read loads the whole file, drops a UTF-8 byte-order mark,
 * splits it into lines, matches the first line against the expected names joined with commas, and
 * then splits each non-blank later line into fields. Integer and Double are called on the returned
 * rows. They and Read report problems through Fail, which throws.
 */
#include "csv_file.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace {

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    // Dropping a trailing carriage return lets files with CRLF line ends split the same way as LF
    // files.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
    // After a final newline, start passes the end of the text, so "a\nb\n" yields ["a","b"] with
    // no empty last line.
    start = end + 1;
  }
  return lines;
}

// RFC 4180 fields of one line; false on an unterminated quote.
bool SplitFields(const std::string& line, std::vector<std::string>& fields) {
  // Seeding one empty field makes each comma add a field, so "a,,b" yields three fields.
  fields.assign(1, "");
  bool quoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    char c = line[i];
    if (quoted) {
      if (c != '"') {
        fields.back() += c;
      } else if (i + 1 < line.size() && line[i + 1] == '"') {
        fields.back() += '"';
        ++i;
      } else {
        quoted = false;
      }
    } else if (c == '"' && fields.back().empty()) {
      quoted = true;
    } else if (c == ',') {
      fields.emplace_back();
    } else {
      fields.back() += c;
    }
  }
  return !quoted;
}

std::string JoinFields(const std::vector<std::string>& fields) {
  std::string joined;
  for (const std::string& field : fields) joined += (joined.empty() ? "" : ",") + field;
  return joined;
}

}  // namespace

CsvFile CsvFile::Read(const std::string& path, const std::vector<std::string>& fields) {
  CsvFile file{path, {}};
  std::ifstream in(path, std::ios::binary);
  if (!in) file.Fail(0, "cannot open");
  std::ostringstream content;
  content << in.rdbuf();
  std::string text = content.str();
  if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
  std::vector<std::string> lines = SplitLines(text);

  std::string header = JoinFields(fields);
  bool header_ok = !lines.empty() && lines[0].rfind(header, 0) == 0 &&
                   (lines[0].size() == header.size() || lines[0].compare(header.size(), 2, " #") == 0);
  if (!header_ok) file.Fail(1, "header must name the fields " + header);

  for (std::size_t i = 1; i < lines.size(); ++i) {
    if (lines[i].empty()) continue;
    CsvRow row{static_cast<int>(i) + 1, {}};
    if (!SplitFields(lines[i], row.fields)) file.Fail(row.line, "unterminated quote");
    if (row.fields.size() != fields.size()) {
      file.Fail(row.line, std::to_string(row.fields.size()) + " fields, expected " + std::to_string(fields.size()));
    }
    file.rows.push_back(std::move(row));
  }
  return file;
}

void CsvFile::Fail(int line, const std::string& message) const {
  throw std::runtime_error(path + ":" + std::to_string(line) + ": " + message);
}

int CsvFile::Integer(const CsvRow& row, int index) const {
  const std::string& text = row.fields[index];
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Trailing text such as "12a" fails the end check, and values outside int range fail the error
  // check.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
    Fail(row.line, "field " + std::to_string(index + 1) + " \"" + text + "\" is no integer");
  }
  return value;
}

double CsvFile::Double(const CsvRow& row, int index) const {
  const std::string& text = row.fields[index];
  char* end = nullptr;
  double value = text.empty() ? 0.0 : std::strtod(text.c_str(), &end);
  // The end check rejects trailing text, and isfinite rejects inf, nan and values that overflow.
  if (text.empty() || end != text.c_str() + text.size() || !std::isfinite(value)) {
    Fail(row.line, "field " + std::to_string(index + 1) + " \"" + text + "\" is no number");
  }
  return value;
}
