/*
 * Splits one line into fields by moving a Reader cursor over it: DelimitedText skips blanks, reads
 * one quoted or unquoted field, skips blanks again and consumes at most one delimiter, repeating
 * until the text or max_fields runs out.
 */
#include "platform/delimited_text.h"

namespace {

bool IsBlank(char c) { return c >= 0x01 && c <= 0x20; }

class Reader {
 public:
  // Cutting at the first U+0000 hides the rest from every read; with none, find gives npos and
  // substr keeps the whole text.
  explicit Reader(std::string_view text) : text_(text.substr(0, text.find('\0'))) {}

  bool AtEnd() const { return pos_ >= text_.size(); }
  char Peek() const { return text_[pos_]; }
  bool AtLast() const { return pos_ + 1 == text_.size(); }
  void Skip() { ++pos_; }
  void SkipBlanks() {
    while (!AtEnd() && IsBlank(Peek())) ++pos_;
  }

  // From just after an opening quote to just after its closing one.
  std::string Quoted(char quote_char) {
    std::string value;
    while (!AtEnd()) {
      char c = text_[pos_++];
      if (c != quote_char) {
        value += c;
      } else if (!AtEnd() && Peek() == quote_char) {
        value += c;
        ++pos_;
      } else {
        break;
      }
    }
    return value;
  }

  std::string Unquoted(char delimiter) {
    std::size_t start = pos_;
    while (!AtEnd() && !IsBlank(Peek()) && Peek() != delimiter) ++pos_;
    return std::string(text_.substr(start, pos_ - start));
  }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
};

}  // namespace

std::vector<std::string> DelimitedText(std::string_view text, char delimiter, char quote_char, std::size_t max_fields) {
  std::vector<std::string> fields;
  Reader reader(text);
  reader.SkipBlanks();
  while (!reader.AtEnd() && fields.size() < max_fields) {
    if (reader.Peek() == quote_char) {
      reader.Skip();
      fields.push_back(reader.Quoted(quote_char));
    } else {
      fields.push_back(reader.Unquoted(delimiter));
    }
    reader.SkipBlanks();
    if (!reader.AtEnd() && reader.Peek() == delimiter) {
      // Only a delimiter that is the last character yields a trailing empty field: in "a," the
      // comma is last, while in "a, " a blank follows it and the loop ends after skipping that
      // blank.
      if (reader.AtLast() && fields.size() < max_fields) fields.emplace_back();
      reader.Skip();
      reader.SkipBlanks();
    }
  }
  return fields;
}
