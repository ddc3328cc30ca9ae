#pragma once

// THonosPlus, the care demand typing engine. The window creates one at its
// first showing and hands it its controls; the engine asks the HoNOS+ items
// in them, runs the full or the dynamic route, scores the care demand types,
// fills the result list, records the user's choice and paints the result
// diagram. It runs on the user-interface thread inside the window's click
// handler; while it waits for an answer it processes pending window messages,
// through which the window's Back button (Terug) and close (Afsluiten) reach it.

#include <string>
#include <vector>

#include "engine/answers.h"
#include "engine/scoring.h"
#include "engine/super_cluster.h"
#include "engine/tree_loading.h"
#include "platform/application.h"
#include "platform/controls.h"

class TImage;

/// The outcome of one route as recorded when the user confirms a type.
struct TResultaatHonos {
  PerItem Ernsten;                         // severities at recording; -1 = no answer
  std::string Gesuggereerd_Zorgvraagtype;  // the suggestion then, or empty
  std::string Gekozen_Zorgvraagtype;       // the code the user chose, or empty
  TDateTime DatumTijd = 0;                 // 0: nothing recorded for this route
};

class THonosPlus {
 public:
  /// A new engine: no answers read yet, no tree, both flags clear, no route
  /// run. A run loads its supercluster's tree from `trees`, by default the
  /// program's own; each of them must outlive the engine.
  explicit THonosPlus(const TreeTables& trees = BuiltInTrees());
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
  /// Records the selected entry, the suggestion and the answers as they are
  /// now as the result of the route that ran last.
  void Selecteer(TComboBox& ResultaatComboBox);
  /// Asks a waiting engine to stop; from now on every wait ends at once.
  void Afsluiten();
  /// Asks a waiting engine to go one question back.
  void Terug();

  const TResultaatHonos& ResultaatDynamisch() const { return FResultaatDynamisch; }
  const TResultaatHonos& ResultaatVolledig() const { return FResultaatVolledig; }
  const std::string& Bestandsnaam_Dynamisch_X() const { return FTreeLoader.Bestandsnaam_Dynamisch_X(); }
  const std::string& Bestandsnaam_Dynamisch_Y() const { return FTreeLoader.Bestandsnaam_Dynamisch_Y(); }
  const std::string& Bestandsnaam_Dynamisch_Z() const { return FTreeLoader.Bestandsnaam_Dynamisch_Z(); }
  void SetBestandsnaam_Dynamisch_X(const std::string& name) { FTreeLoader.SetBestandsnaam_Dynamisch_X(name); }
  void SetBestandsnaam_Dynamisch_Y(const std::string& name) { FTreeLoader.SetBestandsnaam_Dynamisch_Y(name); }
  void SetBestandsnaam_Dynamisch_Z(const std::string& name) { FTreeLoader.SetBestandsnaam_Dynamisch_Z(name); }

 private:
  friend class THonosPlusDiagram;  // marks the answers in the diagram

  /// Asks item `Honosvraag_code` with its five answer texts and stores the
  /// chosen severity, or -1 after a Back or Close; returns the same value.
  /// Throws Exception when the item found has no number 1..19.
  int StelHonosVraagCode(const std::string& Honosvraag_code, TRadioGroup& ARadioGroup, TPanel& APanel);

  /// Every answer, and the severities of both results, become -1; both results
  /// are marked as not recorded. Suggested and chosen codes stay.
  void AntwoordenWissen();

  /// Shows `Question` with `Answers` in the group and waits; returns the index
  /// of the chosen answer, or -1 when a Back or Close request ended the wait.
  int Ask(const std::string& Question, const std::vector<std::string>& Answers, TRadioGroup& AntwoordenRadioGroup,
          TPanel& VraagPanel);
  int AwaitAnswer(TRadioGroup& AntwoordenRadioGroup);

  void DoeHonosDynamisch(TRadioGroup& AntwoordenRadioGroup, TPanel& VraagPanel, TButton& TerugButton);
  void DoeHonosVolledig(TRadioGroup& AntwoordenRadioGroup, TPanel& VraagPanel, TButton& TerugButton);

  /// Fills the result list for the route that ran last and preselects its suggestion.
  void FillResultList(TComboBox& ResultaatComboBox);
  TResultaatHonos GeefResultaatHonos(TComboBox& ResultaatComboBox) const;

  PerItem FAntwoordErnsten;
  PerType Zorgvraagtype_percentage;  // of the last full route
  bool CloseRequest = false;
  bool BackRequest = false;
  std::string FVoorgesteldZorgvraagtype;
  bool FDynamischeRoute = false;
  bool FRouteDoorlopen = false;
  TSuperCluster FSuperCluster = SuperCluster_X;
  TResultaatHonos FResultaatDynamisch;
  TResultaatHonos FResultaatVolledig;
  TreeLoader FTreeLoader;  // the run's tree and where it is loaded from
};
