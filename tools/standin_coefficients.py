"""Writes the stand-in scoring coefficients (zvt_coefficienten.csv).

The official model cannot be shipped. These values are shaped like it: each
coefficient is a scaled log ratio of how likely a severity is for a type,
compared with severity 4, under a severity profile per item and type (a light
type expects low severities, a severe type high ones; some items weigh more
than others). The profile values are then held to every property the official
table is known to have: its zero pattern, number of negatives, range, telling
rows, score bounds and the outcomes of answering every item at one severity.
Those hold exactly, and the generator refuses to write a table that breaks one.

Floats are added with math.fsum, whose result is the same to the last bit on
every Python: sum() adds them with compensation from Python 3.12 on, and
plainly before, so its totals differ between releases and the file with them.
"""
import csv
import math
import random

import check_coefficients as model
from check_coefficients import CLUSTER_OF, CONSTANTS, ITEMS, SEVERITIES, TYPES

NOTE = ("values are stand-ins for the official model; replace this file"
        " with the official file of the same format")

# Expected severity of each item (HV01..HV19) for each type.
PROFILES = {
    "ZT01": [0.3, 0.3, 0.4, 0.3, 0.5, 0.1, 0.9, 1.0, 0.7, 0.4, 0.3, 0.5, 0.3, 0.2, 0.1, 0.2, 0.5, 0.2, 0.2],
    "ZT02": [0.4, 0.4, 0.5, 0.4, 0.6, 0.2, 1.1, 1.2, 0.9, 0.6, 0.4, 0.7, 0.4, 0.4, 0.2, 0.3, 0.9, 0.5, 0.3],
    "ZT03": [0.7, 0.8, 0.8, 0.6, 0.8, 0.4, 1.7, 1.8, 1.4, 1.1, 0.8, 1.2, 0.7, 0.8, 0.4, 0.6, 1.4, 0.9, 0.6],
    "ZT04": [1.0, 1.2, 1.1, 0.9, 1.0, 0.6, 2.2, 2.3, 1.9, 1.6, 1.2, 1.8, 1.0, 1.2, 0.7, 0.9, 2.0, 1.5, 1.0],
    "ZT05": [1.5, 1.8, 1.5, 1.2, 1.2, 0.8, 2.9, 2.8, 2.5, 2.3, 1.7, 2.5, 1.4, 1.8, 1.0, 1.2, 2.6, 2.2, 1.5],
    "ZT06": [1.2, 0.8, 0.8, 0.9, 0.8, 1.9, 1.6, 1.8, 2.0, 1.6, 1.2, 1.9, 3.0, 0.8, 1.2, 0.8, 2.2, 1.6, 2.0],
    "ZT07": [1.0, 1.0, 1.0, 2.2, 1.5, 0.9, 2.0, 2.1, 2.2, 2.6, 1.8, 2.6, 1.5, 1.0, 0.8, 1.0, 3.0, 2.4, 1.4],
    "ZT08": [2.6, 2.4, 2.5, 1.0, 1.0, 1.0, 1.8, 2.2, 2.3, 1.8, 1.9, 2.0, 1.8, 2.2, 3.0, 2.4, 2.2, 2.0, 2.3],
    "ZT10": [1.0, 0.8, 1.0, 1.0, 0.5, 2.6, 1.5, 1.5, 1.4, 1.2, 0.8, 1.4, 1.8, 0.6, 0.6, 0.8, 0.4, 0.3, 0.5],
    "ZT11": [0.5, 0.4, 0.6, 0.6, 0.5, 0.9, 0.8, 0.9, 1.0, 0.8, 0.6, 1.0, 0.9, 0.5, 0.4, 0.6, 1.8, 1.4, 0.8],
    "ZT12": [0.7, 0.5, 0.7, 1.2, 0.8, 1.6, 1.0, 1.2, 1.8, 2.0, 1.2, 2.0, 1.4, 0.6, 0.6, 0.8, 2.6, 2.2, 1.2],
    "ZT13": [1.0, 0.6, 0.8, 1.4, 0.8, 3.0, 1.0, 1.3, 2.0, 2.2, 1.3, 2.2, 2.2, 0.7, 0.8, 0.8, 2.8, 2.5, 1.6],
    "ZT14": [1.8, 1.0, 1.0, 1.3, 0.6, 3.2, 1.4, 1.6, 1.8, 1.8, 1.0, 1.8, 2.6, 0.8, 1.2, 0.9, 1.8, 1.8, 1.5],
    "ZT15": [0.8, 1.6, 0.6, 1.4, 0.9, 2.8, 3.3, 1.8, 1.8, 2.2, 1.0, 2.0, 2.0, 1.4, 0.6, 0.6, 1.8, 1.6, 1.0],
    "ZT16": [1.8, 1.2, 3.2, 1.2, 1.2, 2.6, 1.4, 1.8, 2.2, 2.0, 2.0, 2.2, 2.4, 1.2, 1.8, 3.0, 2.6, 2.4, 2.2],
    "ZT17": [1.6, 1.0, 1.6, 1.2, 1.0, 2.2, 1.2, 1.6, 2.2, 2.0, 1.8, 2.2, 3.2, 1.0, 1.6, 1.6, 2.6, 2.4, 3.0],
    "ZT18": [0.5, 0.3, 0.4, 1.8, 1.2, 0.4, 0.9, 0.8, 0.8, 1.2, 0.6, 1.0, 0.8, 0.2, 0.3, 0.3, 0.6, 0.4, 0.3],
    "ZT19": [1.8, 0.6, 0.8, 3.0, 2.4, 1.5, 2.2, 2.3, 2.2, 3.0, 1.7, 2.6, 2.2, 0.5, 1.0, 0.6, 2.0, 1.7, 1.0],
    "ZT20": [1.8, 0.6, 0.6, 3.3, 2.4, 1.5, 1.8, 2.2, 2.0, 3.0, 1.6, 2.6, 2.2, 0.5, 1.0, 0.6, 1.6, 1.5, 1.0],
    "ZT21": [3.2, 1.0, 1.0, 3.2, 2.6, 2.4, 2.6, 3.2, 2.9, 3.3, 2.4, 3.0, 2.9, 0.8, 2.4, 0.9, 2.2, 2.1, 1.6],
}

# How strongly each item tells the types of a supercluster apart.
WEIGHTS = {
    "X": [1.0, 1.1, 0.9, 0.8, 0.0, 2.0, 1.4, 1.3, 1.0, 0.9, 0.0, 0.9, 0.8, 0.8, 0.9, 0.0, 1.1, 0.9, 0.0],
    "Y": [0.9, 0.8, 1.0, 0.8, 0.0, 1.8, 1.0, 0.9, 1.0, 1.1, 0.0, 1.0, 1.3, 0.7, 0.9, 0.0, 1.2, 1.1, 0.0],
    "Z": [1.2, 0.7, 0.7, 1.6, 1.3, 0.9, 1.0, 1.1, 0.9, 1.4, 0.0, 1.0, 0.9, 0.6, 0.8, 0.0, 0.8, 0.7, 0.0],
}
# Below severity 4 a severity is seldom much less likely than 4 itself, so negatives stay small.
NEGATIVE_DAMPING = 0.3
# How much rarer severity 4 is than a bell around the expected severity says, per supercluster.
LIFTS = {"X": 2.0, "Y": 2.0, "Z": 4.0}
# Negatives approach this size but never reach the table's smallest value, which is pinned.
NEGATIVE_FLOOR = 8.4
# Types other than TOP_TYPE stay at least this far below the highest reachable score.
OTHER_TOP_MARGIN = 3.0
SEED = 20210101

# Scores with every item at one severity: (severity, type) -> score. The
# percentages of a supercluster come from the differences of its scores.
# ZT01 at 227.597 shows as 227.60 while ZT02, 0.0955 higher, still shows as 227.69.
_X1 = 227.597
_Y1 = 120.0
_Z2 = 30.0
_Z3 = 20.0
TARGET_SCORES = {
    (0, "ZT11"): 113.47,
    (1, "ZT01"): _X1,
    (1, "ZT02"): _X1 + math.log(52.38487736973222 / 47.61512263026778),
    (3, "ZT06"): 90.48,
    (3, "ZT07"): 93.51,
    (3, "ZT08"): 122.92,
    (1, "ZT10"): _Y1 + math.log(12.24 / 45.27),
    (1, "ZT11"): _Y1,
    (1, "ZT12"): _Y1 + math.log(42.31 / 45.27),
    (1, "ZT17"): _Y1 + math.log(0.18 / 45.27),
    (2, "ZT18"): _Z2 + math.log(37.35 / 53.03),
    (2, "ZT19"): _Z2,
    (2, "ZT21"): _Z2 + math.log(9.62 / 53.03),
    (3, "ZT19"): _Z3 + math.log(9.41 / 58.02),
    (3, "ZT20"): _Z3,
    (3, "ZT21"): _Z3 + math.log(32.57 / 58.02),
}
# Highest reachable score of the types without a target, which sets their scale.
TOP_SCORES = {"ZT03": 214.0, "ZT04": 205.0, "ZT05": 196.0, "ZT13": 188.0, "ZT14": 192.0,
              "ZT15": 181.0, "ZT16": 176.0}
# The few negatives of the lightest type that take its lowest reachable score to the bound.
LIGHT_NEGATIVES = [("HV14", 3, "ZT01"), ("HV15", 3, "ZT01"), ("HV18", 3, "ZT01")]
# Types whose constant lies so near the lower bound that they take no further negatives.
LIGHT_TYPES = ("ZT01", "ZT02")
# The type whose severity-0 column is tuned so that its highest reachable score is the bound.
TOP_TYPE = "ZT02"


def _shape(severity, expected, lift):
    """Log ratio of a severity against severity 4: a bell around the expected severity, with
    severity 4 itself rarer than the bell says."""
    return lift + (4 - severity) * (4 + severity - 2 * expected) / 2


def _raw_table(rng):
    table = {}
    for item_index, item in enumerate(ITEMS):
        for severity in SEVERITIES:
            for zt in TYPES:
                if model.is_zero_cell(item, severity, zt):
                    table[(item, severity, zt)] = 0.0
                    continue
                shape = _shape(severity, PROFILES[zt][item_index] + rng.uniform(-0.15, 0.15),
                               LIFTS[CLUSTER_OF[zt]])
                value = WEIGHTS[CLUSTER_OF[zt]][item_index] * shape * rng.uniform(0.85, 1.15)
                table[(item, severity, zt)] = value * NEGATIVE_DAMPING if value < 0 else value
    return table


def _fixed_cells():
    return {(item, s, zt): value for item, s, zt, value in model.TELLING}


def _soften(value):
    """Keeps a negative value above the table's smallest, shrinking large ones most."""
    return -NEGATIVE_FLOOR * math.tanh(-value / NEGATIVE_FLOOR) if value < 0 else value


def _set_negative_count(table, fixed):
    """Flips the values nearest zero, for their type, so that exactly the stated number are negative."""
    movable = [k for k, v in table.items() if v != 0.0 and k not in fixed and k[2] not in LIGHT_TYPES]
    wanted = model.NEGATIVES - sum(1 for k, v in table.items() if v < 0 and k not in movable)
    type_size = {zt: math.fsum(abs(v) for k, v in table.items() if k[2] == zt) for zt in TYPES}
    by_size = sorted(movable, key=lambda k: (abs(table[k]) / type_size[k[2]], k))
    negatives = [k for k in by_size if table[k] < 0]
    for key in negatives[:max(0, len(negatives) - wanted)]:
        table[key] = -table[key]
    for key in [k for k in by_size if table[k] > 0][:max(0, wanted - len(negatives))]:
        table[key] = _soften(-table[key] * NEGATIVE_DAMPING)


def _scale_type(table, zt, factor):
    for key in table:
        if key[2] == zt:
            table[key] *= factor


def _scale_column(table, severity, zt, target_sum, fixed):
    """Scales the free positive cells of one column so that the column adds up to target_sum."""
    column = [(item, severity, zt) for item in ITEMS]
    free = [k for k in column if k not in fixed and table[k] > 0]
    rest = math.fsum(table[k] for k in column if k not in free)
    factor = (target_sum - rest) / math.fsum(table[k] for k in free)
    assert 0.75 < factor < 1.35, (severity, zt, factor)
    for key in free:
        table[key] *= factor


def _limit_top(table, zt, top, fixed):
    """Scales the free positive cells outside the type's target columns until its highest
    reachable score is top (for TOP_TYPE) or at most top (for the others)."""
    target_columns = {s for s, t in TARGET_SCORES if t == zt}
    free = [k for k in table if k[2] == zt and k[1] not in target_columns and k not in fixed and table[k] > 0]
    base = {k: table[k] for k in free}
    if zt != TOP_TYPE and model.score_range(table, zt)[1] <= top:
        return
    low, high = 0.0, 3.0
    for _ in range(100):
        middle = (low + high) / 2
        for key in free:
            table[key] = base[key] * middle
        if model.score_range(table, zt)[1] < top:
            low = middle
        else:
            high = middle
    assert 0.6 < low < 1.5, (zt, low)


def build():
    """The coefficient table as {(item, severity, type): value}, every property held."""
    rng = random.Random(SEED)
    table = _raw_table(rng)
    fixed = _fixed_cells()
    # Types with targets take the scale of their first target column, the others that of their top score.
    for zt in TYPES:
        targets = [(s, t) for s, t in TARGET_SCORES if t == zt]
        if targets:
            column = [(item, targets[0][0], zt) for item in ITEMS]
            pinned = math.fsum(fixed.get(k, 0.0) for k in column)
            free_sum = math.fsum(table[k] for k in column if k not in fixed)
            _scale_type(table, zt, (TARGET_SCORES[targets[0]] - CONSTANTS[zt] - pinned) / free_sum)
        else:
            reach = model.score_range(table, zt)[1] - CONSTANTS[zt]
            _scale_type(table, zt, (TOP_SCORES[zt] - CONSTANTS[zt]) / reach)
    table = {k: _soften(v) for k, v in table.items()}
    table.update(fixed)
    # The lightest type's few negatives take its lowest reachable score exactly to the bound.
    light = [abs(table[k]) for k in LIGHT_NEGATIVES]
    for key, value in zip(LIGHT_NEGATIVES, light):
        table[key] = value * (model.SCORE_BOUNDS[0] - CONSTANTS["ZT01"]) / math.fsum(light)
    _set_negative_count(table, fixed)
    for (s, zt), score in TARGET_SCORES.items():
        _scale_column(table, s, zt, score - CONSTANTS[zt], fixed)
    for zt in TYPES:
        _limit_top(table, zt, model.SCORE_BOUNDS[1] - (0.0 if zt == TOP_TYPE else OTHER_TOP_MARGIN), fixed)
    return {k: float(f"{v:.15g}") for k, v in table.items()}


def verify(table):
    broken = [f"{k}: {rule}" for k, v in table.items() for rule in model.cell_rules_broken(*k, v)]
    broken += model.table_failures(table)
    assert not broken, "\n".join(broken)


def write(data_dir):
    table = build()
    verify(table)
    with open(data_dir / model.FILE, "w", encoding="utf-8", newline="") as out:
        out.write(",".join(model.FIELDS) + " # " + NOTE + "\n")
        writer = csv.writer(out, lineterminator="\n")
        for item, s, zt in model.expected_keys():
            writer.writerow(["20210101", "", item, model.answer_code(item, s), s, zt,
                             repr(table[(item, s, zt)]), 1])
