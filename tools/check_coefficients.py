"""Checks zvt_coefficienten.csv, the 1,900 scoring coefficients.

Besides the file's shape (header, keys, row order, fixed fields) it checks the
properties the scoring relies on: the zero pattern, the number of negatives,
the range and where its ends lie, the telling rows, the digits of each value,
the bounds of every reachable score and the all-one-severity outcomes that the
engine's tests expect. Those outcomes need the constants and red rules, which
are built into the program rather than supplied as data, so they are repeated
here.
"""
import csv
import math
import re
from decimal import Decimal, ROUND_HALF_UP

import check_items

FILE = "zvt_coefficienten.csv"
FIELDS = ["Ingangsdatum", "Einddatum", "Honosvraag_code", "Honosantwoord_code", "Ernst",
          "Zorgvraagtype_ggz_code", "ZVT_coefficient", "Mutatie"]

ITEMS = [f"HV{i:02d}" for i in range(1, 20)]
SEVERITIES = range(5)
TYPES = [f"ZT{t:02d}" for t in list(range(1, 9)) + list(range(10, 22))]
CLUSTER_TYPES = {"X": TYPES[0:8], "Y": TYPES[8:16], "Z": TYPES[16:20]}
CLUSTER_OF = {t: c for c, types in CLUSTER_TYPES.items() for t in types}

CONSTANTS = {
    "ZT01": -228.214999071507, "ZT02": -228.978979411541, "ZT03": -199.198222356967,
    "ZT04": -197.377328576571, "ZT05": -177.181606395723, "ZT06": -191.919156828141,
    "ZT07": -196.355862979251, "ZT08": -152.187536813211, "ZT10": -108.211299528011,
    "ZT11": -113.200706904112, "ZT12": -111.127269765603, "ZT13": -111.069324737222,
    "ZT14": -105.895702519196, "ZT15": -105.924624629537, "ZT16": -94.9659210219622,
    "ZT17": -94.5085900633266, "ZT18": -134.182259695346, "ZT19": -133.963082309043,
    "ZT20": -132.865358162007, "ZT21": -130.773738022776,
}


def _single(item, severities):
    return [((item, s),) for s in severities]


def _pairs(pairs):
    return [(("HV07", a), ("HV08", b)) for a, b in pairs]


_LOW_PAIRS = [(0, 0), (0, 1), (1, 0), (1, 1)]
_PAIRS_TO_2 = [(a, b) for a in range(3) for b in range(3)]
_PAIRS_TO_3 = [(a, b) for a in range(4) for b in range(4)]
_LIGHT = (_single("HV06", [2, 3, 4]) + _single("HV07", [2, 3, 4]) + _single("HV08", [2, 3, 4])
          + _pairs([(0, 0)]))

# Red rules: the type each excludes and the conditions (item, severity) that must all hold.
RED_RULES = [(t, conditions) for t, rules in [
    ("ZT01", _LIGHT),
    ("ZT02", _LIGHT),
    ("ZT03", _single("HV06", [2, 3, 4]) + _single("HV07", [3, 4]) + _single("HV08", [3, 4]) + _pairs(_LOW_PAIRS)),
    ("ZT04", _single("HV06", [2, 3, 4]) + _single("HV07", [4]) + _single("HV08", [4]) + _pairs(_PAIRS_TO_2)),
    ("ZT05", _single("HV06", [2, 3, 4]) + _pairs(_PAIRS_TO_3)),
    ("ZT06", _pairs(_PAIRS_TO_2) + _single("HV13", [0, 1, 2])),
    ("ZT07", _single("HV07", [4]) + _single("HV08", [4]) + _pairs(_LOW_PAIRS)),
    ("ZT08", _pairs(_PAIRS_TO_2) + _single("HV15", [0, 1, 2])),
    ("ZT10", _single("HV06", [0])),
    ("ZT11", _single("HV06", [2, 3, 4])),
    ("ZT12", _single("HV06", [0, 3, 4])),
    ("ZT13", _single("HV06", [0, 1, 2])),
    ("ZT14", _single("HV06", [0, 1, 2])),
    ("ZT15", _single("HV06", [0, 1]) + _single("HV07", [0, 1, 2])),
    ("ZT16", _single("HV06", [0, 1])),
    ("ZT17", _single("HV06", [0])),
    ("ZT18", _single("HV04", [0, 3, 4])),
    ("ZT19", _single("HV04", [0, 1, 4])),
    ("ZT20", _single("HV04", [0, 1, 2])),
    ("ZT21", _single("HV04", [0, 1])),
] for conditions in rules]

LOWEST = ("HV07", 1, "ZT05", -8.58422103582386)
HIGHEST = ("HV04", 3, "ZT07", 115.20581362561)
TELLING = [("HV01", 0, "ZT01", 27.4126100576386), ("HV01", 0, "ZT02", 27.5490150095823),
           ("HV06", 0, "ZT01", 64.385708066109), HIGHEST, LOWEST, ("HV19", 4, "ZT21", 0.0)]
NEGATIVES = 139
ZEROS = 716
# Every reachable score lies between about these bounds; "about" allows this much.
SCORE_BOUNDS = (-232.0, 246.0)
SCORE_SLACK = 0.5
# A score given to two decimals is met when it rounds to them.
SCORE_TOLERANCE = 0.005

# Outcomes with every item answered at one severity: (supercluster, severity,
# percentage text per type, approximate score per type, suggested type).
NO_SUGGESTION = {t: "- %" for t in TYPES}
EXAMPLES = [
    ("X", 0, NO_SUGGESTION, {}, ""),
    ("Z", 0, NO_SUGGESTION, {}, ""),
    ("X", 4, NO_SUGGESTION, {}, ""),
    ("Y", 4, NO_SUGGESTION, {}, ""),
    ("Z", 4, NO_SUGGESTION, {}, ""),
    ("Y", 0, {**{t: "0%" for t in CLUSTER_TYPES["Y"]}, "ZT11": "100%"}, {"ZT11": 113.47}, "ZT11"),
    ("X", 1, {**{t: "0%" for t in CLUSTER_TYPES["X"]}, "ZT01": "47,62%", "ZT02": "52,38%"},
     {"ZT01": 227.60, "ZT02": 227.69}, "ZT02"),
    ("X", 3, {**{t: "0%" for t in CLUSTER_TYPES["X"]}, "ZT08": "100%"},
     {"ZT06": 90.48, "ZT07": 93.51, "ZT08": 122.92}, "ZT08"),
    ("Y", 1, {**{t: "0%" for t in CLUSTER_TYPES["Y"]},
              "ZT10": "12,24%", "ZT11": "45,27%", "ZT12": "42,31%", "ZT17": "0,18%"}, {}, "ZT11"),
    ("Z", 2, {"ZT18": "37,35%", "ZT19": "53,03%", "ZT20": "0%", "ZT21": "9,62%"}, {}, "ZT19"),
    ("Z", 3, {"ZT18": "0%", "ZT19": "9,41%", "ZT20": "58,02%", "ZT21": "32,57%"}, {}, "ZT20"),
]

_NUMBER = re.compile(r"-?(\d+\.?\d*|\.\d+)([eE][-+]?\d+)?")


def answer_code(item, severity):
    return f"HA{(int(item[2:]) - 1) * 5 + severity + 1:02d}"


def is_zero_cell(item, severity, zt):
    """Whether the model gives this item, severity and type no weight at all."""
    cluster = CLUSTER_OF[zt]
    if severity == 4 or item in ("HV11", "HV16", "HV19"):
        return True
    if item == "HV05":
        return cluster != "Z"
    if cluster == "Z":
        return ((item == "HV02" and severity in (2, 3)) or (item == "HV04" and severity == 0)
                or (item in ("HV07", "HV14", "HV15") and severity == 3))
    return cluster == "X" and item == "HV06" and severity == 3


def cell_rules_broken(item, severity, zt, value):
    """Rules one coefficient breaks on its own, as texts."""
    broken = []
    if is_zero_cell(item, severity, zt) != (value == 0.0):
        broken.append(f"{item} {severity} {zt} must be {'0.0' if value != 0.0 else 'non-zero'}")
    if not LOWEST[3] <= value <= HIGHEST[3]:
        broken.append(f"{value!r} lies outside {LOWEST[3]!r} to {HIGHEST[3]!r}")
    if float(f"{value:.15g}") != value:
        broken.append(f"{value!r} is not the double nearest to a decimal of at most 15 significant digits")
    for t_item, t_severity, t_zt, t_value in TELLING:
        if (item, severity, zt) == (t_item, t_severity, t_zt) and value != t_value:
            broken.append(f"{item} {severity} {zt} must be {t_value!r}")
    return broken


def scores(coefficients, cluster, answers):
    """Score per type as the engine computes it; -1.0 marks an excluded type."""
    result = {}
    for zt in TYPES:
        if CLUSTER_OF[zt] != cluster:
            result[zt] = -1.0
            continue
        score = 0.0
        for item in ITEMS:
            if answers.get(item, -1) >= 0:
                score += coefficients[(item, answers[item], zt)]
        result[zt] = score + CONSTANTS[zt]
    for zt, conditions in RED_RULES:
        if all(answers.get(item, -1) == severity for item, severity in conditions):
            result[zt] = -1.0
    return result


def percentages(type_scores):
    """Percentage per type, or -1.0 for every type when no score is positive."""
    exps = {zt: math.exp(s) if s > 0.0 else 0.0 for zt, s in type_scores.items()}
    total = 0.0
    for value in exps.values():
        total += value
    if total <= 0.0:
        return {zt: -1.0 for zt in type_scores}
    return {zt: value * 100.0 / total for zt, value in exps.items()}


def percentage_text(percentage):
    """The percentage as the result list shows it: "0.##" with a decimal comma."""
    if percentage < 0.0:
        return "- %"
    rounded = Decimal(percentage).quantize(Decimal("0.01"), ROUND_HALF_UP)
    text = f"{rounded:f}".rstrip("0").rstrip(".")
    return text.replace(".", ",") + "%"


def suggestion(type_percentages):
    best, highest = "", -1.0
    for zt in TYPES:
        if type_percentages[zt] > highest:
            best, highest = zt, type_percentages[zt]
    return best


def example_failures(coefficients):
    """The all-one-severity outcomes that the table does not give, as texts."""
    failures = []
    for cluster, severity, texts, approx, suggested in EXAMPLES:
        case = f"supercluster {cluster} with every item {severity}"
        type_scores = scores(coefficients, cluster, {item: severity for item in ITEMS})
        type_percentages = percentages(type_scores)
        for zt in CLUSTER_TYPES[cluster]:
            shown = percentage_text(type_percentages[zt])
            if shown != texts[zt]:
                failures.append(f"{case}: {zt} shows {shown}, expected {texts[zt]}")
        for zt, expected in approx.items():
            if abs(type_scores[zt] - expected) > SCORE_TOLERANCE:
                failures.append(f"{case}: {zt} scores {type_scores[zt]:.4f}, expected about {expected:.2f}")
        found = suggestion(type_percentages)
        if found != suggested:
            failures.append(f"{case}: suggests '{found}', expected '{suggested}'")
    return failures


def score_range(coefficients, zt):
    """The lowest and highest score of the type over every set of answers."""
    low = high = CONSTANTS[zt]
    for item in ITEMS:
        values = [coefficients[(item, s, zt)] for s in SEVERITIES]
        low += min(0.0, *values)   # an unanswered item adds nothing
        high += max(0.0, *values)
    return low, high


def table_failures(coefficients):
    """Rules of the whole table, for a table that holds every key."""
    failures = []
    negatives = sum(1 for value in coefficients.values() if value < 0.0)
    if negatives != NEGATIVES:
        failures.append(f"{negatives} negative coefficients, expected {NEGATIVES}")
    zeros = sum(1 for value in coefficients.values() if value == 0.0)
    if zeros != ZEROS:
        failures.append(f"{zeros} zero coefficients, expected {ZEROS}")
    for zt in TYPES:
        low, high = score_range(coefficients, zt)
        if low < SCORE_BOUNDS[0] - SCORE_SLACK or high > SCORE_BOUNDS[1] + SCORE_SLACK:
            failures.append(f"{zt} reaches scores from {low:.2f} to {high:.2f},"
                            f" beyond about {SCORE_BOUNDS[0]:g} to {SCORE_BOUNDS[1]:g}")
    return failures + example_failures(coefficients)


def check(report):
    rows = check_items.read_table(report, FILE, FIELDS)
    if rows is None:
        return
    keys = [(item, str(s), zt) for item, s, zt in expected_keys()]
    found = check_items.index_rows(report, FILE, rows, keys, lambda fields: (fields[2], fields[4], fields[5]))
    coefficients = {}
    for (item, severity, zt), (line, fields) in found.items():
        date, end, code, mutatie, number = fields[0], fields[1], fields[3], fields[7], fields[6]
        check_items.check_fixed_fields(report, FILE, line, date, end, mutatie)
        if code != answer_code(item, int(severity)):
            report.violation(FILE, line, f"answer code {code} must be {answer_code(item, int(severity))}")
        if not _NUMBER.fullmatch(number):
            report.violation(FILE, line, f"coefficient '{number}' is not a number with a decimal point")
            continue
        value = float(number)
        coefficients[(item, int(severity), zt)] = value
        for rule in cell_rules_broken(item, int(severity), zt, value):
            report.violation(FILE, line, rule)
    if len(coefficients) == len(keys):
        for rule in table_failures(coefficients):
            report.violation(FILE, 0, rule)


def expected_keys():
    """(item, severity, type) of every row, in row order."""
    return [(item, s, zt) for item in ITEMS for s in SEVERITIES for zt in TYPES]
