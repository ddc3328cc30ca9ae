/*
 * Checks the diagram the engine paints for a completed route, drawn through a recording canvas.
 * Each fixture test builds an engine from a set of answers, adds a selected entry to a fake list
 * and calls VerversResultaat with a recording image. Describe turns each recorded FillRect,
 * Rectangle or TextOut into one string, so a whole drawing compares as a vector. Expected box
 * colours come from the scheme table: SchemeLetter reads the letter for a type, severity and item,
 * and LetterColour maps it to a colour. A peer class reaches the diagram's own letter lookup,
 * which the last test feeds bad input.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>
#include <stdexcept>

#include "completed_route.h"
#include "diagram_marks.h"
#include "engine/honos_plus.h"
#include "engine/honos_plus_diagram.h"
#include "platform/exception.h"
#include "recording_canvas.h"
#include "tables/colour_schemes.h"
#include "tables/honos_tables.h"

// Forwards to the diagram's letter lookup by type, severity and item code, so the tests can call
// it directly.
class THonosPlusDiagramTestPeer {
 public:
  static char Letter(const std::string& type, int ernst, const std::string& item) {
    return THonosPlusDiagram::geefWaarschijnlijkheidZorgvraagtypeErnstHonosvraag(type, ernst, item);
  }
};

namespace {

constexpr TColor kRed = 0x0000FF, kWhite = 0xFFFFFF, kBlack = 0x000000, kTomato = 0x4763FF, kOrange = 0x00A5FF,
                 kYellow = 0x00FFFF, kGrey = 0x808080;

// Maps a scheme letter to the colour its box is filled with. Every other letter, including the 'G'
// the lookup falls back to, gives grey.
TColor LetterColour(char letter) {
  const std::map<char, TColor> colours = {{'M', kTomato}, {'V', kOrange}, {'K', kYellow}, {'N', kWhite}};
  auto found = colours.find(letter);
  return found == colours.end() ? kGrey : found->second;
}

// Prints six upper-case hex digits, zero padded, as the expected strings spell colours; kTomato
// gives "4763FF".
std::string Hex(TColor colour) {
  char text[16];
  std::snprintf(text, sizeof text, "%06X", static_cast<unsigned>(colour));
  return text;
}

// Fill and box calls print four coordinates, text calls two. For text, only "solid" or "clear" of
// the brush is kept, and the font colour, size and b/i style letters are added, e.g. "TextOut(3,3)
// 'X' font 000000 8 brush clear".
std::string Describe(const DrawCall& call) {
  std::string brush = (call.brush.Style == bsSolid ? "solid " : "clear ") + Hex(call.brush.Color);
  auto coordinates = [&](int count) {
    std::string text = "(" + std::to_string(call.x1) + "," + std::to_string(call.y1);
    if (count == 4) text += "," + std::to_string(call.x2) + "," + std::to_string(call.y2);
    return text + ")";
  };
  switch (call.kind) {
    case DrawCall::kFillRect: return "FillRect" + coordinates(4) + " brush " + brush;
    case DrawCall::kRectangle: return "Rectangle" + coordinates(4) + " pen " + Hex(call.pen.Color) + " brush " + brush;
    case DrawCall::kTextOut: {
      std::string style = std::string(call.font.Style & fsBold ? "b" : "") + (call.font.Style & fsItalic ? "i" : "");
      return "TextOut" + coordinates(2) + " '" + call.text + "' font " + Hex(call.font.Color) + " " +
             std::to_string(call.font.Size) + style + " brush " + brush.substr(0, 5);
    }
  }
  return "";
}

std::vector<std::string> Describe(const std::vector<DrawCall>& calls) {
  std::vector<std::string> result;
  for (const DrawCall& call : calls) result.push_back(Describe(call));
  return result;
}

// Searches the scheme table linearly. An unknown code throws with the code as message, so a wrong
// type in a test fails instead of reading a wrong row.
const THonosKleurschema& SchemeOf(const std::string& code) {
  for (const THonosKleurschema& row : HonosKleurschemas) {
    if (row.Zorgvraagtype_ggz_code == code) return row;
  }
  throw std::invalid_argument(code);
}

char SchemeLetter(const std::string& code, int ernst, int item) {
  const THonosKleurschema& row = SchemeOf(code);
  // Fields Ernst0 to Ernst4 hold one letter per item. ernst must be 0 to 4 to index this array,
  // and at(item - 1) throws past the string's end.
  const std::string* strings[] = {&row.Ernst0, &row.Ernst1, &row.Ernst2, &row.Ernst3, &row.Ernst4};
  return strings[ernst]->at(item - 1);
}

// Only HV10 is answered, with 2; -1 leaves an item unanswered.
const Answers kOneAnswer = {-1, -1, -1, -1, -1, -1, -1, -1, -1, 2, -1, -1, -1, -1, -1, -1, -1, -1, -1};
// There are 17 answered items, with HV06 and HV12 unanswered, so 17 X marks are expected.
const Answers kMixedAnswers = {0, 1, 2, 3, 4, -1, 4, 3, 2, 1, 0, -1, 1, 1, 2, 0, 3, 4, 2};

class ResultDiagramTest : public ::testing::Test {
 protected:
  // Optional, so each CompleteRoute can replace the previous route. The engine reference it
  // returns lasts until the next call.
  std::optional<CompletedRoute> route;
  FakeComboBox list;
  FakePanel panel;

  // The engine after a route that gave `answers`, in place of the last one.
  THonosPlus& CompleteRoute(const Answers& answers) {
    // The old route is destroyed before the new one is built, so two never exist at once.
    route.reset();
    return route.emplace(answers).engine();
  }

  RecordingCanvas& Paint(THonosPlus& engine, RecordingImage& image) {
    engine.VerversResultaat(image, list, panel);
    return image.canvas;
  }
};

TEST_F(ResultDiagramTest, WorkedExampleBoxForBoxAndTextForText) {
  const std::string type = "ZT03";
  THonosPlus& engine = CompleteRoute(kMixedAnswers);
  AddSelectedEntry(list, type);
  RecordingImage image(806, 358);
  RecordingCanvas& canvas = Paint(engine, image);

  auto text = [](int x, int y, const std::string& s, const std::string& style = "") {
    return "TextOut(" + std::to_string(x) + "," + std::to_string(y) + ") '" + s + "' font 000000 8" + style +
           " brush clear";
  };
  auto box = [](int x1, int y1, int x2, int y2, TColor colour) {
    return "Rectangle(" + std::to_string(x1) + "," + std::to_string(y1) + "," + std::to_string(x2) + "," +
           std::to_string(y2) + ") pen 0000FF brush solid " + Hex(colour);
  };
  // Order of calls: background fill, bold italic title, 19 item texts, then for each severity its
  // heading and 19 boxes, each followed by an X where answered, and finally the legend.
  std::vector<std::string> expected = {"FillRect(0,0,806,358) brush solid FFFFFF",
                                       text(3, 3, "Kleurschema ZT03: Psychische aandoening - matige problematiek", "bi")};
  for (int item = 1; item <= 19; ++item) {
    const THonosVraag& row = HonosVragen[item - 1];
    expected.push_back(text(3, 27 + 16 * (item - 1) - 6, row.Honosvraag_code + ": " + row.Honosvraag_beschrijving));
  }
  for (int ernst = 0; ernst <= 4; ++ernst) {
    // Column centres are 40 apart starting at 603, and row centres are 16 apart starting at 27.
    // Boxes extend 19 sideways and 7 up and down, and texts start 6 above the centre. For HV01 at
    // severity 0 the centre is (603, 27), giving box (584,20,622,34).
    const int x = 603 + 40 * ernst;
    expected.push_back(text(x, 3, std::to_string(ernst)));
    for (int item = 1; item <= 19; ++item) {
      const int y = 27 + 16 * (item - 1);
      expected.push_back(box(x - 19, y - 7, x + 19, y + 7, LetterColour(SchemeLetter(type, ernst, item))));
      if (kMixedAnswers[item - 1] == ernst) expected.push_back(text(x - 3, y - 6, "X"));
    }
  }
  // Fake metric at 8 points: 6 pixels a character, 7 in italic; 12 high.
  expected.push_back(text(197 - 9 * 7, 341, "Legenda: ", "i"));
  const TColor legend_colours[] = {kTomato, kOrange, kYellow, kWhite, kGrey};
  for (int l = 0; l <= 4; ++l) {
    // Legend boxes are 120 wide with right edges at 323, 443 and on to 803. Each label is centred
    // by going back 60 from the right edge and half its width at 6 pixels a character.
    const int right = 323 + 120 * l;
    expected.push_back(box(right - 119, 340, right - 1, 354, legend_colours[l]));
    const int h = static_cast<int>(LegendaTekst[l].size()) * 6 / 2;
    expected.push_back(text(right - 60 - h, 341, LegendaTekst[l]));
  }

  EXPECT_EQ(Describe(canvas.calls), expected);
  // Index 22 skips the fill, the title, the 19 item texts and the heading "0", landing on the
  // first box.
  EXPECT_EQ(expected[2 + 19 + 1], box(584, 20, 622, 34, kYellow)) << "HV01 at severity 0";
  // The legend adds 11 calls at the end: the label plus five box and text pairs. So size - 10 is
  // the first legend box (right edge 323) and size - 2 is the fifth (right edge 803).
  EXPECT_EQ(expected[expected.size() - 10], box(204, 340, 322, 354, kTomato));
  EXPECT_EQ(expected[expected.size() - 2], box(684, 340, 802, 354, kGrey));
  // The bitmap is sized once, width then height, to the image's own size.
  EXPECT_EQ(image.bitmap_sizes, (std::vector<std::pair<char, int>>{{'W', 806}, {'H', 358}}));
  // Painting leaves the font without style and the brush clear.
  EXPECT_EQ(canvas.Font.Style, 0u);
  EXPECT_EQ(canvas.Brush.Style, bsClear);
  EXPECT_TRUE(panel.visible);
}

TEST_F(ResultDiagramTest, RepaintingDrawsTheSameAgain) {
  THonosPlus& engine = CompleteRoute(kMixedAnswers);
  AddSelectedEntry(list, "ZT15");
  RecordingImage image(806, 358);
  std::vector<std::string> first = Describe(Paint(engine, image).calls);
  // Only the recorded calls are cleared; the image and engine carry over, yet the second paint
  // must match the first.
  image.canvas.calls.clear();
  EXPECT_EQ(Describe(Paint(engine, image).calls), first);
}

TEST_F(ResultDiagramTest, NoEntrySelectedPaintsEverythingButTheTitleWithoutColours) {
  THonosPlus& engine = CompleteRoute(kMixedAnswers);
  AddSelectedEntry(list, "ZT03");
  // With the entry deselected, the title is left out and all 95 diagram boxes are grey, but X
  // marks, headings and legend are still drawn.
  list.item_index = -1;
  RecordingImage image(806, 358);
  RecordingCanvas& canvas = Paint(engine, image);

  std::vector<std::string> texts = canvas.Texts();
  EXPECT_EQ(texts.front(), "HV01: " + HonosVragen[0].Honosvraag_beschrijving) << "no title";
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "X"), 17);
  for (const char* heading : {"0", "1", "2", "3", "4", "Legenda: ", "Moet", "Geen data"}) {
    EXPECT_EQ(std::count(texts.begin(), texts.end(), heading), 1) << heading;
  }
  std::vector<DrawCall> boxes = canvas.Calls(DrawCall::kRectangle);
  // There are 95 diagram boxes (5 severities by 19 items), then the 5 legend boxes.
  ASSERT_EQ(boxes.size(), 100u);
  for (int b = 0; b < 95; ++b) EXPECT_EQ(boxes[b].brush.Color, kGrey) << "box " << b;
  EXPECT_EQ(boxes[95].brush.Color, kTomato) << "the legend keeps its colours";
}

TEST_F(ResultDiagramTest, HV19IsGreyForEveryType) {
  THonosPlus& engine = CompleteRoute(kOneAnswer);
  for (const TZorgvraagtypering_ggz& type : Zorgvraagtyperingen_ggz) {
    AddSelectedEntry(list, type.Zorgvraagtype_ggz_code);
    RecordingImage image(806, 358);
    std::vector<DrawCall> boxes = Paint(engine, image).Calls(DrawCall::kRectangle);
    for (int ernst = 0; ernst <= 4; ++ernst) {
      // Boxes run column by column, 19 per severity, so ernst * 19 + 18 is HV19's box in that
      // column.
      EXPECT_EQ(boxes[ernst * 19 + 18].brush.Color, kGrey) << type.Zorgvraagtype_ggz_code << " severity " << ernst;
    }
  }
}

TEST_F(ResultDiagramTest, OneXPerAnsweredItemInTheBoxOfItsSeverity) {
  const Answers all_four = {4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4};
  for (const Answers& answers : {kOneAnswer, kMixedAnswers, all_four}) {
    THonosPlus& engine = CompleteRoute(answers);
    // The list is empty here, so the marks are checked without a selected entry.
    RecordingImage image(1000, 500);  // not the worked example's size
    RecordingCanvas& canvas = Paint(engine, image);
    std::map<int, int> marked;  // item -> column
    for (const auto& [item, column] : Marks(canvas)) {
      // Each item may carry at most one X.
      EXPECT_EQ(marked.count(item), 0u) << "a second X for HV" << item;
      marked[item] = column;
    }
    std::map<int, int> expected;
    for (int item = 1; item <= 19; ++item) {
      // Unanswered items (-1) expect no X; answered ones expect one in the column of their
      // severity.
      if (answers[item - 1] >= 0) expected[item] = answers[item - 1];
    }
    EXPECT_EQ(marked, expected);
  }
}

TEST_F(ResultDiagramTest, WhileClosingNothingIsPaintedAndThePanelIsLeft) {
  THonosPlus& engine = CompleteRoute(kMixedAnswers);
  AddSelectedEntry(list, "ZT03");
  // After Afsluiten, painting must leave the canvas, the bitmap size and the panel untouched,
  // whatever the panel's visibility.
  engine.Afsluiten();
  for (bool visible : {false, true}) {
    panel.visible = visible;
    RecordingImage image(806, 358);
    EXPECT_TRUE(Paint(engine, image).calls.empty());
    EXPECT_TRUE(image.bitmap_sizes.empty());
    EXPECT_EQ(panel.visible, visible);
    EXPECT_EQ(panel.changes, 0);
  }
}

TEST_F(ResultDiagramTest, BeforeAnyRouteThePanelIsHiddenAndNothingPainted) {
  // An engine with no completed route hides the panel and draws nothing.
  THonosPlus engine;
  panel.visible = true;
  RecordingImage image(806, 358);
  EXPECT_TRUE(Paint(engine, image).calls.empty());
  EXPECT_FALSE(panel.visible);
}

TEST_F(ResultDiagramTest, AFailingCanvasLeavesThePanelAsItWas) {
  THonosPlus& engine = CompleteRoute(kMixedAnswers);
  AddSelectedEntry(list, "ZT03");
  RecordingImage image(806, 358);
  // The canvas throws part way through the diagram. The panel must stay hidden with no changes, so
  // it is shown only after the drawing completes.
  image.canvas.fail_at_call = 30;
  EXPECT_THROW(Paint(engine, image), Exception);
  EXPECT_FALSE(panel.visible);
  EXPECT_EQ(panel.changes, 0);
}

TEST_F(ResultDiagramTest, FontSizeFollowsTheRowHeightButStaysAtLeastOne) {
  struct Case {
    int height;
    int size;
  };
  // Row height (height - 6) / 22; size = floor(8 * row height / 16).
  THonosPlus& engine = CompleteRoute(kMixedAnswers);
  // Traced through the formula: 358 gives row 16 and size 8; 336 gives 15 and 7; 94 gives 4 and 2;
  // 72 gives 3 and 1. For 49 the row is 1 and the size 0, raised to 1. For 0, (0 - 6) / 22
  // truncates to 0, so the size is also 1.
  for (Case c : {Case{358, 8}, Case{336, 7}, Case{94, 2}, Case{72, 1}, Case{49, 1}, Case{6, 1}, Case{0, 1}}) {
    RecordingImage image(40, c.height);
    for (const DrawCall& call : Paint(engine, image).Calls(DrawCall::kTextOut)) {
      ASSERT_EQ(call.font.Size, c.size) << "height " << c.height << ": " << call.text;
    }
  }
}

TEST_F(ResultDiagramTest, AVerySmallImageIsPaintedWhereverTheFormulasPutIt) {
  THonosPlus& engine = CompleteRoute(kMixedAnswers);
  AddSelectedEntry(list, "ZT03");
  RecordingImage image(4, 2);
  RecordingCanvas& canvas = Paint(engine, image);
  EXPECT_EQ(canvas.Calls(DrawCall::kRectangle).size(), 100u);
  // Title, 19 item texts, 5 headings, 17 X marks, the legend label and 5 legend texts: nothing is
  // skipped for lack of room.
  EXPECT_EQ(canvas.Calls(DrawCall::kTextOut).size(), 1u + 19 + 5 + 17 + 1 + 5);
  // Bands and columns come out negative, so do the half box sizes (-1): HV01
  // at severity 0 is centred on (1, 1) and its corners are swapped.
  const DrawCall first_box = canvas.Calls(DrawCall::kRectangle).front();
  EXPECT_EQ(Describe(first_box), "Rectangle(3,3,-1,-1) pen 0000FF brush solid 00FFFF");
  EXPECT_TRUE(panel.visible);
}

TEST(DiagramLetterLookup, FallsBackToNoDataForWhateverCannotBeLookedUp) {
  struct Case {
    const char* type;
    int ernst;
    const char* item;
    char letter;
  };
  // Only a known upper-case type, a severity from 0 to 4 and a two-digit item number from 01 to 19
  // can give a scheme letter. Everything else gives 'G', which LetterColour paints grey. HV19 for
  // ZT01 at severity 1 gives 'G' as well.
  const Case cases[] = {
      {"ZT01", 0, "HV01", 'K'}, {"ZT06", 4, "ZT07", 'M'},  // the item's prefix plays no part
      {"ZT08", 4, "HV15", 'M'}, {"ZT01", 1, "HV19", 'G'}, {"", 0, "HV01", 'G'},     {"ZT09", 0, "HV01", 'G'},
      {"zt01", 0, "HV01", 'G'}, {"ZT01", 5, "HV01", 'G'}, {"ZT01", -1, "HV01", 'G'}, {"ZT01", 0, "HV20", 'G'},
      {"ZT01", 0, "HV00", 'G'}, {"ZT01", 0, "HV1", 'G'},  {"ZT01", 0, "", 'G'},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(THonosPlusDiagramTestPeer::Letter(c.type, c.ernst, c.item), c.letter)
        << "'" << c.type << "' " << c.ernst << " '" << c.item << "'";
  }
}

}  // namespace
