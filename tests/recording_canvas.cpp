/*
 * Records each drawing call with the brush, pen and font current at the time, and measures text
 * with a fixed metric so layout tests get exact numbers.
 */
#include "recording_canvas.h"

#include "platform/exception.h"

namespace {

int Characters(const std::string& utf8) {
  int count = 0;
  // Counts bytes that are not UTF-8 continuation bytes (10xxxxxx), so "é", two bytes, counts as
  // one character.
  for (unsigned char c : utf8) count += (c & 0xC0) != 0x80;
  return count;
}

}  // namespace

void RecordingCanvas::FillRect(const TRect& rect) {
  Record({DrawCall::kFillRect, rect.Left, rect.Top, rect.Right, rect.Bottom, "", Brush, Pen, Font});
}

void RecordingCanvas::Rectangle(int X1, int Y1, int X2, int Y2) {
  Record({DrawCall::kRectangle, X1, Y1, X2, Y2, "", Brush, Pen, Font});
}

void RecordingCanvas::TextOut(int X, int Y, const std::string& text) {
  Record({DrawCall::kTextOut, X, Y, 0, 0, text, Brush, Pen, Font});
}

int RecordingCanvas::TextWidth(const std::string& text) {
  // At Font.Size 8 each character is 6 pixels, 7 with any style set, so "ab" is 12 wide.
  return Characters(text) * (Font.Size * 3 / 4 + (Font.Style != 0 ? 1 : 0));
}

int RecordingCanvas::TextHeight(const std::string&) { return Font.Size * 3 / 2; }

void RecordingCanvas::Record(const DrawCall& call) {
  // Throws before recording, so with fail_at_call 0 the very first call throws and calls stays
  // empty; the default -1 never matches.
  if (static_cast<int>(calls.size()) == fail_at_call) throw Exception("drawing failed");
  calls.push_back(call);
}

std::vector<DrawCall> RecordingCanvas::Calls(DrawCall::Kind kind) const {
  std::vector<DrawCall> result;
  for (const DrawCall& call : calls) {
    if (call.kind == kind) result.push_back(call);
  }
  return result;
}

std::vector<std::string> RecordingCanvas::Texts() const {
  std::vector<std::string> result;
  for (const DrawCall& call : Calls(DrawCall::kTextOut)) result.push_back(call.text);
  return result;
}
