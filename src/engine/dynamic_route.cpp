// The dynamic route: a walk through the loaded decision tree that asks the
// item of each question node it reaches, follows the edge row of the chosen
// severity and stops at the first leaf. A Back returns to the previous node
// and clears its answer, so that node's item is asked again.
//
// The loaded tree comes from a table or from a file that nothing validates.
// Wherever the walk cannot go on (a node with no edge row for the severity
// chosen, a next node that no row has, a node whose rows name no item, an
// empty tree, a path longer than any valid one) it ends as at a leaf without
// a suggestion, so the full route follows and keeps the answers given.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/honos_plus.h"
#include "tables/codes.h"

namespace {

// No item is asked twice on a path, so no valid path holds more answered
// nodes than there are items; a longer one can only come from a cycle.
constexpr std::size_t kLongestPath = 19;

using NodeRows = std::array<TDynamische, 5>;

// Whether `row` is the edge row that a lookup for `ernst` found; the empty
// row that a failed lookup gives never carries a severity.
bool IsRowForSeverity(const TDynamische& row, int ernst) { return row.ernst == std::to_string(ernst); }

// The first row of `rows`, in table order, of node `node_id` whose ernst is
// `ernst` (any ernst when null). With an index only that node's rows are read.
const TDynamische* FirstRow(const std::vector<TDynamische>& rows, const std::optional<TreeIndex>& index,
                             const std::string& node_id, const std::string* ernst) {
  auto past = [&](const TDynamische& row) {
    return row.node_id == node_id && (ernst == nullptr || row.ernst == *ernst);
  };
  if (index) {
    for (std::size_t i : index->RowsOf(node_id)) {
      if (past(rows[i])) return &rows[i];
    }
    return nullptr;
  }
  for (const TDynamische& row : rows) {
    if (past(row)) return &row;
  }
  return nullptr;
}

// Indexes the tree for the time of one walk, during which it does not change.
class IndexDuringWalk {
 public:
  IndexDuringWalk(std::optional<TreeIndex>& index, const std::vector<TDynamische>& rows)
      : index_(index) {
    index_.emplace(rows);
  }
  ~IndexDuringWalk() { index_.reset(); }
  IndexDuringWalk(const IndexDuringWalk&) = delete;
  IndexDuringWalk& operator=(const IndexDuringWalk&) = delete;

 private:
  std::optional<TreeIndex>& index_;
};

// Whether the node has an edge row for the severity chosen.
bool LeadsOn(const NodeRows& rows, int ernst) {
  return ernst >= 0 && ernst <= 4 && IsRowForSeverity(rows[ernst], ernst);
}

// The item a question node asks: the one its severity-0 row names. A node
// that lacks that row still names its item in its other edge rows, and
// asking it keeps the four answers that do lead on.
std::string AskedItem(const NodeRows& rows) {
  for (int ernst = 0; ernst <= 4; ++ernst) {
    if (IsRowForSeverity(rows[ernst], ernst)) return rows[ernst].node_inhoud;
  }
  return {};
}

}  // namespace

TDynamische THonosPlus::GeefDynamische(const std::string& Huidige_node_id, int vraag) const {
  const std::string ernst = std::to_string(vraag);
  const TDynamische* row = FirstRow(Dynamische_Items, FTreeIndex, Huidige_node_id, &ernst);
  return row != nullptr ? *row : TDynamische{};
}

std::string THonosPlus::GeefZorgvraagtyperingResultaat(const std::string& Huidige_node_id) const {
  const TDynamische* row = FirstRow(Dynamische_Items, FTreeIndex, Huidige_node_id, nullptr);
  if (row == nullptr || !row->ernst.empty()) return {};
  if (row->node_inhoud.starts_with("ZT")) return row->node_inhoud;
  return kNoSuggestion;
}

void THonosPlus::DoeHonosDynamisch(TRadioGroup& AntwoordenRadioGroup, TPanel& VraagPanel, TButton& TerugButton) {
  FDynamischeRoute = true;
  IndexDuringWalk index(FTreeIndex, Dynamische_Items);
  std::string Huidige_node_id = "0";
  std::string ZorgvraagtyperingResultaat;
  TerugButton.SetVisible(true);
  std::vector<std::string> GepasseerdeNode_ids;

  // The rows of a node, indexed by severity, and the item it asks; the item is
  // empty when the node cannot be asked (no edge rows, or no such item).
  auto ReadNode = [this](const std::string& node_id, NodeRows& rows) {
    for (int i = 0; i <= 4; ++i) rows[i] = GeefDynamische(node_id, i);
    std::string item = AskedItem(rows);
    return GeefHonosVraag(item).Honosvraag_code == item ? item : std::string();
  };

  while (ZorgvraagtyperingResultaat.empty() && !CloseRequest) {
    TerugButton.SetEnabled(!GepasseerdeNode_ids.empty());
    NodeRows Huidige_node_dynamisch;
    std::string item = ReadNode(Huidige_node_id, Huidige_node_dynamisch);
    if (item.empty() || GepasseerdeNode_ids.size() >= kLongestPath) {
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
      ZorgvraagtyperingResultaat = GeefZorgvraagtyperingResultaat(Huidige_node_id);
    } else if (BackRequest) {
      BackRequest = false;
      if (GepasseerdeNode_ids.empty()) continue;  // already at the root: ask it again
      Huidige_node_id = GepasseerdeNode_ids.back();
      GepasseerdeNode_ids.pop_back();
      int HonosVraagVorige = ReadCodeNumber(ReadNode(Huidige_node_id, Huidige_node_dynamisch), -1);
      if (HonosVraagVorige >= 1 && HonosVraagVorige <= 19) FAntwoordErnsten[HonosVraagVorige] = -1;
    }
  }

  FVoorgesteldZorgvraagtype = ZorgvraagtyperingResultaat;
  FRouteDoorlopen = true;
}
