#!/usr/bin/env python3
"""Checks every data file of a data folder against the rules the program relies on.

Each violation is reported as FILE:LINE: RULE. Exits 1 when there is any.
It checks what the program relies on, not what the stand-in generator
happens to produce, so the official files pass as well.

Usage: check_data.py DATA_DIR
"""
import pathlib
import sys

import check_items
import check_coefficients
import check_trees
from check_report import Report


def main(argv):
    if len(argv) != 2:
        print("usage: check_data.py DATA_DIR", file=sys.stderr)
        return 2
    report = Report(pathlib.Path(argv[1]))
    check_items.check(report)
    check_coefficients.check(report)
    check_trees.check(report)
    return report.finish()


if __name__ == "__main__":
    sys.exit(main(sys.argv))
