/*
 * Tests TreeLoader, which fills its rows for one supercluster either from a built-in tree or from
 * that supercluster's CSV file. The fixture gives the loader only empty built-in trees, so every
 * load goes to a file written through TempDir. The cases fix how lines, fields, quotes, blanks and
 * encodings are read; which files give false and no rows; how much memory a large load takes; and
 * when a built-in tree is used instead of the file. Loads that could block or run long run in a
 * child process with a time limit.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <random>

#include "child_process.h"
#include "engine/tree_loading.h"
#include "fixture_trees.h"
#include "large_tree_file.h"
#include "platform/text_file.h"
#include "temp_dir.h"
#include "unreadable_files.h"

namespace {

using namespace std::string_literals;
using Rows = std::vector<std::string>;

// A row as its seven fields joined by '|', so that commas in a value show.
std::string Show(const TDynamische& row) {
  // Mutatie is printed as a number, so a value that failed to parse shows in the expected rows as
  // -1.
  return row.Ingangsdatum + "|" + row.Einddatum + "|" + row.node_id + "|" + row.node_inhoud + "|" + row.ernst +
         "|" + row.node_id_uit + "|" + std::to_string(row.Mutatie);
}

// Shows each row in order, so a loaded table compares as a vector of strings.
Rows Show(const std::vector<TDynamische>& rows) {
  Rows shown;
  for (const TDynamische& row : rows) shown.push_back(Show(row));
  return shown;
}

// ASCII text as UTF-16 with its mark.
std::string Utf16(const std::string& ascii, bool big_endian) {
  // The mark comes first in the chosen byte order, and each ASCII character then takes two bytes,
  // with the zero byte on the side that order puts the high byte.
  std::string bytes = big_endian ? "\xFE\xFF" : "\xFF\xFE";
  // The s suffix makes "\0" a one-character std::string; a plain literal here would be pointer
  // arithmetic on the character.
  for (char c : ascii) bytes += big_endian ? "\0"s + c : c + "\0"s;
  return bytes;
}

// The loader skips the first line whatever it holds, as the case with a header that looks like a
// row shows.
const std::string kHeader = "Ingangsdatum,Einddatum,node_id,node_inhoud,ernst,node_id_uit,Mutatie";
const std::string kRoot = "20210101,,0,HV04,0,1.1,1";
const std::string kLeaf = "20210101,,1.1,,,,1";
// How Show prints kRoot and kLeaf: empty fields stay empty and each Mutatie of 1 is kept.
const Rows kTwoRows = {"20210101||0|HV04|0|1.1|1", "20210101||1.1||||1"};

// A loader whose built-in trees are all empty, so that it reads the files.
class TreeLoadingTest : public ::testing::Test {
 protected:
  TempDir dir;
  // A tree with no rows is offered for every supercluster; it is below the 100 rows a built-in
  // tree needs, so every load reads the file.
  const FixtureTree no_tree{Tree{}};
  TreeLoader loader{no_tree.ForEverySupercluster()};

  // Writes the bytes to the one file name used for X, points X at it and returns whether loading X
  // succeeded.
  bool LoadFile(std::string_view bytes) {
    loader.SetBestandsnaam_Dynamisch_X(dir.Write("Dynamisch_X.csv", bytes));
    return loader.VulDynamischeItems(SuperCluster_X);
  }
  Rows Loaded() { return Show(loader.Rows()); }
};

struct FileCase {
  const char* name;
  std::string bytes;
  Rows rows;
};

// Lines may end in LF, CR LF or CR, and the first line is always dropped as the header. Lines that
// are empty or hold only blanks are skipped. A UTF-8 or UTF-16 mark is honoured, and a file
// without one is read as Windows-1252. Text after a U+0000 is ignored, so the row following it
// never loads.
TEST_F(TreeLoadingTest, FileLoadsEveryLineOfSevenFieldsAfterTheHeader) {
  const std::string two_rows = kHeader + "\n" + kRoot + "\n" + kLeaf + "\n";
  // Fields split at commas outside double quotes, and a doubled quote inside quotes stands for one
  // quote. Blanks and tabs around a value are trimmed, but a blank inside an unquoted value drops
  // the line. So does any count of fields other than seven, except that a comma followed by a
  // blank after the seventh field is accepted. An empty or non-numeric Mutatie loads as -1.
  const FileCase cases[] = {
      {"LF", two_rows, kTwoRows},
      {"CR LF", kHeader + "\r\n" + kRoot + "\r\n" + kLeaf + "\r\n", kTwoRows},
      {"CR", kHeader + "\r" + kRoot + "\r" + kLeaf, kTwoRows},
      {"header that looks like a row", kRoot + "\n" + kRoot + "\n" + kLeaf, kTwoRows},
      {"blank lines", kHeader + "\n" + kRoot + "\n\n \t\n" + kLeaf + "\n\n", kTwoRows},
      {"utf-8 mark", "\xEF\xBB\xBF" + two_rows, kTwoRows},
      {"utf-16 le mark", Utf16(two_rows, false), kTwoRows},
      {"utf-16 be mark", Utf16(two_rows, true), kTwoRows},
      {"utf-16 odd last byte", Utf16(two_rows, false) + "x", kTwoRows},
      {"utf-16 lone surrogate in the header", Utf16(two_rows, true).insert(2, "\xD8\x00"s), kTwoRows},
      {"windows-1252", "\xE9\n20210101,,0,HV\x80,0,1.1,1", {"20210101||0|HV\xE2\x82\xAC|0|1.1|1"}},
      {"comma after the seventh field", kHeader + "\n" + kRoot + ",\n" + kLeaf, {kTwoRows[1]}},
      {"comma and blank after the seventh field", kHeader + "\n" + kRoot + ", \n" + kLeaf, kTwoRows},
      {"six fields", kHeader + "\n20210101,,3.1,,,\n" + kLeaf, {kTwoRows[1]}},
      {"line ending in a comma", kHeader + "\n20210101,,3.1,,,,", {"20210101||3.1||||-1"}},
      {"Mutatie no number", kHeader + "\n20210101,,3.1,,,,1x", {"20210101||3.1||||-1"}},
      {"quoted comma", kHeader + "\n20210101,,0,HV04,0,\"1,1\",1", {"20210101||0|HV04|0|1,1|1"}},
      {"doubled quotes", kHeader + "\n20210101,,0,\"HV\"\"04\",0,1.1,1", {"20210101||0|HV\"04|0|1.1|1"}},
      {"blank inside a value", kHeader + "\n20210101,,0,HV 06,0,1.1,1\n" + kLeaf, {kTwoRows[1]}},
      {"blanks around values", kHeader + "\n 20210101 , , 0 ,HV04,\t0,1.1, 1 ", {kTwoRows[0]}},
      {"empty file", "", {}},
      {"utf-8 mark only", "\xEF\xBB\xBF", {}},
      {"header only", kHeader, {}},
      {"header line only", kHeader + "\r\n", {}},
      {"U+0000 in the third line", kHeader + "\n" + kRoot + "\n" + kLeaf + "\0" "5\n"s + kRoot + "\n", kTwoRows},
      {"utf-16 U+0000 in the third line", Utf16(kHeader + "\n" + kRoot + "\n" + kLeaf + "\0" "5\n"s + kRoot, false),
       kTwoRows},
  };
  // A fresh loader for each case keeps an earlier case's rows from being counted. Every case
  // expects true, even those that load no rows.
  for (const FileCase& c : cases) {
    TreeLoader fresh(no_tree.ForEverySupercluster());
    fresh.SetBestandsnaam_Dynamisch_X(dir.Write("Dynamisch_X.csv", c.bytes));
    EXPECT_TRUE(fresh.VulDynamischeItems(SuperCluster_X)) << c.name;
    EXPECT_EQ(Show(fresh.Rows()), c.rows) << c.name;
  }
}

// Each load runs in a child process, so that one that blocks or never ends
// fails instead of hanging the test.
TEST_F(TreeLoadingTest, FileThatCannotBeReadGivesFalseAndNoRowsAtOnce) {
  const std::string good = kHeader + "\n" + kRoot + "\n" + kLeaf + "\n";
  // The extra file is well-formed up to a last line with an invalid byte after the UTF-8 mark, so
  // its good lines must not be kept either.
  NamedPaths cases = UnreadableFiles(dir);
  cases.emplace_back("invalid utf-8 after the mark",
                     dir.Write("bad8.csv", "\xEF\xBB\xBF" + good + "20210101,,\xFF,,,,1\n"));
  for (const auto& [name, path] : cases) {
    // The loader is set up in the parent and used in the child; the child's verdict reaches the
    // parent only as its exit code.
    loader.SetBestandsnaam_Dynamisch_Y(path);
    const ChildOutcome load = RunInChild(
        [this] {
          const bool loaded = loader.VulDynamischeItems(SuperCluster_Y);
          // The child passes only when the load returns false and leaves the table empty, so a
          // load that keeps some rows before failing still fails the test.
          return !loaded && loader.Rows().empty() ? 0 : 1;
        },
        std::chrono::seconds(5));
    EXPECT_FALSE(load.timed_out) << name;
    EXPECT_EQ(load.exit_code, 0) << name << " gives false and no rows";
  }
}

// What a load holds at its peak beyond the rows it keeps: a small multiple of
// the file, however its bytes fall into lines and fields. A quarter of the
// largest size keeps the test quick; the benchmark measures the largest.
TEST_F(TreeLoadingTest, LargeFileTakesASmallMultipleOfItsSizeBesideItsRows) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "AddressSanitizer holds freed memory back, so the peak says nothing of the reader";
#endif
  // Three shapes of file from MakeLargeTreeFile, each a quarter of kMaxTextFileSize. Each is
  // loaded in a child that reports its peak memory growth in KiB.
  const std::pair<const char*, TreeFileContent> cases[] = {
      {"commas", kCommas}, {"line breaks", kLineBreaks}, {"rows", kRows}};
  for (const auto& [name, content] : cases) {
    const LargeTreeFile file = MakeLargeTreeFile(content, kMaxTextFileSize / 4);
    loader.SetBestandsnaam_Dynamisch_X(dir.Write("Dynamisch_X.csv", file.bytes));
    const ChildOutcome load = RunInChild(
        [&] {
          const bool loaded = loader.VulDynamischeItems(SuperCluster_X);
          return loaded && loader.Rows().size() == file.rows ? 0 : 1;
        },
        std::chrono::minutes(1));
    // ASSERT stops at a failed or short load, whose peak says nothing of a full read.
    ASSERT_EQ(load.exit_code, 0) << name;
    // The bound is the rows' own size, as row count times sizeof(TDynamische), plus three times
    // the file. For example, a 4096 KiB file with no rows may grow the child by at most 12288 KiB.
    const std::size_t rows_kib = file.rows * sizeof(TDynamische) / 1024;
    EXPECT_LE(static_cast<std::size_t>(load.peak_growth_kib), rows_kib + 3 * file.bytes.size() / 1024) << name;
  }
}

// Each supercluster has its own file-name setter, and loading Y reads only y.csv, giving its two
// leaf rows. A value that is no supercluster gives false and leaves the previous load's rows in
// place.
TEST_F(TreeLoadingTest, EachSuperclusterReadsItsOwnFileName) {
  loader.SetBestandsnaam_Dynamisch_X(dir.Write("x.csv", kHeader + "\n" + kRoot));
  loader.SetBestandsnaam_Dynamisch_Y(dir.Write("y.csv", kHeader + "\n" + kLeaf + "\n" + kLeaf));
  loader.SetBestandsnaam_Dynamisch_Z(dir.Write("z.csv", kHeader + "\n" + kLeaf));
  ASSERT_TRUE(loader.VulDynamischeItems(SuperCluster_Y));
  EXPECT_EQ(Loaded(), (Rows{kTwoRows[1], kTwoRows[1]}));
  EXPECT_FALSE(loader.VulDynamischeItems(static_cast<TSuperCluster>(3)));
  EXPECT_EQ(loader.Rows().size(), 2u);
}

// Random bytes, rich in separators and line breaks, after each kind of mark:
// loaded or refused, never read out of bounds.
TEST_F(TreeLoadingTest, BinaryFilesAreReadSafely) {
  // A fixed seed makes every run see the same bytes.
  std::mt19937 random(20210101);
  const std::string special = ",\"\r\n \t";
  for (std::string mark : {""s, "\xEF\xBB\xBF"s, "\xFF\xFE"s, "\xFE\xFF"s}) {
    std::string bytes = mark;
    for (int i = 0; i < 1 << 20; ++i) {
      unsigned draw = random();
      // Half the draws pick a separator, quote, line break or blank, and the rest a byte from 1 to
      // 255. So no U+0000 cuts the text short, and 1 << 20 draws give about a megabyte after the
      // mark.
      bytes += draw % 2 ? special[draw / 2 % special.size()] : static_cast<char>(1 + draw / 2 % 255);
    }
    bool loaded = LoadFile(bytes);
    // Without a mark the bytes fall back to Windows-1252, and under a UTF-16 mark bad units become
    // replacement sequences, so neither can be refused in decoding.
    if (!mark.starts_with("\xEF")) {
      EXPECT_TRUE(loaded) << "only a file with the UTF-8 mark can fail to decode";
    }
  }
}

// A built-in tree of `rows` leaf rows "n0", "n1", ...
Tree Leaves(int rows) {
  Tree tree;
  // An empty content makes each row a leaf, shown as "20210101||n0||||1".
  for (int i = 0; i < rows; ++i) tree.push_back(Row("n" + std::to_string(i), ""));
  return tree;
}

// A built-in tree of 99 rows counts as a placeholder: the loader reads the Z file instead. With no
// file it fails with no rows rather than falling back to the 99.
TEST_F(TreeLoadingTest, BuiltInTreeOfFewerThanHundredRowsGivesWayToTheFile) {
  const FixtureTree ninety_nine(Leaves(99));
  // The loader takes one table per supercluster in X, Y, Z order, so only Z gets the 99-row tree
  // here.
  TreeLoader with_placeholder({&Dynamische_X_Items, &Dynamische_Y_Items, &ninety_nine.Table()});
  with_placeholder.SetBestandsnaam_Dynamisch_Z(dir.Write("z.csv", kHeader + "\n" + kRoot + "\n" + kLeaf));
  EXPECT_TRUE(with_placeholder.VulDynamischeItems(SuperCluster_Z));
  EXPECT_EQ(Show(with_placeholder.Rows()), kTwoRows);

  TreeLoader without_file({&Dynamische_X_Items, &Dynamische_Y_Items, &ninety_nine.Table()});
  without_file.SetBestandsnaam_Dynamisch_Z(dir.Path("missing.csv"));
  EXPECT_FALSE(without_file.VulDynamischeItems(SuperCluster_Z));
  EXPECT_TRUE(without_file.Rows().empty());
}

// With 100 rows the built-in tree is used in table order, and the Y file, which holds only two
// rows, is not read.
TEST_F(TreeLoadingTest, BuiltInTreeOfHundredRowsIsCopiedAndTheFileLeftAlone) {
  const FixtureTree hundred(Leaves(100));
  TreeLoader built_in({&Dynamische_X_Items, &hundred.Table(), &Dynamische_Z_Items});
  built_in.SetBestandsnaam_Dynamisch_Y(dir.Write("y.csv", kHeader + "\n" + kRoot));
  EXPECT_TRUE(built_in.VulDynamischeItems(SuperCluster_Y));
  Rows rows = Show(built_in.Rows());
  ASSERT_EQ(rows.size(), 100u);
  EXPECT_EQ(rows.front(), "20210101||n0||||1");
  EXPECT_EQ(rows.back(), "20210101||n99||||1");
}

// BuiltInTrees offers no table for the value 3, so the load fails and no rows appear.
TEST_F(TreeLoadingTest, InvalidSuperclusterHasNoBuiltInTree) {
  TreeLoader built_in(BuiltInTrees());
  EXPECT_FALSE(built_in.VulDynamischeItems(static_cast<TSuperCluster>(3)));
  EXPECT_TRUE(built_in.Rows().empty());
}

struct BuiltInCase {
  TSuperCluster supercluster;
  std::size_t rows;
  std::vector<std::pair<std::size_t, std::string>> known;  // row index, row
};

// Pins each shipped tree's row count and some of its rows, so a change to the tables shows up. No
// file names are set, so the rows can only come from the built-in trees.
TEST(BuiltInTrees, EachSuperclusterLoadsItsWholeTreeInTableOrder) {
  const BuiltInCase cases[] = {
      {SuperCluster_X,
       122883,
       {{0, "20210101||0|HV06|0|1.1|1"},
        {4, "20210101||0|HV06|4|1.5|1"},
        {5, "20210101||1.1|HV07|0|2.1|1"},
        {155, "20210101||3.1||||1"},
        {156, "20210101||3.2|ZT01|||1"},
        {122882, "20210101||14.908||||1"}}},
      {SuperCluster_Y,
       116425,
       {{0, "20210101||0|HV06|0|1.1|1"}, {5, "20210101||1.1|ZT11|||1"}, {116424, "20210101||14.275||||1"}}},
      {SuperCluster_Z,
       15485,
       {{0, "20210101||0|HV04|0|1.1|1"},
        {5, "20210101||1.1||||1"},
        {6, "20210101||1.2|ZT18|||1"},
        {15363, "20210101||13.151|HV10|0|14.77|1"},
        {15366, "20210101||13.151|HV10|4|14.80|1"},
        {15484, "20210101||14.88||||1"}}},
  };
  for (const BuiltInCase& c : cases) {
    TreeLoader loader(BuiltInTrees());  // no file names: the built-in tree must do
    ASSERT_TRUE(loader.VulDynamischeItems(c.supercluster)) << int{c.supercluster};
    const std::vector<TDynamische>& items = loader.Rows();
    ASSERT_EQ(items.size(), c.rows) << int{c.supercluster};
    for (const auto& [index, row] : c.known) EXPECT_EQ(Show(items[index]), row) << int{c.supercluster} << " row " << index;
  }
}

}  // namespace
