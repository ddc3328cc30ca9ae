// The dynamic route: a walk through the loaded decision tree that asks the
// item of each question node it reaches, follows the edge row of the chosen
// severity and stops at the first leaf. A Back returns to the previous node
// and clears its answer, so that node's item is asked again.
//
// The loaded tree comes from a table or from a file that nothing validates.
// Wherever the walk cannot go on (a node with no edge row for the severity
// chosen, a next node that no row has, a node whose rows name no item, an
// empty tree, a node asking an item that the path has asked already) it
// ends as at a leaf without a suggestion, so the full route follows and
// keeps the answers given.

#include <array>
#include <string>
#include <vector>

#include "engine/honos_plus.h"
#include "engine/table_lookups.h"
#include "engine/tree_index.h"
#include "tables/codes.h"

namespace {

// The edge rows of a node, indexed by severity; an empty row for a severity
// that the node has no edge row for.
using NodeRows = std::array<TDynamische, 5>;

NodeRows ReadNode(const TreeIndex& tree, const std::string& node_id) {
  NodeRows rows;
  for (int ernst = 0; ernst <= 4; ++ernst) rows[ernst] = GeefDynamische(tree, node_id, ernst);
  return rows;
}

// Whether `row` is the edge row that a lookup for `ernst` found; the empty
// row that a failed lookup gives never carries a severity.
bool IsRowForSeverity(const TDynamische& row, int ernst) { return row.ernst == std::to_string(ernst); }

// Whether the node has an edge row for the severity chosen.
bool LeadsOn(const NodeRows& rows, int ernst) {
  return ernst >= 0 && ernst <= 4 && IsRowForSeverity(rows[ernst], ernst);
}

// The item a question node asks: the one its severity-0 row names. A node
// that lacks that row still names its item in its other edge rows, and
// asking it keeps the four answers that do lead on. Empty for a node without
// edge rows.
std::string AskedItem(const NodeRows& rows) {
  for (int ernst = 0; ernst <= 4; ++ernst) {
    if (IsRowForSeverity(rows[ernst], ernst)) return rows[ernst].node_inhoud;
  }
  return {};
}

// Whether the item table holds `item`, so that it can be asked.
bool IsKnownItem(const std::string& item) { return !item.empty() && GeefHonosVraag(item).Honosvraag_code == item; }

// Whether a node of `path` asks `item`. A valid tree never asks an item twice
// on one path; asking it again would replace the answer that the path stands
// on, and a Back or Close there would wipe it. As every node of a path asks
// another item, this also ends any cycle.
bool AskedOnPath(const TreeIndex& tree, const std::vector<std::string>& path, const std::string& item) {
  for (const std::string& node_id : path) {
    if (AskedItem(ReadNode(tree, node_id)) == item) return true;
  }
  return false;
}

}  // namespace

void THonosPlus::DoeHonosDynamisch(TRadioGroup& AntwoordenRadioGroup, TPanel& VraagPanel, TButton& TerugButton) {
  FDynamischeRoute = true;
  const TreeIndex tree(FTreeLoader.Rows());  // the tree does not change during the walk
  std::string Huidige_node_id = "0";
  std::string ZorgvraagtyperingResultaat;
  TerugButton.SetVisible(true);
  std::vector<std::string> GepasseerdeNode_ids;

  while (ZorgvraagtyperingResultaat.empty() && !CloseRequest) {
    TerugButton.SetEnabled(!GepasseerdeNode_ids.empty());
    const NodeRows Huidige_node_dynamisch = ReadNode(tree, Huidige_node_id);
    const std::string item = AskedItem(Huidige_node_dynamisch);
    if (!IsKnownItem(item) || AskedOnPath(tree, GepasseerdeNode_ids, item)) {
      ZorgvraagtyperingResultaat = kNoSuggestion;
      break;
    }
    int itemIndexAntwoord = StelHonosVraagCode(item, AntwoordenRadioGroup, VraagPanel);
    if (itemIndexAntwoord >= 0) {
      if (!LeadsOn(Huidige_node_dynamisch, itemIndexAntwoord)) {
        ZorgvraagtyperingResultaat = kNoSuggestion;  // the answer stays for the full route
        break;
      }
      GepasseerdeNode_ids.push_back(Huidige_node_id);
      Huidige_node_id = Huidige_node_dynamisch[itemIndexAntwoord].node_id_uit;
      ZorgvraagtyperingResultaat = GeefZorgvraagtyperingResultaat(tree, Huidige_node_id);
    } else if (BackRequest) {
      BackRequest = false;
      if (GepasseerdeNode_ids.empty()) continue;  // already at the root: ask it again
      Huidige_node_id = GepasseerdeNode_ids.back();
      GepasseerdeNode_ids.pop_back();
      // The node returned to was asked, so it names a known item.
      const int HonosVraagVorige = ReadCodeNumber(AskedItem(ReadNode(tree, Huidige_node_id)), -1);
      if (HonosVraagVorige >= 1 && HonosVraagVorige <= 19) FAntwoordErnsten[HonosVraagVorige] = -1;
    }
  }

  FVoorgesteldZorgvraagtype = ZorgvraagtyperingResultaat;
  FRouteDoorlopen = true;
}
