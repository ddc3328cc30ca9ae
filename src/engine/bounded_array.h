#pragma once

#include <array>
#include <stdexcept>

/// A fixed array indexed First..Last, like the per-item (1..19) and per-type
/// (1..21) arrays of the engine. An index outside the range throws
/// std::out_of_range instead of touching memory that is not the array's.
template <typename T, int First, int Last>
class BoundedArray {
 public:
  static constexpr int kFirst = First;
  static constexpr int kLast = Last;

  T& operator[](int index) { return values_.at(Offset(index)); }
  const T& operator[](int index) const { return values_.at(Offset(index)); }
  void Fill(const T& value) { values_.fill(value); }
  bool operator==(const BoundedArray&) const = default;

 private:
  static std::size_t Offset(int index) {
    if (index < First || index > Last) throw std::out_of_range("index outside the array's range");
    return static_cast<std::size_t>(index - First);
  }
  std::array<T, Last - First + 1> values_{};
};
