/*
 * Carries the engine's questioning: StelHonosVraagCode builds an item's caption and five answer
 * texts from the tables, Ask shows them, and AwaitAnswer sleeps and pumps window messages until an
 * answer, a Back (Terug) or a Close (Afsluiten) arrives. The two request flags are how the window
 * reaches a waiting engine; the chosen severity, or -1, becomes the item's answer.
 */
#include "engine/honos_plus.h"

#include "engine/table_lookups.h"

namespace {

// How long the wait loop sleeps between two rounds of message processing, and
// how long a chosen answer stays on screen before the next question.
constexpr int kPollMilliseconds = 200;
constexpr int kChosenMilliseconds = 300;

}  // namespace

THonosPlus::THonosPlus(const TreeTables& trees) : FTreeLoader(trees) {
  CloseRequest = false;
  BackRequest = false;
  FRouteDoorlopen = false;
}

void THonosPlus::Afsluiten() { CloseRequest = true; }

void THonosPlus::Terug() { BackRequest = true; }

void THonosPlus::AntwoordenWissen() {
  // The bounds 1..19 match PerItem, so every index passes the array's range check.
  for (int i = 1; i <= 19; ++i) {
    FAntwoordErnsten[i] = -1;
    FResultaatDynamisch.Ernsten[i] = -1;
    FResultaatVolledig.Ernsten[i] = -1;
  }
  FResultaatDynamisch.DatumTijd = 0;
  FResultaatVolledig.DatumTijd = 0;
}

int THonosPlus::Ask(const std::string& Question, const std::vector<std::string>& Answers,
                    TRadioGroup& AntwoordenRadioGroup, TPanel& VraagPanel) {
  VraagPanel.SetVisible(true);
  AntwoordenRadioGroup.SetCaption(Question);
  AntwoordenRadioGroup.ClearItems();
  for (const std::string& Answer : Answers) AntwoordenRadioGroup.AddItem(Answer);
  int result = AwaitAnswer(AntwoordenRadioGroup);
  VraagPanel.SetVisible(false);
  return result;
}

int THonosPlus::AwaitAnswer(TRadioGroup& AntwoordenRadioGroup) {
  AntwoordenRadioGroup.SetVisible(true);
  // Clearing the selection first makes -1 mean no answer yet; the loop then ends on a pick or
  // either request.
  AntwoordenRadioGroup.SetItemIndex(-1);
  AntwoordenRadioGroup.SetEnabled(true);
  while (AntwoordenRadioGroup.ItemIndex() == -1 && !CloseRequest && !BackRequest) {
    Application().Sleep(kPollMilliseconds);
    Application().ProcessMessages();
  }
  AntwoordenRadioGroup.SetEnabled(false);
  int result = -1;
  // A request wins over a selection made in the same round, so a Back or Close always returns -1.
  if (!CloseRequest && !BackRequest) {
    result = AntwoordenRadioGroup.ItemIndex();
    // The chosen answer stays on screen, disabled, while the window stays alive.
    Application().ProcessMessages();
    Application().Sleep(kChosenMilliseconds);
    Application().ProcessMessages();
  }
  AntwoordenRadioGroup.SetVisible(false);
  return result;
}

int THonosPlus::StelHonosVraagCode(const std::string& Honosvraag_code, TRadioGroup& ARadioGroup, TPanel& APanel) {
  THonosVraag Huidige_node_vraag = GeefHonosVraag(Honosvraag_code);
  std::vector<std::string> answers;
  for (int i = 0; i <= 4; ++i) {
    answers.push_back(GeefHonosAntwoord(Honosvraag_code, i).Honosantwoord_beschrijving);
  }
  std::string caption =
      "(" + Huidige_node_vraag.Honosvraag_code + ") " + Huidige_node_vraag.Honosvraag_beschrijving;
  int itemIndexAntwoord = Ask(caption, answers, ARadioGroup, APanel);
  // After a Back or Close the -1 is stored too, clearing whatever answer the item had.
  StoreAnswer(FAntwoordErnsten, Huidige_node_vraag, itemIndexAntwoord);
  return itemIndexAntwoord;
}
