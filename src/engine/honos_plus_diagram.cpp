/*
 * Paints the diagram by splitting the area inside the edge margin into 22 rows and 20 columns:
 * item labels at the left, one box per item and severity in the colour of the type's scheme
 * letter, an X where the answer matches, and a legend in the last row. All sizes come from the
 * image at each paint.
 */
#include "engine/honos_plus_diagram.h"

#include <cmath>

#include "engine/honos_plus.h"
#include "engine/table_lookups.h"
#include "tables/codes.h"
#include "tables/colour_schemes.h"
#include "tables/honos_tables.h"

// Indexed 0..4 like geefLegendaKleur, so each text stands by its colour.
const std::array<std::string, 5> LegendaTekst = {"Moet", "Verwacht", "Kan", "Niet verwacht", "Geen data"};

namespace {

int Floor(double value) { return static_cast<int>(std::floor(value)); }

}  // namespace

THonosPlusDiagram::THonosPlusDiagram(TImage& AImage, int EdgeMargin, int InbetweenMargin, TColor FontColor,
                                     TColor LineColor, TColor BackgroundColor, TColor MustScoreColor,
                                     TColor ExpectedToScoreColor, TColor CouldScoreColor,
                                     TColor NotExpectedToScoreColor, TColor NoDataAvailableColor, int FontSize,
                                     int LineWidth)
    : FCanvas(&AImage.Canvas()),
      FImage(&AImage),
      FBackgroundColor(BackgroundColor),
      FFontColor(FontColor),
      FLineColor(LineColor),
      FMustScoreColor(MustScoreColor),
      FExpectedToScoreColor(ExpectedToScoreColor),
      FCouldScoreColor(CouldScoreColor),
      FNotExpectedToScoreColor(NotExpectedToScoreColor),
      FNoDataAvailableColor(NoDataAvailableColor),
      FLineWidth(LineWidth),
      FFontSize(FontSize),
      FEdgeMargin(EdgeMargin),
      FInbetweenMargin(InbetweenMargin) {}

// Order 0..3 is must, expected, could, not expected; 4 and any other number take the no-data
// colour.
TColor THonosPlusDiagram::geefLegendaKleur(int itemNumber) const {
  switch (itemNumber) {
    case 0: return FMustScoreColor;
    case 1: return FExpectedToScoreColor;
    case 2: return FCouldScoreColor;
    case 3: return FNotExpectedToScoreColor;
    default: return FNoDataAvailableColor;
  }
}

char THonosPlusDiagram::geefWaarschijnlijkheidZorgvraagtypeErnstHonosvraag(const std::string& Zorgvraagtype_code,
                                                                          int Ernst,
                                                                          const std::string& Honosvraag_code) {
  int hv = ReadCodeNumber(Honosvraag_code, -1);
  // An item number outside 1..19, or an empty type code, gives G before the schemes are searched.
  if (hv < 1 || hv > 19 || Zorgvraagtype_code.empty()) return 'G';
  for (const THonosKleurschema& KleurenZorgvraagtype : HonosKleurschemas) {
    // Only the first scheme row for the type is read; a type absent from the table gives G.
    if (KleurenZorgvraagtype.Zorgvraagtype_ggz_code != Zorgvraagtype_code) continue;
    std::string kleurSchemaKolom;
    // A severity outside 0..4 leaves the column empty, which fails the length check below and
    // gives G.
    switch (Ernst) {
      case 0: kleurSchemaKolom = KleurenZorgvraagtype.Ernst0; break;
      case 1: kleurSchemaKolom = KleurenZorgvraagtype.Ernst1; break;
      case 2: kleurSchemaKolom = KleurenZorgvraagtype.Ernst2; break;
      case 3: kleurSchemaKolom = KleurenZorgvraagtype.Ernst3; break;
      case 4: kleurSchemaKolom = KleurenZorgvraagtype.Ernst4; break;
      default: break;
    }
    // A column holds one letter per item in item order, so item 7 reads character 6; a column of
    // any other length counts as no data.
    return kleurSchemaKolom.size() == 19 ? kleurSchemaKolom[hv - 1] : 'G';
  }
  return 'G';
}

TColor THonosPlusDiagram::geefKleurZorgvraagtypeErnstHonosvraag(const std::string& Zorgvraagtype_code, int Ernst,
                                                               const std::string& Honosvraag_code) const {
  switch (geefWaarschijnlijkheidZorgvraagtypeErnstHonosvraag(Zorgvraagtype_code, Ernst, Honosvraag_code)) {
    case 'M': return FMustScoreColor;
    case 'V': return FExpectedToScoreColor;
    case 'K': return FCouldScoreColor;
    case 'N': return FNotExpectedToScoreColor;
    default: return FNoDataAvailableColor;
  }
}

void THonosPlusDiagram::TekenDiagram(const THonosPlus& HonosPlus, const std::string& Zorgvraagtype) {
  const std::string LegendaTitel = "Legenda: ";
  const int m = FInbetweenMargin;
  TCanvas& canvas = *FCanvas;

  FLinks = FEdgeMargin;
  FBoven = FEdgeMargin;
  // With a 440 by 230 image and margin 10 the area runs 10..430 across and 10..220 down, so
  // columns are 21 pixels and rows about 9.55.
  FRechts = FImage->Width() - FEdgeMargin;
  FOnder = FImage->Height() - FEdgeMargin;

  FImage->SetBitmapWidth(FImage->Width());
  FImage->SetBitmapHeight(FImage->Height());

  canvas.Brush.Color = FBackgroundColor;
  canvas.Brush.Style = bsSolid;
  canvas.FillRect(TRect{0, 0, FImage->ClientWidth(), FImage->ClientHeight()});
  canvas.Brush.Style = bsClear;

  // 22 bands: title and headings, the 19 items, an empty one, the legend.
  // 20 columns: the severities centred on the last five column boundaries,
  // the legend over the last fifteen columns.
  const double RegelAfstand = (FOnder - FBoven) / 22.0;
  const double KolomBreedte = (FRechts - FLinks) / 20.0;
  const int HalveBoxBreedte = Floor(KolomBreedte / 2);
  const int HalveBoxHoogte = Floor(RegelAfstand / 2);

  canvas.Font.Color = FFontColor;
  // The font follows the row height: nominal 10 with rows of 9.55 gives 5 points, and never less
  // than 1.
  const int fontSize = Floor(FFontSize * RegelAfstand / 16);
  canvas.Font.Size = fontSize > 1 ? fontSize : 1;
  const int HalveTekstHoogte = Floor(canvas.TextHeight("X") / 2.0);
  const int HalveTekstBreedte = Floor(canvas.TextWidth("X") / 2.0);

  if (!Zorgvraagtype.empty()) {
    canvas.Font.Style = fsBold | fsItalic;
    canvas.TextOut(FLinks, FBoven,
                   "Kleurschema " + Zorgvraagtype + ": " +
                       GeefZorgvraagtypering(Zorgvraagtype).Zorgvraagtype_naam);
    canvas.Font.Style = 0;
  }

  // Centre of item index 0..18 in rows 1..19, row 0 holding the headings; in the example item 0 is
  // at 19+4=23 and item 18 at 191+4=195.
  auto itemCentre = [&](int HonosVraag) { return Floor(FBoven + (HonosVraag + 1) * RegelAfstand) + HalveBoxHoogte; };

  // Labels first, so the boxes cover a label that runs into the grid.
  for (int HonosVraag = 0; HonosVraag < 19; ++HonosVraag) {
    const THonosVraag& vraag = HonosVragen[HonosVraag];
    const std::string VraagOmschrijving = vraag.Honosvraag_code + ": " + vraag.Honosvraag_beschrijving;
    canvas.TextOut(FLinks, itemCentre(HonosVraag) - HalveTekstHoogte, VraagOmschrijving);
  }

  for (int Ernst = 0; Ernst <= 4; ++Ernst) {
    // Severities sit on the last five column boundaries: in the example x runs from 325 for 0 to
    // 409 for 4, each box spanning x±10 less the inner margin.
    const int x = Floor(FRechts - (5 - Ernst) * KolomBreedte);
    canvas.TextOut(x, FBoven, std::to_string(Ernst));
    for (int HonosVraag = 0; HonosVraag < 19; ++HonosVraag) {
      const std::string& code = HonosVragen[HonosVraag].Honosvraag_code;
      const int y = itemCentre(HonosVraag);
      canvas.Pen.Color = FLineColor;
      canvas.Brush.Color = geefKleurZorgvraagtypeErnstHonosvraag(Zorgvraagtype, Ernst, code);
      canvas.Brush.Style = bsSolid;
      canvas.Rectangle(x - HalveBoxBreedte + m, y - HalveBoxHoogte + m, x + HalveBoxBreedte - m,
                       y + HalveBoxHoogte - m);
      canvas.Brush.Style = bsClear;
      // An unanswered item holds -1, which matches no severity, so its row gets no mark.
      if (GeefAntwoordErnst(HonosPlus.FAntwoordErnsten, code) == Ernst) {
        canvas.TextOut(x - HalveTekstBreedte, y - HalveTekstHoogte, "X");
      }
    }
  }

  // The legend takes row 21, centre 210+4=214 in the example, leaving row 20 empty.
  const int y = Floor(FBoven + 21 * RegelAfstand) + HalveBoxHoogte;
  canvas.Font.Style = fsItalic;
  const int w = canvas.TextWidth(LegendaTitel);
  // The title ends left of the first legend box, which starts fifteen columns before the right
  // edge (430-315=115 in the example), with six inner margins between.
  canvas.TextOut(Floor(FRechts - KolomBreedte * 3 * 5 - w) - 6 * m, y - HalveTekstHoogte, LegendaTitel);
  canvas.Font.Style = 0;
  for (int LegendaItem = 0; LegendaItem <= 4; ++LegendaItem) {
    // Each entry's right edge: boxes are three columns wide, so entry 0 ends at 430-252=178 and
    // entry 4 at the right edge.
    const int x = Floor(FRechts - (4 - LegendaItem) * (KolomBreedte * 3));
    canvas.Pen.Color = FLineColor;
    canvas.Brush.Color = geefLegendaKleur(LegendaItem);
    canvas.Brush.Style = bsSolid;
    canvas.Rectangle(x - Floor(3 * KolomBreedte) + m, y - HalveBoxHoogte + m, x - m, y + HalveBoxHoogte - m);
    canvas.Brush.Style = bsClear;
    const int h = Floor(canvas.TextWidth(LegendaTekst[LegendaItem]) / 2.0);
    // Three half box widths is about one and a half columns, the box's centre, so the text is
    // centred on its box.
    canvas.TextOut(x - 3 * HalveBoxBreedte - h, y - HalveTekstHoogte, LegendaTekst[LegendaItem]);
  }
}
