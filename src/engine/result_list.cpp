/*
 * Builds, reads and presets the result list, and records the chosen type. FillResultList rebuilds
 * the entries with VulResultaatCombobox and then preselects the suggestion with
 * ZetResultaatCombobox. EntryCode is how the other functions read an entry's code.
 * GeefResultaatHonos pairs the selected code with the suggestion, the severities and the time, and
 * Selecteer stores that in the record of the route that ran last.
 */
#include "engine/result_list.h"

#include <memory>

#include "engine/honos_plus.h"
#include "tables/honos_tables.h"

std::optional<std::string> EntryCode(const TComboBox& ResultaatComboBox, int index) {
  if (index < 0 || index >= ResultaatComboBox.Count()) return std::nullopt;
  // An entry with no object, or with a TObject of another type, gives null here and so no code.
  const auto* entry = dynamic_cast<const TStringObject*>(ResultaatComboBox.Objects(index));
  if (entry == nullptr) return std::nullopt;
  return entry->StringValue;
}

void VulResultaatCombobox(TComboBox& ResultaatComboBox, TSuperCluster SuperCluster,
                          const PerType* Zorgvraagtype_percentage, const std::string& VoorgesteldZorgvraagtype) {
  // Clearing first means that a second call lists each type once, not twice.
  ResultaatComboBox.Clear();
  for (const TZorgvraagtypering_ggz& row : Zorgvraagtyperingen_ggz) {
    if (!isCorrectSuperCluster(SuperCluster, row.Hoofdgroep)) continue;
    const std::string& code = row.Zorgvraagtype_ggz_code;
    std::string Omschrijving = code + ": " + row.Zorgvraagtype_naam + " [" + row.Hoofdgroep + "]";
    if (Zorgvraagtype_percentage != nullptr) {
      Omschrijving += " (" + GeefResultaatPercentageTekst(*Zorgvraagtype_percentage, code) + ")";
    }
    if (code == VoorgesteldZorgvraagtype) Omschrijving += " *";
    auto entry = std::make_unique<TStringObject>();
    entry->StringValue = code;
    ResultaatComboBox.AddItem(Omschrijving, std::move(entry));
  }
}

void ZetResultaatCombobox(TComboBox& ResultaatComboBox, const std::string& VoorgesteldZorgvraagtype) {
  // There is no break, so when several entries carry the code the last one stays selected. An
  // empty suggestion selects nothing unless some entry carries an empty code.
  for (int i = 0; i < ResultaatComboBox.Count(); ++i) {
    if (EntryCode(ResultaatComboBox, i) == VoorgesteldZorgvraagtype) ResultaatComboBox.SetItemIndex(i);
  }
}

void THonosPlus::FillResultList(TComboBox& ResultaatComboBox) {
  // Only the full route has percentages.
  VulResultaatCombobox(ResultaatComboBox, FSuperCluster, FDynamischeRoute ? nullptr : &Zorgvraagtype_percentage,
                       FVoorgesteldZorgvraagtype);
  ZetResultaatCombobox(ResultaatComboBox, FVoorgesteldZorgvraagtype);
}

TResultaatHonos THonosPlus::GeefResultaatHonos(TComboBox& ResultaatComboBox) const {
  TResultaatHonos result;
  // Nothing selected, or an entry without its code, records no chosen type.
  result.Gekozen_Zorgvraagtype = EntryCode(ResultaatComboBox, ResultaatComboBox.ItemIndex()).value_or("");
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
