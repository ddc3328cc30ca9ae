#include "tables/dynamic_trees.h"

#include <array>
#include <stdexcept>
#include <string_view>

#include "platform/str_to_int.h"

TDynamische DynamischeTabel::Row(int index) const {
  if (index < 0 || index >= row_count_) throw std::out_of_range("tree row out of range");
  std::string_view line(text_ + line_starts_[index], line_starts_[index + 1] - line_starts_[index] - 1);
  std::array<std::string_view, 7> fields;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    std::size_t comma = i + 1 < fields.size() ? line.find(',') : line.size();
    fields[i] = line.substr(0, comma);
    line.remove_prefix(comma == line.size() ? comma : comma + 1);
  }
  return TDynamische{std::string(fields[0]), std::string(fields[1]), std::string(fields[2]),
                     std::string(fields[3]), std::string(fields[4]), std::string(fields[5]),
                     StrToIntDef(fields[6], -1)};
}
