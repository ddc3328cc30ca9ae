#pragma once

// THonosPlusDiagram paints the result diagram of one care demand type onto an
// image: a title naming the type, a grid of the 19 HoNOS+ items (rows) by the
// severities 0..4 (columns) with each box in the colour of the type's
// likelihood letter, an "X" in the box of each item's answer, and a legend of
// the five colours. It lives for one paint; the image and its canvas belong
// to the window and keep their brush, pen and font between paints.

#include <array>
#include <string>

#include "platform/graphics.h"

class THonosPlus;

/// The legend texts of the letters M, V, K, N and G, in that order.
extern const std::array<std::string, 5> LegendaTekst;

class THonosPlusDiagram {
 public:
  /// Stores its arguments and paints nothing. Sizes are pixels, FontSize is
  /// the nominal size in points that painting scales with the row height.
  THonosPlusDiagram(TImage& AImage, int EdgeMargin, int InbetweenMargin, TColor FontColor, TColor LineColor,
                    TColor BackgroundColor, TColor MustScoreColor, TColor ExpectedToScoreColor,
                    TColor CouldScoreColor, TColor NotExpectedToScoreColor, TColor NoDataAvailableColor,
                    int FontSize, int LineWidth);
  THonosPlusDiagram(const THonosPlusDiagram&) = delete;
  THonosPlusDiagram& operator=(const THonosPlusDiagram&) = delete;

  /// Resizes the bitmap to the image and paints the whole diagram for the
  /// scheme of `Zorgvraagtype` (empty: no title and every box in the no-data
  /// colour), marking the answers held by `HonosPlus`. Leaves the font style
  /// normal and the brush clear.
  void TekenDiagram(const THonosPlus& HonosPlus, const std::string& Zorgvraagtype);

 private:
  friend class THonosPlusDiagramTestPeer;

  TColor geefLegendaKleur(int itemNumber) const;
  /// The likelihood letter, G for whatever cannot be looked up.
  static char geefWaarschijnlijkheidZorgvraagtypeErnstHonosvraag(const std::string& Zorgvraagtype_code, int Ernst,
                                                                const std::string& Honosvraag_code);
  TColor geefKleurZorgvraagtypeErnstHonosvraag(const std::string& Zorgvraagtype_code, int Ernst,
                                               const std::string& Honosvraag_code) const;

  TCanvas* FCanvas;
  TImage* FImage;
  TColor FBackgroundColor;
  TColor FFontColor;
  TColor FLineColor;
  TColor FMustScoreColor;
  TColor FExpectedToScoreColor;
  TColor FCouldScoreColor;
  TColor FNotExpectedToScoreColor;
  TColor FNoDataAvailableColor;
  int FLineWidth;  // kept, but outlines are one pixel wide: thicker ones would eat the small boxes
  int FFontSize;
  int FEdgeMargin;
  int FInbetweenMargin;
  int FLinks = 0;
  int FOnder = 0;
  int FRechts = 0;
  int FBoven = 0;
};
