"""Checks honos_vragen.csv and honos_antwoorden.csv, the item titles and answer texts.

Also holds the reading shared by the table checkers: the header line, the
field count of each row, and the rows' keys against the keys and order the
table must have.
"""
import csv
import io
import re

DATE = "20210101"
ITEMS_FILE = "honos_vragen.csv"
ANSWERS_FILE = "honos_antwoorden.csv"
ITEM_FIELDS = ["Ingangsdatum", "Einddatum", "Honosvraag_code", "Honosvraag_beschrijving", "Mutatie"]
ANSWER_FIELDS = ["Ingangsdatum", "Einddatum", "Honosantwoord_code", "Honosvraag_code",
                 "Honosantwoord_ernst", "Honosantwoord_beschrijving", "Mutatie"]

ITEM_CODES = [f"HV{i:02d}" for i in range(1, 20)]
ANSWER_KEYS = [(item, str(s)) for item in ITEM_CODES for s in range(5)]
TITLE_LENGTHS = (17, 91)
ANSWER_LENGTHS = (28, 481)
DISTINCT_ANSWERS = 92
SHARED_ANSWER_ITEMS = ["HV01", "HV02", "HV03", "HV04"]   # their severity-0 texts are one text
FIXED_TITLES = {"HV04": "Cognitieve problemen"}
FIXED_ANSWERS = {("HV15", "0"): "Geen problemen van deze aard"}
HISTORICAL = ("Historisch: ", ITEM_CODES[13:])
NON_ASCII = "éëï\u2013\u2019"

_INTEGER = re.compile(r"-?\d+")


def read_table(report, name, fields):
    """Gives the rows after the header as (line, fields), or None when the file is unreadable.

    The header names the fields in order, optionally followed by " # " and a note.
    Rows with another number of fields are reported and left out.
    """
    try:
        raw = report.path(name).read_bytes()
    except OSError as error:
        report.violation(name, 0, f"cannot be read: {error.strerror}")
        return None
    if raw.startswith(b"\xef\xbb\xbf"):
        report.violation(name, 1, "starts with a byte order mark")
        raw = raw[3:]
    try:
        text = raw.decode("utf-8")
    except UnicodeDecodeError as error:
        report.violation(name, raw[:error.start].count(b"\n") + 1, "is not valid UTF-8")
        return None
    stream = io.StringIO(text, newline="")
    header = stream.readline().rstrip("\r\n").split(" # ", 1)[0]
    if header != ",".join(fields):
        report.violation(name, 1, f"header must name the fields {','.join(fields)}")
    reader = csv.reader(stream, strict=True)
    rows, line = [], 2
    try:
        for record in reader:
            if len(record) != len(fields):
                report.violation(name, line, f"{len(record)} fields, expected {len(fields)}")
            else:
                rows.append((line, record))
            line = reader.line_num + 2
    except csv.Error as error:
        report.violation(name, line, f"malformed CSV: {error}")
    return rows


def index_rows(report, name, rows, expected, key_of):
    """Maps each expected key to its row's (line, fields).

    Reports keys the table cannot hold, keys that repeat, rows out of the
    expected order, and expected keys that no row has.
    """
    position = {key: index for index, key in enumerate(expected)}
    found, last = {}, -1
    for line, fields in rows:
        key = key_of(fields)
        if key not in position:
            report.violation(name, line, f"unexpected key {_show(key)}")
        elif key in found:
            report.violation(name, line, f"key {_show(key)} repeats line {found[key][0]}")
        else:
            if position[key] < last:
                report.violation(name, line, f"row {_show(key)} out of order: it must come before {_show(expected[last])}")
            last = max(last, position[key])
            found[key] = (line, fields)
    if not found:
        report.violation(name, 2, f"no rows: expected {len(expected)}")
        return found
    end = rows[-1][0] + 1
    for index, key in enumerate(expected):
        if key not in found:
            later = [found[k][0] for k in expected[index + 1:] if k in found]
            report.violation(name, min(later, default=end), f"row {_show(key)} is missing")
    return found


def _show(key):
    return " ".join(key) if isinstance(key, tuple) else key


def is_integer(text, value):
    return bool(_INTEGER.fullmatch(text)) and int(text) == value


def check_fixed_fields(report, name, line, date, end, mutatie):
    if date != DATE or end != "" or not is_integer(mutatie, 1):
        report.violation(name, line, f"Ingangsdatum, Einddatum and Mutatie must be {DATE}, empty and 1")


def _check_text(report, name, line, text, lengths, what):
    if not lengths[0] <= len(text) <= lengths[1]:
        report.violation(name, line, f"{what} has {len(text)} characters, expected {lengths[0]} to {lengths[1]}")
    if "\n" in text or "\r" in text:
        report.violation(name, line, f"{what} must be one line")


def _check_titles(report):
    rows = read_table(report, ITEMS_FILE, ITEM_FIELDS)
    if rows is None:
        return {}
    found = index_rows(report, ITEMS_FILE, rows, ITEM_CODES, lambda fields: fields[2])
    for code, (line, (date, end, _, title, mutatie)) in found.items():
        check_fixed_fields(report, ITEMS_FILE, line, date, end, mutatie)
        _check_text(report, ITEMS_FILE, line, title, TITLE_LENGTHS, "title")
        if code in FIXED_TITLES and title != FIXED_TITLES[code]:
            report.violation(ITEMS_FILE, line, f"title of {code} must be \"{FIXED_TITLES[code]}\"")
        prefix, historical = HISTORICAL
        if code in historical and not title.startswith(prefix):
            report.violation(ITEMS_FILE, line, f"title of {code} must begin with \"{prefix}\"")
    return {code: fields[3] for code, (_, fields) in found.items()}


def _check_answers(report):
    rows = read_table(report, ANSWERS_FILE, ANSWER_FIELDS)
    if rows is None:
        return {}
    found = index_rows(report, ANSWERS_FILE, rows, ANSWER_KEYS, lambda fields: (fields[3], fields[4]))
    for (item, severity), (line, (date, end, code, _, _, text, mutatie)) in found.items():
        check_fixed_fields(report, ANSWERS_FILE, line, date, end, mutatie)
        expected_code = f"HA{(int(item[2:]) - 1) * 5 + int(severity) + 1:02d}"
        if code != expected_code:
            report.violation(ANSWERS_FILE, line, f"answer code {code} must be {expected_code}")
        _check_text(report, ANSWERS_FILE, line, text, ANSWER_LENGTHS, "answer text")
        fixed = FIXED_ANSWERS.get((item, severity))
        if fixed is not None and text != fixed:
            report.violation(ANSWERS_FILE, line, f"answer of {item} at severity {severity} must be \"{fixed}\"")
    texts = {key: fields[5] for key, (_, fields) in found.items()}
    shared = [(item, "0") for item in SHARED_ANSWER_ITEMS]
    if all(key in texts for key in shared) and len({texts[key] for key in shared}) != 1:
        report.violation(ANSWERS_FILE, found[shared[1]][0],
                         f"the severity-0 texts of {', '.join(SHARED_ANSWER_ITEMS)} must be one and the same")
    if len(texts) == len(ANSWER_KEYS) and len(set(texts.values())) != DISTINCT_ANSWERS:
        report.violation(ANSWERS_FILE, 0, f"{len(set(texts.values()))} distinct answer texts, expected {DISTINCT_ANSWERS}")
    return texts


def check(report):
    titles = _check_titles(report)
    texts = _check_answers(report)
    if len(titles) == len(ITEM_CODES) and len(texts) == len(ANSWER_KEYS):
        everything = "".join(titles.values()) + "".join(texts.values())
        for char in NON_ASCII:
            if char not in everything:
                report.violation(ANSWERS_FILE, 0, f"no title or answer text holds {char} (U+{ord(char):04X})")
