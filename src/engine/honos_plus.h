#pragma once

// THonosPlus, the care demand typing engine. The window creates one at its
// first showing and hands it its controls; the engine asks the HoNOS+ items
// in them, runs the full or the dynamic route, scores the care demand types,
// fills the result list, records the user's choice and paints the result
// diagram. It runs on the user-interface thread inside the window's click
// handler; while it waits for an answer it processes pending window messages,
// through which the window's Back button (Terug) and close (Afsluiten) reach it.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/bounded_array.h"
#include "engine/tree_index.h"
#include "platform/application.h"
#include "platform/controls.h"
#include "platform/object.h"
#include "tables/dynamic_trees.h"
#include "tables/honos_tables.h"

class TImage;

/// The outcome of a dynamic route whose leaf names no care demand type; the
/// full route then follows.
inline constexpr char kNoSuggestion[] = "FAILED";

/// The supercluster of a run, in the order of the window's choice.
enum TSuperCluster : std::uint8_t { SuperCluster_X = 0, SuperCluster_Y = 1, SuperCluster_Z = 2 };

/// Per-item values, indexed by the item number 1..19.
using PerItem = BoundedArray<int, 1, 19>;
/// Per-type values, indexed by the care demand type number 1..21 (9 is never a type).
using PerType = BoundedArray<double, 1, 21>;

/// The outcome of one route as recorded when the user confirms a type.
struct TResultaatHonos {
  PerItem Ernsten;                         // severities at recording; -1 = no answer
  std::string Gesuggereerd_Zorgvraagtype;  // the suggestion then, or empty
  std::string Gekozen_Zorgvraagtype;       // the code the user chose, or empty
  TDateTime DatumTijd = 0;                 // 0: nothing recorded for this route
};

/// The object each result-list entry owns: the entry's care demand type code.
class TStringObject : public TObject {
 public:
  std::string StringValue;
};

/// The care demand type code that entry `index` of the result list carries;
/// empty when `index` names no entry or the entry carries no TStringObject.
std::string EntryCode(const TComboBox& ResultaatComboBox, int index);

class THonosPlus {
 public:
  /// A new engine: no answers read yet, no tree, both flags clear, no route run.
  THonosPlus();
  THonosPlus(const THonosPlus&) = delete;
  THonosPlus& operator=(const THonosPlus&) = delete;

  /// One questionnaire run for `SuperCluster`: loads its tree, clears the
  /// answers, asks "Volledig" or "Dynamisch", may set `Steekproef` (never
  /// clears it), runs the route and, unless the window is closing, fills and
  /// preselects the result list. Returns when the route has ended.
  void DoeHonos(TSuperCluster SuperCluster, TRadioGroup& AntwoordenRadioGroup, TPanel& VraagPanel,
                TPanel& ResultaatPanel, TComboBox& ResultaatCombobox, TButton& TerugButton, bool& Steekproef);
  /// Paints the diagram of the selected type and shows the result area once a
  /// route has been completed; does nothing at all once the window is closing.
  void VerversResultaat(TImage& ResultaatImage, TComboBox& ResultaatComboBox, TPanel& ResultaatPanel);
  /// When `Steekproef` is set, runs the full route on the unanswered items and
  /// refills the result list. Returns `Steekproef`.
  bool OptioneelSteekproef(bool Steekproef, TRadioGroup& AntwoordenRadioGroup, TPanel& VraagPanel,
                           TPanel& ResultaatPanel, TComboBox& ResultaatCombobox, TButton& TerugButton);
  /// Records the selected entry as the result of the route that ran last.
  void Selecteer(TComboBox& ResultaatComboBox);
  /// Asks a waiting engine to stop; from now on every wait ends at once.
  void Afsluiten();
  /// Asks a waiting engine to go one question back.
  void Terug();

  const TResultaatHonos& ResultaatDynamisch() const { return FResultaatDynamisch; }
  const TResultaatHonos& ResultaatVolledig() const { return FResultaatVolledig; }
  const std::string& Bestandsnaam_Dynamisch_X() const { return FBestandsnaam_Dynamisch_X; }
  const std::string& Bestandsnaam_Dynamisch_Y() const { return FBestandsnaam_Dynamisch_Y; }
  const std::string& Bestandsnaam_Dynamisch_Z() const { return FBestandsnaam_Dynamisch_Z; }
  void SetBestandsnaam_Dynamisch_X(const std::string& name) { FBestandsnaam_Dynamisch_X = name; }
  void SetBestandsnaam_Dynamisch_Y(const std::string& name) { FBestandsnaam_Dynamisch_Y = name; }
  void SetBestandsnaam_Dynamisch_Z(const std::string& name) { FBestandsnaam_Dynamisch_Z = name; }

 private:
  friend class THonosPlusDiagram;
  friend class THonosPlusTestPeer;  // tests reach the private steps through it

  // Lookups: the first row whose key matches, or an empty row when none does.
  THonosVraag GeefHonosVraag(const std::string& Honosvraag_code) const;
  THonosAntwoord GeefHonosAntwoord(const std::string& Honosvraag_code, int Honosantwoord_ernst) const;
  TZorgvraagtypering_ggz GeefZorgvraagtypering(const std::string& Zorgvraagtypering_code) const;

  // Dynamic route (dynamic_route.cpp).
  TDynamische GeefDynamische(const std::string& Huidige_node_id, int vraag) const;
  std::string GeefZorgvraagtyperingResultaat(const std::string& Huidige_node_id) const;

  // Scoring model (full_route.cpp).
  double GeefZorgvraagtypeCoefficient(const std::string& Honosvraag_code, const std::string& Zorgvraagtype_ggz_code,
                                      int Honosantwoord_ernst) const;
  double GeefZorgvraagtypeConstante(const std::string& Zorgvraagtype_ggz_code) const;

  /// Asks item `Honosvraag_code` with its five answer texts and stores the
  /// chosen severity, or -1 after a Back or Close; returns the same value.
  /// Throws Exception when the item found has no number 1..19.
  int StelHonosVraagCode(const std::string& Honosvraag_code, TRadioGroup& ARadioGroup, TPanel& APanel);

  void BerekenScoresVolledigTraject();
  std::string GeefHoogsteZorgvraagtype() const;
  bool isCorrectSuperCluster(const std::string& Hoofdgroep) const;

  // Result list and recorded results (result_list.cpp).
  void VulResultaatCombobox(TComboBox& ResultaatComboBox);
  void ZetResultaatCombobox(TComboBox& ResultaatComboBox);

  /// Every answer, and the severities of both results, become -1; both results
  /// are marked as not recorded. Suggested and chosen codes stay.
  void AntwoordenWissen();
  std::string GeefResultaatPercentageTekst(const std::string& Zorgvraagtype_code) const;
  /// The answer of item `HonosVraagnr` (1..19), -1 when it has none.
  int GeefAntwoordErnst(int HonosVraagnr) const;
  /// The answer of the item numbered by the code's last two digits; -1 when
  /// that is no item number 1..19 or the item has no answer.
  int GeefAntwoordErnst(const std::string& HonosVraag_code) const;

  /// Shows `Question` with `Answers` in the group and waits; returns the index
  /// of the chosen answer, or -1 when a Back or Close request ended the wait.
  int Ask(const std::string& Question, const std::vector<std::string>& Answers, TRadioGroup& AntwoordenRadioGroup,
          TPanel& VraagPanel);
  int AwaitAnswer(TRadioGroup& AntwoordenRadioGroup);

  void DoeHonosDynamisch(TRadioGroup& AntwoordenRadioGroup, TPanel& VraagPanel, TButton& TerugButton);
  void DoeHonosVolledig(TRadioGroup& AntwoordenRadioGroup, TPanel& VraagPanel, TButton& TerugButton);
  TResultaatHonos GeefResultaatHonos(TComboBox& ResultaatComboBox) const;

  // Tree loading (tree_loading.cpp).
  bool VulDynamischeItemsUitBestand(TSuperCluster SuperCluster);
  bool VulDynamischeItemsUitGeheugen(TSuperCluster SuperCluster);
  bool VulDynamischeItems(TSuperCluster SuperCluster);

  PerItem FAntwoordErnsten;
  PerType Zorgvraagtype_som_score;
  PerType Zorgvraagtype_percentage;
  bool CloseRequest = false;
  bool BackRequest = false;
  std::string FVoorgesteldZorgvraagtype;
  bool FDynamischeRoute = false;
  bool FRouteDoorlopen = false;
  TSuperCluster FSuperCluster = SuperCluster_X;
  TResultaatHonos FResultaatDynamisch;
  TResultaatHonos FResultaatVolledig;
  std::vector<TDynamische> Dynamische_Items;
  std::optional<TreeIndex> FTreeIndex;  // present while the walk runs
  std::string FBestandsnaam_Dynamisch_Z;
  std::string FBestandsnaam_Dynamisch_X;
  std::string FBestandsnaam_Dynamisch_Y;
  // The built-in trees of X, Y and Z, which a test may replace by small ones.
  std::array<const TreeTable*, 3> FBuiltInTrees{&Dynamische_X_Items, &Dynamische_Y_Items,
                                                        &Dynamische_Z_Items};
};
