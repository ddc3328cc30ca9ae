"""The stand-in generators reproduce the committed data files byte for byte."""
import pathlib
import sys
import tempfile
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))

import standin_coefficients  # noqa: E402
import standin_items  # noqa: E402

DATA = pathlib.Path(__file__).resolve().parent.parent / "data"


def is_stand_in(path):
    """Whether the file is one of ours; the official files carry no such note."""
    with open(path, encoding="utf-8") as file:
        return "stand-in" in file.readline()


class GenerateTest(unittest.TestCase):
    def test_reproduces_data_files(self):
        cases = [(standin_items.write, ["honos_vragen.csv", "honos_antwoorden.csv"]),
                 (standin_coefficients.write, ["zvt_coefficienten.csv"])]
        with tempfile.TemporaryDirectory() as folder:
            out = pathlib.Path(folder)
            for write, names in cases:
                write(out)
                for name in names:
                    if not is_stand_in(DATA / name):
                        continue
                    with self.subTest(file=name):
                        self.assertEqual((out / name).read_bytes(), (DATA / name).read_bytes())


if __name__ == "__main__":
    unittest.main()
