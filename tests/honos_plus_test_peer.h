#pragma once

// Reaches the engine's private steps, so tests can drive them one by one.

#include <string>
#include <vector>

#include "engine/honos_plus.h"

class THonosPlusTestPeer {
 public:
  explicit THonosPlusTestPeer(THonosPlus& engine) : e(engine) {}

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

  bool VulDynamischeItems(TSuperCluster sc) { return e.VulDynamischeItems(sc); }
  bool VulDynamischeItemsUitGeheugen(TSuperCluster sc) { return e.VulDynamischeItemsUitGeheugen(sc); }
  bool VulDynamischeItemsUitBestand(TSuperCluster sc) { return e.VulDynamischeItemsUitBestand(sc); }

  PerItem& answers() { return e.FAntwoordErnsten; }
  bool& close_request() { return e.CloseRequest; }
  bool& back_request() { return e.BackRequest; }
  TResultaatHonos& resultaat_dynamisch() { return e.FResultaatDynamisch; }
  TResultaatHonos& resultaat_volledig() { return e.FResultaatVolledig; }
  std::vector<TDynamische>& dynamische_items() { return e.Dynamische_Items; }
  const DynamischeTabel*& ingebouwde_boom(TSuperCluster sc) { return e.IngebouwdeBomen[sc]; }

 private:
  THonosPlus& e;
};
