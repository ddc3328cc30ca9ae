#include "engine/honos_plus.h"

#include <memory>

#include "tables/honos_tables.h"

std::string EntryCode(const TComboBox& ResultaatComboBox, int index) {
  if (index < 0 || index >= ResultaatComboBox.Count()) return {};
  const auto* entry = dynamic_cast<const TStringObject*>(ResultaatComboBox.Objects(index));
  return entry != nullptr ? entry->StringValue : std::string();
}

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
  result.Gekozen_Zorgvraagtype = EntryCode(ResultaatComboBox, ResultaatComboBox.ItemIndex());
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
