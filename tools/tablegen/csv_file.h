#pragma once

// A table file of data/: UTF-8 (an optional byte-order mark is skipped), one
// header line naming the fields in order, optionally followed by " # note",
// then one record per non-blank line with fields quoted as in RFC 4180.

#include <string>
#include <vector>

struct CsvRow {
  int line = 0;  // 1-based line number in the file
  std::vector<std::string> fields;
};

struct CsvFile {
  std::string path;
  std::vector<CsvRow> rows;

  /// Reads `path`; throws std::runtime_error naming file and line when the file
  /// cannot be read, the header does not name `fields`, or a record has
  /// another number of fields or an unterminated quote.
  static CsvFile Read(const std::string& path, const std::vector<std::string>& fields);

  /// Throws std::runtime_error "path:line: message".
  [[noreturn]] void Fail(int line, const std::string& message) const;
  /// Field `index` of `row` as a 32-bit integer; fails when it is none.
  int Integer(const CsvRow& row, int index) const;
  /// Field `index` of `row` as a finite double; fails when it is none.
  double Double(const CsvRow& row, int index) const;
};
