#include "engine/honos_plus.h"

#include <memory>

#include "tables/honos_tables.h"

namespace {

// The care demand type code that entry `index` carries; empty when the entry
// carries no TStringObject.
std::string EntryCode(const TComboBox& ResultaatComboBox, int index) {
  const auto* entry = dynamic_cast<const TStringObject*>(ResultaatComboBox.Objects(index));
  return entry != nullptr ? entry->StringValue : std::string();
}

}  // namespace

void THonosPlus::VulResultaatCombobox(TComboBox& ResultaatComboBox) {
  ResultaatComboBox.Clear();
  for (const TZorgvraagtypering_ggz& row : Zorgvraagtyperingen_ggz) {
    if (!isCorrectSuperCluster(row.Hoofdgroep)) continue;
    const std::string& code = row.Zorgvraagtype_ggz_code;
    std::string Omschrijving = code + ": " + row.Zorgvraagtype_naam + " [" + row.Hoofdgroep + "]";
    // Only the full route has percentages.
    if (!FDynamischeRoute) Omschrijving += " (" + GeefResultaatPercentageTekst(code) + ")";
    if (code == FVoorgesteldZorgvraagtype) Omschrijving += " *";
    auto entry = std::make_unique<TStringObject>();
    entry->StringValue = code;
    ResultaatComboBox.AddItem(Omschrijving, std::move(entry));
  }
}

void THonosPlus::ZetResultaatCombobox(TComboBox& ResultaatComboBox) {
  for (int i = 0; i < ResultaatComboBox.Count(); ++i) {
    if (EntryCode(ResultaatComboBox, i) == FVoorgesteldZorgvraagtype) ResultaatComboBox.SetItemIndex(i);
  }
}

TResultaatHonos THonosPlus::GeefResultaatHonos(TComboBox& ResultaatComboBox) const {
  TResultaatHonos result;
  int selected = ResultaatComboBox.ItemIndex();
  if (selected >= 0 && selected < ResultaatComboBox.Count()) {
    result.Gekozen_Zorgvraagtype = EntryCode(ResultaatComboBox, selected);
  }
  result.Gesuggereerd_Zorgvraagtype = FVoorgesteldZorgvraagtype;
  for (int i = 1; i <= 19; ++i) result.Ernsten[i] = FAntwoordErnsten[i];
  result.DatumTijd = Application().Now();
  return result;
}

void THonosPlus::Selecteer(TComboBox& ResultaatComboBox) {
  // The record of the route that ran last; the other keeps what it holds.
  TResultaatHonos& record = FDynamischeRoute ? FResultaatDynamisch : FResultaatVolledig;
  record = GeefResultaatHonos(ResultaatComboBox);
}
