#!/usr/bin/env python3
"""Writes the stand-in data files of data/ deterministically.

The official item texts, coefficients and decision trees cannot be shipped;
these stand-ins keep every stated property of the official files, so the
official files can replace them one for one.

Usage: generate_data.py [DATA_DIR]   (default: the data/ folder of this repo)
"""
import pathlib
import sys

import standin_items
import standin_coefficients
import standin_trees


def main(argv):
    data_dir = pathlib.Path(argv[1]) if len(argv) > 1 else pathlib.Path(__file__).resolve().parent.parent / "data"
    data_dir.mkdir(parents=True, exist_ok=True)
    standin_items.write(data_dir)
    standin_coefficients.write(data_dir)
    standin_trees.write(data_dir)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
