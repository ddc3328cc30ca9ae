#include "tables/dynamic_trees.h"

#include <array>
#include <stdexcept>
#include <string_view>

#include "platform/str_to_int.h"

TDynamische TreeTable::Row(int index) const {
  if (index < 0 || index >= row_count_) throw std::out_of_range("tree row out of range");
  // Fields are a few characters long: a plain scan beats a memchr call each.
  const char* p = text_ + line_starts_[index];
  std::array<std::string_view, 7> fields;
  for (std::string_view& field : fields) {
    const char* start = p;
    while (*p != ',' && *p != '\n') ++p;
    field = std::string_view(start, static_cast<std::size_t>(p - start));
    if (*p == ',') ++p;  // never past the line's end
  }
  return TDynamische{std::string(fields[0]), std::string(fields[1]), std::string(fields[2]),
                     std::string(fields[3]), std::string(fields[4]), std::string(fields[5]),
                     StrToIntDef(fields[6], -1)};
}
