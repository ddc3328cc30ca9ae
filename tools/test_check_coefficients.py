"""The coefficient checker accepts data/ and rejects a copy broken in one way, at the right line."""
import pathlib
import sys
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))

import check_coefficients as model  # noqa: E402
from test_check_items import CheckerCase, replace, set_field, swap_lines  # noqa: E402

FILE = model.FILE


def line_of(item, severity, zt):
    return model.expected_keys().index((item, severity, zt)) + 2


def set_value(text):
    return set_field(6, text)


class CheckCoefficientsTest(CheckerCase):
    checker = staticmethod(model.check)
    files = [FILE]

    def test_data_folder_passes(self):
        self.assertEqual(self.violations(), [])

    def test_rejects_broken_rows(self):
        hv03 = line_of("HV03", 2, "ZT02")
        self.runLineCases([
            (FILE, 1, replace("ZVT_coefficient,", "Coefficient,"), "header"),
            (FILE, 40, replace(",1", ",1,1"), "fields"),
            (FILE, 40, set_value("1,5"), "fields"),
            (FILE, 40, set_value("abc"), "not a number"),
            (FILE, 40, set_value("nan"), "not a number"),
            (FILE, 3, set_field(5, "ZT01"), "repeats"),
            (FILE, 500, None, "missing"),
            (FILE, 60, set_field(3, "HA99"), "answer code"),
            (FILE, 60, set_field(7, "0"), "Mutatie"),
            (FILE, line_of("HV11", 1, "ZT03"), set_value("1.5"), "must be 0.0"),
            (FILE, line_of("HV05", 0, "ZT18"), set_value("0.0"), "must be non-zero"),
            (FILE, hv03, set_value("-9.0"), "outside"),
            (FILE, hv03, set_value("115.3"), "outside"),
            (FILE, hv03, set_value("0.30000000000000004"), "15 significant digits"),
            (FILE, line_of("HV01", 0, "ZT01"), set_value("27.4126100576387"), "must be 27.4126100576386"),
            (FILE, line_of("HV07", 1, "ZT05"), set_value("-8.5"), "must be -8.58422103582386"),
            (FILE, line_of("HV04", 3, "ZT07"), set_value("115.0"), "must be 115.20581362561"),
            (FILE, line_of("HV19", 4, "ZT21"), set_value("0.5"), "must be 0.0"),
        ])

    def test_rejects_swapped_rows_at_the_later_row(self):
        self.assertRejected(FILE, 12, "out of order", mutate_text=swap_lines(10, 11))

    def test_rejects_table_faults(self):
        # Each change keeps every single row valid but breaks a property of the whole table.
        self.runLineCases([
            (FILE, line_of("HV03", 2, "ZT02"), set_value("-1.5"), "negative coefficients"),
            (FILE, line_of("HV03", 2, "ZT02"), set_value("100.0"), "ZT02 reaches scores"),
            (FILE, line_of("HV01", 0, "ZT11"), set_value("16.5"), "ZT11 scores"),
            (FILE, line_of("HV02", 1, "ZT12"), set_value("20.0"), "ZT12 shows"),
            (FILE, line_of("HV02", 3, "ZT07"), set_value("60.0"), "suggests 'ZT07'"),
        ], reported_line=0)


class PercentageTextTest(unittest.TestCase):
    def test_formats_like_the_result_list(self):
        cases = [(52.38487736973222, "52,38%"), (60.303276133257036, "60,3%"), (100.0, "100%"),
                 (99.99999999998224, "100%"), (0.0, "0%"), (0.17870964595548963, "0,18%"), (-1.0, "- %")]
        for percentage, text in cases:
            with self.subTest(percentage=percentage):
                self.assertEqual(model.percentage_text(percentage), text)


if __name__ == "__main__":
    unittest.main()
