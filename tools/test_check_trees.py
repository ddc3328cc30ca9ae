"""Tests of the tree checker on the data files and on broken copies, and of the tree generator."""
import pathlib
import shutil
import sys
import tempfile
import unittest

TOOLS = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(TOOLS))

import check_trees  # noqa: E402
import standin_trees  # noqa: E402
import test_generate  # noqa: E402
from check_report import Report  # noqa: E402

DATA = TOOLS.parent / "data"
TREES = {tree.file_name[-5]: tree for tree in check_trees.TREES}
_lines = {}


def lines_of(letter):
    """Lines of a data file; line n of the file is element n - 1."""
    if letter not in _lines:
        _lines[letter] = (DATA / TREES[letter].file_name).read_text(encoding="ascii").split("\n")[:-1]
    return list(_lines[letter])


def line_of(lines, prefix):
    return next(n for n, line in enumerate(lines, start=1) if line.startswith(prefix))


def violations(letter, lines):
    return check_trees.check_text(TREES[letter], "\n".join(lines) + "\n")


def edit_row(row, old, new):
    def mutate(lines):
        lines[row + 1] = lines[row + 1].replace(old, new, 1)
        return row + 2
    return mutate


def swap_last_rows(lines):
    lines[-1], lines[-2] = lines[-2], lines[-1]
    return len(lines)


def move_root_row_down(lines):
    root = lines.pop(2)
    lines.insert(6, root)
    return 7


def duplicate_last_leaf(lines):
    lines.insert(len(lines) - 1, lines[-2])
    return len(lines) - 1


def repeat_root_item_at_2_1(lines):
    first = line_of(lines, "20210101,,2.1,")
    for n in range(first - 1, first + 4):
        fields = lines[n].split(",")
        fields[3] = "HV04"
        lines[n] = ",".join(fields)
    return first


def ask_unused_item_at_level_13(lines):
    first = next(n for n, line in enumerate(lines, start=1)
                 if line.startswith("20210101,,13.") and ",HV" in line
                 and line.split(",")[2] not in TREES["Z"].four_edge_nodes)
    for n in range(first - 1, first + 4):
        fields = lines[n].split(",")
        fields[3] = "HV11"
        lines[n] = ",".join(fields)
    return 0


def orphan_1_5(lines):
    edit_row(4, ",1.5,", ",1.4,")(lines)
    return line_of(lines, "20210101,,1.5,")


def insert_garbage(lines):
    lines.insert(2, "garbage")
    return 3


def keep_header_only(lines):
    del lines[1:]
    return 0


def rename_last_leaf(lines):
    lines[-1] = lines[-1].replace("14.88", "14.89")
    return len(lines)


def move_last_leaf_up_a_level(lines):
    lines[-1] = lines[-1].replace("14.88", "13.176")
    return len(lines)


class CheckerAcceptsTest(unittest.TestCase):
    def test_data_files_pass(self):
        report = Report(DATA)
        check_trees.check(report)
        self.assertEqual(report.violations, [])

    def test_line_ends_and_marks_the_program_reads_pass(self):
        text = "\n".join(lines_of("Z")) + "\n"
        for name, data in (("CR LF with UTF-8 mark", b"\xef\xbb\xbf" + text.replace("\n", "\r\n").encode()),
                           ("CR only", text.replace("\n", "\r").encode()),
                           ("UTF-16 little-endian", b"\xff\xfe" + text.encode("utf-16-le"))):
            with self.subTest(name):
                self.assertEqual(check_trees.check_text(TREES["Z"], check_trees.decode(data)), [])

    def test_missing_files_are_reported(self):
        with tempfile.TemporaryDirectory() as empty:
            report = Report(pathlib.Path(empty))
            check_trees.check(report)
        self.assertEqual([(name, line) for name, line, _ in report.violations],
                         [(tree.file_name, 0) for tree in check_trees.TREES])


class MutationTest(unittest.TestCase):
    # (case, tree, mutation returning the line it touched or 0, expected line or None for
    #  the touched one, fragment of the rule broken)
    CASES = (
        ("eight fields", "Z", edit_row(3, ",1", ",1,1"), None, "seven fields"),
        ("blank inside a value", "Z", edit_row(0, "HV04", "HV 04"), None, "no quotes or blanks"),
        ("quoted value", "Z", edit_row(5, "1.1", '"1.1"'), None, "no quotes or blanks"),
        ("not ASCII", "Z", edit_row(5, ",1.1,", ",1.1\u00e9,"), None, "plain ASCII"),
        ("Mutatie not 1", "Z", edit_row(6, "ZT18,,,1", "ZT18,,,2"), None, "Mutatie 1"),
        ("severity 5", "Z", edit_row(0, ",0,1.1", ",5,1.1"), None, "edge row"),
        ("bad node id", "Z", edit_row(6, ",1.2,", ",1.02,"), None, "node id"),
        ("garbage line", "Z", insert_garbage, None, "seven fields"),
        ("header only", "Z", keep_header_only, 0, "15485 rows"),
        ("rows out of order", "Z", swap_last_rows, None, "rule 1: rows are sorted"),
        ("rows of a node apart", "Z", move_root_row_down, None, "rule 1: the rows of node 0 are adjacent"),
        ("item differs within a node", "X", edit_row(2, "HV06", "HV07"), 2, "rule 2: the edge rows of node 0"),
        ("severity twice", "X", edit_row(1, ",0,HV06,1,", ",0,HV06,0,"), 2, "rule 7"),
        ("severity out of order", "X", edit_row(1, ",0,HV06,1,", ",0,HV06,0,"), 2, "rule 2: question node 0"),
        ("four-edge node with the wrong severity", "Z", edit_row(15366, "HV10,4", "HV10,3"), 15365,
         "four edge rows 0, 1, 2, 4"),
        ("leaf with two rows", "Z", duplicate_last_leaf, None, "rule 3"),
        ("next node missing", "Z", edit_row(4, ",1.5,", ",1.9,"), None, "rule 4: next node 1.9 is a node"),
        ("next node not one level deeper", "Z", edit_row(4, ",1.5,", ",2.1,"), None, "one level deeper"),
        ("node with two parents", "Z", edit_row(4, ",1.5,", ",1.4,"), None, "named by one edge row only"),
        ("node without a parent", "Z", orphan_1_5, None, "rule 4: node 1.5 is named"),
        ("item asked twice on a path", "Z", repeat_root_item_at_2_1, None, "rule 5"),
        ("leaf names another supercluster's type", "X", edit_row(156, "ZT01", "ZT10"), None, "rule 6"),
        ("root asks another item", "X", lambda lines: [edit_row(r, "HV06", "HV13")(lines) for r in range(5)][0],
         2, "rule 8"),
        ("last row names a type", "X", edit_row(122882, "14.908,", "14.908,ZT01"), None, "rule 9"),
        ("leaf count of a type", "Y", edit_row(5, "ZT11", ""), 0, "171 leaves name ZT11"),
        ("named leaf count", "Y", edit_row(5, "ZT11", ""), 0, "8219 leaves that name a type"),
        ("quoted row", "Z", edit_row(6, "ZT18", "ZT19"), None, "row 6 is 1.2,ZT18"),
        ("route ends elsewhere", "X", edit_row(155, "3.1,", "3.1,ZT01"), 0, "the route HV06 = 0, HV07 = 0, HV08 = 0"),
        ("unlisted item asked", "Z", ask_unused_item_at_level_13, 0, "asks exactly"),
        ("gap in running numbers", "Z", rename_last_leaf, 0, "without gaps"),
        ("last row is another node", "Z", rename_last_leaf, None, "rule 9"),
        ("nodes per level", "Z", move_last_leaf_up_a_level, 0, "level 14 has 88 nodes"),
    )

    def test_each_mutation_is_reported_at_its_line(self):
        for case, letter, mutate, expected_line, fragment in self.CASES:
            with self.subTest(case):
                untouched = lines_of(letter)
                lines = list(untouched)
                touched = mutate(lines)
                self.assertNotEqual(lines, untouched, "the mutation changed nothing")
                line = touched if expected_line is None else expected_line
                found = violations(letter, lines)
                self.assertTrue(any(n == line and fragment in rule for n, rule in found),
                                f"no {fragment!r} at line {line} in {found[:8]}")


class GeneratorTest(unittest.TestCase):
    def test_reproduces_the_data_files(self):
        with tempfile.TemporaryDirectory() as scratch:
            scratch = pathlib.Path(scratch)
            coefficients = DATA / "zvt_coefficienten.csv"
            if coefficients.exists():
                shutil.copy(coefficients, scratch)
            standin_trees.write(scratch)
            for tree in check_trees.TREES:
                if not test_generate.is_stand_in(DATA / tree.file_name):
                    continue
                with self.subTest(tree.file_name):
                    self.assertEqual((scratch / tree.file_name).read_bytes(), (DATA / tree.file_name).read_bytes())


if __name__ == "__main__":
    unittest.main()
