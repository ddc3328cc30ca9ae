// Refreshing the result area: the diagram of the type selected in the result
// list is painted on the window's result image and the area is shown.

#include <memory>

#include "engine/honos_plus.h"
#include "engine/honos_plus_diagram.h"
#include "engine/result_list.h"

void THonosPlus::VerversResultaat(TImage& ResultaatImage, TComboBox& ResultaatComboBox, TPanel& ResultaatPanel) {
  const int Screen_RandMarge = 3;
  const int Screen_TussenMarge = 1;
  const TColor Screen_FontColor = 0x000000;
  const TColor Screen_LineColor = 0x0000FF;                // red
  const TColor Screen_BackgroundColor = 0xFFFFFF;          // white
  const TColor Screen_MustScoreColor = 0x4763FF;           // tomato
  const TColor Screen_ExpectedToScoreColor = 0x00A5FF;     // orange
  const TColor Screen_CouldScoreColor = 0x00FFFF;          // yellow
  const TColor Screen_NotExpectedToScoreColor = 0xFFFFFF;  // white, like the background
  const TColor Screen_NoDataAvailableColor = 0x808080;     // grey
  const int Screen_FontSize = 8;
  const int Screen_LineWidth = 3;

  if (CloseRequest) return;
  if (!FRouteDoorlopen) {
    ResultaatPanel.SetVisible(false);
    return;
  }

  auto diagram = std::make_unique<THonosPlusDiagram>(
      ResultaatImage, Screen_RandMarge, Screen_TussenMarge, Screen_FontColor, Screen_LineColor,
      Screen_BackgroundColor, Screen_MustScoreColor, Screen_ExpectedToScoreColor, Screen_CouldScoreColor,
      Screen_NotExpectedToScoreColor, Screen_NoDataAvailableColor, Screen_FontSize, Screen_LineWidth);
  // No entry selected, or one without its code, is painted as no type.
  const std::string Zorgvraagtype = EntryCode(ResultaatComboBox, ResultaatComboBox.ItemIndex()).value_or("");
  diagram->TekenDiagram(*this, Zorgvraagtype);
  diagram.reset();

  ResultaatPanel.SetVisible(true);
}
