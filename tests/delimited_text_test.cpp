/*
 * Checks DelimitedText on comma-separated text with double quotes: where fields break, what quoted
 * fields keep, and how the number of fields is capped.
 */
#include "platform/delimited_text.h"

#include <gtest/gtest.h>

namespace {

using namespace std::string_literals;
using Fields = std::vector<std::string>;

TEST(DelimitedText, SplitsAtCommasAndBlanksOutsideQuotes) {
  // Outside quotes, bytes up to \x1F act as blanks. They split fields, so "HV 06,0" gives three,
  // but they add no field beside a comma or at either end. No empty field follows a trailing comma
  // that has blanks after it. \x7F and higher stay in the field, and a NUL ends the text.
  const std::pair<std::string, Fields> cases[] = {
      {"", {}},
      {" \t\x01", {}},
      {"a,b,c", {"a", "b", "c"}},
      {" a , b ", {"a", "b"}},
      {"a,,b", {"a", "", "b"}},
      {",a", {"", "a"}},
      {"a,", {"a", ""}},
      {"a ,", {"a", ""}},
      {",", {"", ""}},
      {"a, ", {"a"}},
      {"a,b,\t ", {"a", "b"}},
      {"20210101,,3.1,,,,", {"20210101", "", "3.1", "", "", "", ""}},
      {"HV 06,0", {"HV", "06", "0"}},
      {"a\x1F" "b", {"a", "b"}},
      {"a\x7F" "b", {"a\x7F" "b"}},
      {"\xC3\xA9,\xC2\xA0", {"\xC3\xA9", "\xC2\xA0"}},
      {"a\0,b"s, {"a"}},
  };
  for (const auto& [text, fields] : cases) {
    EXPECT_EQ(DelimitedText(text, ',', '"'), fields) << testing::PrintToString(text);
  }
}

TEST(DelimitedText, QuotedFieldsKeepCommasBlanksAndDoubledQuotes) {
  // A doubled quote gives one quote, and text right after a closing quote starts a new field. An
  // unclosed quote runs to the end, and a quote inside an unquoted field stays as text.
  const std::pair<std::string, Fields> cases[] = {
      {R"("1,1",x)", {"1,1", "x"}},
      {R"(" a b ")", {" a b "}},
      {R"("HV""06""")", {R"(HV"06")"}},
      {R"("")", {""}},
      {R"("",)", {"", ""}},
      {R"("a" , b)", {"a", "b"}},
      {R"("a"b,c)", {"a", "b", "c"}},
      {R"("a""b)", {R"(a"b)"}},
      {R"(a,")", {"a", ""}},
      {R"(a"b",c)", {R"(a"b")", "c"}},
  };
  for (const auto& [text, fields] : cases) EXPECT_EQ(DelimitedText(text, ',', '"'), fields) << text;
}

TEST(DelimitedText, StopsAfterTheLargestNumberOfFieldsAsked) {
  struct Case {
    std::string text;
    std::size_t max_fields;
    Fields fields;
  };
  // Empty fields count against the cap too, and a cap of 0 gives no field.
  const Case cases[] = {
      {"a,b,c", 2, {"a", "b"}},
      {"a,b,c", 3, {"a", "b", "c"}},
      {"a,b", 0, {}},
      {"a,", 1, {"a"}},
      {"a,", 2, {"a", ""}},
      {R"("1,1",x,y)", 1, {"1,1"}},
      {"20210101,,3.1,,,,1,", 8, {"20210101", "", "3.1", "", "", "", "1", ""}},
      {std::string(1 << 20, ','), 8, Fields(8)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DelimitedText(c.text, ',', '"', c.max_fields), c.fields) << c.text.substr(0, 20) << " " << c.max_fields;
  }
}

}  // namespace
