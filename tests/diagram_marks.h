#pragma once

// Reading the answer marks back from a result diagram painted on a recording
// canvas: each "X" and the box of the grid it stands in.

#include <utility>
#include <vector>

#include "recording_canvas.h"

/// Every "X" of the grid, in painting order, as the box that contains its
/// centre: (item 1..19, severity column 0..4), or (0, -1) outside every box.
/// The grid's 95 boxes are the first rectangles painted, severity by severity.
inline std::vector<std::pair<int, int>> Marks(const RecordingCanvas& canvas) {
  const std::vector<DrawCall> boxes = canvas.Calls(DrawCall::kRectangle);
  std::vector<std::pair<int, int>> marks;
  for (const DrawCall& text : canvas.Calls(DrawCall::kTextOut)) {
    if (text.text != "X") continue;
    const int cx = text.x1 + text.font.Size * 3 / 8, cy = text.y1 + text.font.Size * 3 / 4;
    std::pair<int, int> mark{0, -1};
    for (int b = 0; b < 95 && b < static_cast<int>(boxes.size()); ++b) {
      const DrawCall& box = boxes[b];
      if (box.x1 <= cx && cx < box.x2 && box.y1 <= cy && cy < box.y2) {
        mark = {b % 19 + 1, b / 19};
        break;
      }
    }
    marks.push_back(mark);
  }
  return marks;
}
