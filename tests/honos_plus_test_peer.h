/*
 * Wraps a THonosPlus engine by reference and forwards each call to the engine's member of the same
 * name, so a test can run asking, clearing answers, the dynamic and full routes, scoring and the
 * result combo box one step at a time. The accessors return references to the engine's own fields,
 * such as answers, the close and back requests, both results, the tree index and scores, so a test
 * can set state before a step and read it after. The peer keeps no state of its own, and the
 * engine passed in must outlive it.
 */
#pragma once

// Reaches the engine's private steps, so tests can drive them one by one.

#include <string>
#include <vector>

#include "engine/honos_plus.h"

class THonosPlusTestPeer {
 public:
  // Explicit, so an engine is never turned into a peer by an implicit conversion.
  explicit THonosPlusTestPeer(THonosPlus& engine) : e(engine) {}

  // Returns exactly what the engine's Ask returns; group and panel are passed by reference, so the
  // test sees afterwards what the step did to them.
  int Ask(const std::string& question, const std::vector<std::string>& answers, TRadioGroup& group,
          TPanel& panel) {
    return e.Ask(question, answers, group, panel);
  }
  int StelHonosVraagCode(const std::string& code, TRadioGroup& group, TPanel& panel) {
    return e.StelHonosVraagCode(code, group, panel);
  }
  void AntwoordenWissen() { e.AntwoordenWissen(); }
  int GeefAntwoordErnst(int number) const { return e.GeefAntwoordErnst(number); }
  int GeefAntwoordErnst(const std::string& code) const { return e.GeefAntwoordErnst(code); }
  THonosVraag GeefHonosVraag(const std::string& code) const { return e.GeefHonosVraag(code); }
  THonosAntwoord GeefHonosAntwoord(const std::string& code, int ernst) const {
    return e.GeefHonosAntwoord(code, ernst);
  }
  TZorgvraagtypering_ggz GeefZorgvraagtypering(const std::string& code) const {
    return e.GeefZorgvraagtypering(code);
  }

  void DoeHonosDynamisch(TRadioGroup& group, TPanel& panel, TButton& back) {
    e.DoeHonosDynamisch(group, panel, back);
  }
  TDynamische GeefDynamische(const std::string& node_id, int ernst) const { return e.GeefDynamische(node_id, ernst); }
  std::string GeefZorgvraagtyperingResultaat(const std::string& node_id) const {
    return e.GeefZorgvraagtyperingResultaat(node_id);
  }
  bool VulDynamischeItems(TSuperCluster sc) { return e.VulDynamischeItems(sc); }
  bool VulDynamischeItemsUitGeheugen(TSuperCluster sc) { return e.VulDynamischeItemsUitGeheugen(sc); }
  bool VulDynamischeItemsUitBestand(TSuperCluster sc) { return e.VulDynamischeItemsUitBestand(sc); }

  // Writing through these references changes the engine itself: setting close_request() or
  // back_request() to true before a step is what that step then reads.
  PerItem& answers() { return e.FAntwoordErnsten; }
  bool& close_request() { return e.CloseRequest; }
  bool& back_request() { return e.BackRequest; }
  bool& route_doorlopen() { return e.FRouteDoorlopen; }
  TResultaatHonos& resultaat_dynamisch() { return e.FResultaatDynamisch; }
  TResultaatHonos& resultaat_volledig() { return e.FResultaatVolledig; }
  std::vector<TDynamische>& dynamische_items() { return e.Dynamische_Items; }
  std::optional<TreeIndex>& tree_index() { return e.FTreeIndex; }
  // Same field as voorgesteld() below; either name reads and writes FVoorgesteldZorgvraagtype.
  std::string& voorgesteld_zorgvraagtype() { return e.FVoorgesteldZorgvraagtype; }
  bool& dynamische_route() { return e.FDynamischeRoute; }

  // Full route, scoring and result list.
  void DoeHonosVolledig(TRadioGroup& group, TPanel& panel, TButton& terug) { e.DoeHonosVolledig(group, panel, terug); }
  void BerekenScoresVolledigTraject() { e.BerekenScoresVolledigTraject(); }
  std::string GeefHoogsteZorgvraagtype() const { return e.GeefHoogsteZorgvraagtype(); }
  double GeefZorgvraagtypeCoefficient(const std::string& item, const std::string& type, int ernst) const {
    return e.GeefZorgvraagtypeCoefficient(item, type, ernst);
  }
  double GeefZorgvraagtypeConstante(const std::string& type) const { return e.GeefZorgvraagtypeConstante(type); }
  bool isCorrectSuperCluster(const std::string& hoofdgroep) const { return e.isCorrectSuperCluster(hoofdgroep); }
  std::string GeefResultaatPercentageTekst(const std::string& type) const {
    return e.GeefResultaatPercentageTekst(type);
  }
  void VulResultaatCombobox(TComboBox& combo) { e.VulResultaatCombobox(combo); }
  void ZetResultaatCombobox(TComboBox& combo) { e.ZetResultaatCombobox(combo); }
  TResultaatHonos GeefResultaatHonos(TComboBox& combo) const { return e.GeefResultaatHonos(combo); }

  TSuperCluster& super_cluster() { return e.FSuperCluster; }
  PerType& scores() { return e.Zorgvraagtype_som_score; }
  PerType& percentages() { return e.Zorgvraagtype_percentage; }
  std::string& voorgesteld() { return e.FVoorgesteldZorgvraagtype; }
  // A reference to the pointer slot for `sc`, so a test can read or replace the built-in tree the
  // engine uses for that supercluster.
  const TreeTable*& built_in_tree(TSuperCluster sc) { return e.FBuiltInTrees[sc]; }

 private:
  // A reference member: the peer cannot be reseated to another engine or copy-assigned.
  THonosPlus& e;
};
