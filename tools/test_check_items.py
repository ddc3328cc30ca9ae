"""The item checker accepts data/ and rejects a copy broken in one way, at the right line."""
import pathlib
import shutil
import sys
import tempfile
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))

import check_items  # noqa: E402
from check_report import Report  # noqa: E402

DATA = pathlib.Path(__file__).resolve().parent.parent / "data"
VRAGEN = check_items.ITEMS_FILE
ANTWOORDEN = check_items.ANSWERS_FILE


def set_field(index, value):
    """A line mutation that puts value into one comma-separated field (of an unquoted line)."""
    def mutate(line):
        fields = line.split(",")
        fields[index] = value
        return ",".join(fields)
    return mutate


def swap_lines(first, second):
    """A whole-text mutation that swaps two lines (0-based)."""
    def swap(text):
        lines = text.split("\n")
        lines[first], lines[second] = lines[second], lines[first]
        return "\n".join(lines)
    return swap


def replace(old, new):
    return lambda line: line.replace(old, new)


class CheckerCase(unittest.TestCase):
    """Runs a checker on a copy of data/ in which one file was changed."""
    checker = None
    files = []

    def violations(self, name=None, mutate_text=None, mutate_bytes=None):
        with tempfile.TemporaryDirectory() as folder:
            data_dir = pathlib.Path(folder)
            for file_name in self.files:
                shutil.copy(DATA / file_name, data_dir / file_name)
            path = data_dir / name if name else None
            if mutate_text:
                path.write_text(mutate_text(path.read_text(encoding="utf-8")), encoding="utf-8", newline="")
            if mutate_bytes:
                path.write_bytes(mutate_bytes(path.read_bytes()))
            report = Report(data_dir)
            self.checker(report)
            return report.violations

    def assertRejected(self, name, line, rule_part, **mutation):
        found = self.violations(name, **mutation)
        matches = [v for v in found if v[0] == name and v[1] == line and rule_part in v[2]]
        self.assertTrue(matches, f"expected '{rule_part}' at {name}:{line}, got {found}")

    def runLineCases(self, cases, reported_line=None):
        """Each case changes one line and expects the rule reported there (or at reported_line)."""
        for name, line, mutate, rule_part in cases:
            with self.subTest(name=name, line=line, rule=rule_part):
                self.assertRejected(name, line if reported_line is None else reported_line, rule_part,
                                    mutate_text=lambda text: on_line(text, line, mutate))


def on_line(text, number, mutate):
    """Applies mutate to line number (1-based) of text; mutate may return several lines or none."""
    lines = text.split("\n")
    lines[number - 1:number] = [mutate(lines[number - 1])] if mutate else []
    return "\n".join(lines)


class CheckItemsTest(CheckerCase):
    checker = staticmethod(check_items.check)
    files = [VRAGEN, ANTWOORDEN]

    def test_data_folder_passes(self):
        self.assertEqual(self.violations(), [])

    def test_accepts_header_without_note_and_crlf_line_ends(self):
        no_note = lambda text: text.replace(text.split("\n")[0], ",".join(check_items.ITEM_FIELDS), 1)
        self.assertEqual(self.violations(VRAGEN, mutate_text=no_note), [])
        self.assertEqual(self.violations(ANTWOORDEN, mutate_text=lambda t: t.replace("\n", "\r\n")), [])

    def test_rejects_broken_rows(self):
        hv14_line, ha71_line = 15, 72
        self.runLineCases([
            (VRAGEN, 1, replace("Honosvraag_beschrijving", "Beschrijving"), "header"),
            (VRAGEN, 5, replace(",1", ""), "fields"),
            (VRAGEN, 4, replace("HV03", "HV02"), "repeats"),
            (VRAGEN, 5, lambda line: line.replace("HV04", "HV20") + "\n" + line, "unexpected key HV20"),
            (VRAGEN, 7, set_field(0, "20200101"), "Ingangsdatum"),
            (VRAGEN, 7, set_field(1, "x"), "Einddatum"),
            (VRAGEN, 7, set_field(4, "2"), "Mutatie"),
            (VRAGEN, 5, replace("Cognitieve problemen", "Cognitieve stoornissen"), "HV04"),
            (VRAGEN, hv14_line, replace("Historisch: ", "Eerder: "), "Historisch"),
            (VRAGEN, 9, set_field(3, "x" * 92), "characters"),
            (VRAGEN, 9, set_field(3, "x" * 16), "characters"),
            (VRAGEN, 9, set_field(3, '"twee\nregels en nog wat tekst"'), "one line"),
            (ANTWOORDEN, 6, set_field(2, "HA50"), "answer code"),
            (ANTWOORDEN, 6, set_field(4, "5"), "unexpected key"),
            (ANTWOORDEN, 24, set_field(5, "x" * 27), "characters"),
            (ANTWOORDEN, 24, set_field(5, "x" * 482), "characters"),
            (ANTWOORDEN, ha71_line, replace("Geen problemen van deze aard", "Geen problemen van die aard"), "HV15"),
            (ANTWOORDEN, 7, replace(",Geen problemen op dit gebied", ",Nooit problemen op dit gebied"), "one and the same"),
            (ANTWOORDEN, 10, None, "missing"),
            (ANTWOORDEN, 13, lambda line: "", "fields"),
            (ANTWOORDEN, 30, replace('",1', ',1'), "malformed CSV"),
        ])

    def test_rejects_swapped_rows_at_the_later_row(self):
        self.assertRejected(VRAGEN, 4, "out of order", mutate_text=swap_lines(2, 3))

    def test_rejects_whole_file_faults(self):
        def repeat_text(text):
            lines = text.split("\n")
            lines[26] = set_field(5, lines[27].split(",")[5])(lines[26])
            return "\n".join(lines)
        cases = [
            (ANTWOORDEN, 0, "distinct", dict(mutate_text=repeat_text)),
            (ANTWOORDEN, 0, "U+2013", dict(mutate_text=lambda t: t.replace("\u2013", "-"))),
            (VRAGEN, 1, "byte order mark", dict(mutate_bytes=lambda b: b"\xef\xbb\xbf" + b)),
            (VRAGEN, 3, "UTF-8", dict(mutate_bytes=lambda b: b.replace(b"HV02,", b"HV02\xff,"))),
        ]
        for name, line, rule_part, mutation in cases:
            with self.subTest(rule=rule_part):
                self.assertRejected(name, line, rule_part, **mutation)

    def test_reports_missing_files(self):
        with tempfile.TemporaryDirectory() as folder:
            report = Report(pathlib.Path(folder))
            self.checker(report)
        self.assertEqual({(v[0], v[1]) for v in report.violations if "cannot be read" in v[2]},
                         {(VRAGEN, 0), (ANTWOORDEN, 0)})


if __name__ == "__main__":
    unittest.main()
