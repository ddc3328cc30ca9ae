"""Checks the three dynamic-route tree files against the rules the dynamic route relies on.

The figures below describe the official trees; the stand-in generator must
reproduce them and the official files must pass unchanged, so only stated
properties are checked here, never details of the stand-ins.
"""
import re
from dataclasses import dataclass, field

ITEM_CODE = re.compile(r"HV(0[1-9]|1[0-9])\Z")
TYPE_CODE = re.compile(r"ZT(0[1-9]|1[0-9]|2[01])\Z")
NODE_ID = re.compile(r"0\Z|([1-9][0-9]*)\.([1-9][0-9]*)\Z")
QUOTE_OR_BLANK = re.compile(r'["\x01-\x20]')
SEVERITIES = ("0", "1", "2", "3", "4")
DEEPEST_LEVEL = 14

# Every tree asks these items and no others.
ITEMS_ASKED = tuple(f"HV{n:02d}" for n in (1, 2, 3, 4, 6, 7, 8, 9, 10, 12, 13, 14, 15, 17, 18))


@dataclass(frozen=True)
class TreeFigures:
    """What is known of one official tree."""
    file_name: str
    root_item: str
    rows: int
    edge_rows: int
    nodes: int
    question_nodes: int
    leaf_nodes: int
    named_leaves: int
    no_suggestion_leaves: int
    nodes_per_level: tuple
    leaves_per_type: dict
    last_node: str
    # node id -> (item, severity without an edge row)
    four_edge_nodes: dict = field(default_factory=dict)
    # row number -> (node_id, node_inhoud, ernst, node_id_uit)
    quoted_rows: dict = field(default_factory=dict)
    # node id -> (item, next node per severity 0 to 4)
    quoted_nodes: dict = field(default_factory=dict)
    # (answers from the root as (item, severity), leaf reached, type it names or "")
    routes: tuple = ()
    shortest_route: int = 1


def _node_ids(level, first, last):
    return tuple(f"{level}.{n}" for n in range(first, last + 1))


TREES = (
    TreeFigures(
        file_name="dynamisch_X.csv", root_item="HV06",
        rows=122_883, edge_rows=68_268, nodes=68_269, question_nodes=13_654, leaf_nodes=54_615,
        named_leaves=11_912, no_suggestion_leaves=42_703,
        nodes_per_level=(1, 5, 25, 125, 420, 1_175, 3_325, 6_320, 9_455, 11_810, 12_595, 10_905, 7_350, 3_850, 908),
        leaves_per_type={"ZT01": 1_257, "ZT02": 490, "ZT03": 913, "ZT04": 1_332,
                         "ZT05": 786, "ZT06": 2_673, "ZT07": 3_851, "ZT08": 610},
        last_node="14.908",
        four_edge_nodes={"13.3466": ("HV14", "0"), "13.3511": ("HV15", "0")},
        quoted_rows={0: ("0", "HV06", "0", "1.1"), 4: ("0", "HV06", "4", "1.5"), 5: ("1.1", "HV07", "0", "2.1"),
                     155: ("3.1", "", "", ""), 156: ("3.2", "ZT01", "", "")},
        routes=(((("HV06", 0), ("HV07", 0), ("HV08", 0)), "3.1", ""),
                ((("HV06", 0), ("HV07", 0), ("HV08", 1)), "3.2", "ZT01")),
        shortest_route=3),
    TreeFigures(
        file_name="dynamisch_Y.csv", root_item="HV06",
        rows=116_425, edge_rows=64_680, nodes=64_681, question_nodes=12_936, leaf_nodes=51_745,
        named_leaves=8_219, no_suggestion_leaves=43_526,
        nodes_per_level=(1, 5, 20, 90, 445, 1_710, 4_155, 7_775, 11_275, 14_000, 12_175, 8_180, 3_435, 1_140, 275),
        leaves_per_type={"ZT10": 94, "ZT11": 171, "ZT12": 2_182, "ZT13": 2_708,
                         "ZT14": 767, "ZT15": 532, "ZT16": 1_283, "ZT17": 482},
        last_node="14.275",
        quoted_rows={5: ("1.1", "ZT11", "", "")},
        routes=(((("HV06", 0),), "1.1", "ZT11"),)),
    TreeFigures(
        file_name="dynamisch_Z.csv", root_item="HV04",
        rows=15_485, edge_rows=8_603, nodes=8_604, question_nodes=1_722, leaf_nodes=6_882,
        named_leaves=735, no_suggestion_leaves=6_147,
        nodes_per_level=(1, 5, 15, 75, 320, 965, 1_595, 1_710, 1_445, 965, 590, 405, 250, 175, 88),
        leaves_per_type={"ZT18": 127, "ZT19": 332, "ZT20": 169, "ZT21": 107},
        last_node="14.88",
        four_edge_nodes={"13.107": ("HV08", "0"), "13.118": ("HV14", "0"), "13.121": ("HV13", "0"),
                         "13.139": ("HV15", "0"), "13.151": ("HV10", "3"), "13.161": ("HV15", "0"),
                         "13.168": ("HV15", "0")},
        quoted_rows={5: ("1.1", "", "", ""), 6: ("1.2", "ZT18", "", ""),
                     15363: ("13.151", "HV10", "0", "14.77"), 15364: ("13.151", "HV10", "1", "14.78"),
                     15365: ("13.151", "HV10", "2", "14.79"), 15366: ("13.151", "HV10", "4", "14.80")},
        quoted_nodes={"0": ("HV04", _node_ids(1, 1, 5)), "1.3": ("HV02", _node_ids(2, 1, 5)),
                      "2.5": ("HV17", _node_ids(3, 21, 25))},
        routes=(((("HV04", 0),), "1.1", ""),
                ((("HV04", 1),), "1.2", "ZT18"),
                ((("HV04", 2), ("HV02", 4), ("HV17", 0)), "3.21", "ZT19"),
                ((("HV04", 2), ("HV02", 4), ("HV17", 1)), "3.22", ""))),
)


@dataclass
class Row:
    line: int
    node_id: str
    node_inhoud: str
    ernst: str
    node_id_uit: str

    def is_leaf(self):
        return self.ernst == "" and self.node_id_uit == ""


def decode(data):
    """Text of a tree file read the way the program reads a fallback file."""
    if data.startswith(b"\xef\xbb\xbf"):
        text = data[3:].decode("utf-8", errors="replace")
    elif data.startswith(b"\xff\xfe"):
        text = data[2:].decode("utf-16-le", errors="replace")
    elif data.startswith(b"\xfe\xff"):
        text = data[2:].decode("utf-16-be", errors="replace")
    else:
        text = data.decode("cp1252", errors="replace")
    return text.split("\0", 1)[0]


def split_lines(text):
    lines = re.split(r"\r\n|\r|\n", text)
    if lines and lines[-1] == "":
        lines.pop()
    return lines


def split_fields(line):
    """Fields of one line: comma-separated, double quotes, blanks U+0001..U+0020 not strict."""
    fields, i, n = [], 0, len(line)

    def skip_blanks(i):
        while i < n and "\x01" <= line[i] <= " ":
            i += 1
        return i

    i = skip_blanks(i)
    while i < n:
        if line[i] == '"':
            value, i = [], i + 1
            while i < n:
                if line[i] == '"':
                    if i + 1 < n and line[i + 1] == '"':
                        value.append('"')
                        i += 2
                        continue
                    i += 1
                    break
                value.append(line[i])
                i += 1
            fields.append("".join(value))
        else:
            start = i
            while i < n and line[i] != "," and not ("\x01" <= line[i] <= " "):
                i += 1
            fields.append(line[start:i])
        i = skip_blanks(i)
        if i < n and line[i] == ",":
            if i == n - 1:
                fields.append("")
            i = skip_blanks(i + 1)
    return fields


def level_of(node_id):
    return 0 if node_id == "0" else int(node_id.split(".")[0])


def sort_key(node_id):
    if node_id == "0":
        return (0, 0)
    level, number = node_id.split(".")
    return (int(level), int(number))


def types_of(tree):
    return set(tree.leaves_per_type)


class _TreeCheck:
    def __init__(self, tree, lines):
        self.tree = tree
        self.lines = lines
        self.violations = []
        self.rows = []
        self.nodes = {}  # node id -> list of row indexes, in file order

    def fail(self, line, rule):
        self.violations.append((line, rule))

    def run(self):
        if not self.lines:
            self.fail(0, "the file holds a header line")
        self.read_rows()
        self.group_nodes()
        kinds = self.check_nodes()
        self.check_links(kinds)
        self.check_sizes(kinds)
        self.check_quoted()
        self.check_routes(kinds)
        return self.violations

    def read_rows(self):
        types = types_of(self.tree)
        for number, line in enumerate(self.lines[1:], start=2):
            if not line.isascii():
                self.fail(number, "values are plain ASCII")
            if QUOTE_OR_BLANK.search(line):
                self.fail(number, "a row line holds no quotes or blanks")
                fields = split_fields(line)
            else:
                fields = line.split(",")
            if len(fields) != 7:
                self.fail(number, f"a row line splits into seven fields, not {len(fields)}")
                continue
            ingang, eind, node_id, inhoud, ernst, uit, mutatie = fields
            if ingang != "20210101" or eind != "" or mutatie != "1":
                self.fail(number, "Ingangsdatum is 20210101, Einddatum empty and Mutatie 1")
            row = Row(number, node_id, inhoud, ernst, uit)
            if not NODE_ID.match(node_id) or level_of(node_id) > DEEPEST_LEVEL:
                self.fail(number, f"node id {node_id!r} is 0 or level.running number, level 1 to 14")
                continue
            if row.is_leaf():
                if inhoud and inhoud not in types:
                    self.fail(number, f"rule 6: a leaf names a care demand type of the tree's own supercluster, not {inhoud!r}")
            elif not (ITEM_CODE.match(inhoud) and ernst in SEVERITIES and NODE_ID.match(uit)):
                self.fail(number, "a row is an edge row (item, severity 0 to 4, next node) or a leaf row")
                continue
            self.rows.append(row)

    def group_nodes(self):
        previous = None
        for index, row in enumerate(self.rows):
            if previous is not None and row.node_id != previous.node_id:
                if sort_key(row.node_id) < sort_key(previous.node_id):
                    self.fail(row.line, "rule 1: rows are sorted by level, then by running number")
                if row.node_id in self.nodes:
                    self.fail(row.line, f"rule 1: the rows of node {row.node_id} are adjacent")
            self.nodes.setdefault(row.node_id, []).append(index)
            previous = row

    def check_nodes(self):
        """Checks rules 2, 3 and 7 per node; returns node id -> item asked, or None for a leaf."""
        kinds = {}
        for node_id, indexes in self.nodes.items():
            rows = [self.rows[i] for i in indexes]
            first = rows[0].line
            if all(r.is_leaf() for r in rows):
                kinds[node_id] = None
                if len(rows) != 1:
                    self.fail(rows[1].line, f"rule 3: leaf node {node_id} has exactly one row")
                continue
            if any(r.is_leaf() for r in rows):
                self.fail(first, f"node {node_id} holds edge rows and leaf rows")
                continue
            item, missing = self.tree.four_edge_nodes.get(node_id, (None, None))
            expected = [s for s in SEVERITIES if s != missing]
            severities = [r.ernst for r in rows]
            if len(set(severities)) != len(severities):
                self.fail(first, f"rule 7: node {node_id} has one row per severity")
            if severities != expected:
                rule = (f"node {node_id} has the four edge rows {', '.join(expected)}" if missing
                        else f"rule 2: question node {node_id} has five edge rows in severity order 0 to 4")
                self.fail(first, rule)
            items = {r.node_inhoud for r in rows}
            if len(items) != 1:
                self.fail(first, f"rule 2: the edge rows of node {node_id} name one item")
            if item and rows[0].node_inhoud != item:
                self.fail(first, f"node {node_id} asks {item}")
            kinds[node_id] = rows[0].node_inhoud
        for node_id in self.tree.four_edge_nodes:
            if kinds.get(node_id) is None:
                line = self.rows[self.nodes[node_id][0]].line if node_id in self.nodes else 0
                self.fail(line, f"node {node_id} is a question node with four edge rows")
        root = kinds.get("0", "")
        if root != self.tree.root_item:
            line = self.rows[self.nodes["0"][0]].line if "0" in self.nodes else 0
            self.fail(line, f"rule 8: the root asks {self.tree.root_item}")
        return kinds

    def check_links(self, kinds):
        """Checks rule 4 (one parent one level up), the id scheme and rule 5 along every path."""
        parents = {}
        children = {}
        for row in self.rows:
            if row.is_leaf() or kinds.get(row.node_id) is None:
                continue
            if row.node_id_uit not in self.nodes:
                self.fail(row.line, f"rule 4: next node {row.node_id_uit} is a node of the tree")
            elif level_of(row.node_id_uit) != level_of(row.node_id) + 1:
                self.fail(row.line, f"rule 4: next node {row.node_id_uit} lies one level deeper")
            elif row.node_id_uit in parents:
                self.fail(row.line, f"rule 4: node {row.node_id_uit} is named by one edge row only")
            else:
                parents[row.node_id_uit] = row.node_id
                children.setdefault(row.node_id, []).append(row.node_id_uit)
        for node_id, indexes in self.nodes.items():
            if node_id != "0" and node_id not in parents:
                self.fail(self.rows[indexes[0]].line, f"rule 4: node {node_id} is named by an edge row")
        if "0" not in self.nodes:
            self.fail(0, "rule 1: the tree has a root node 0")
        numbers = {}
        for node_id in self.nodes:
            level, number = sort_key(node_id)
            numbers.setdefault(level, set()).add(number)
        for level, present in sorted(numbers.items()):
            if level and len(present) != max(present):
                self.fail(0, f"running numbers of level {level} count from 1 without gaps")
        self.check_paths(kinds, children)

    def check_paths(self, kinds, children):
        stack = [("0", frozenset())]
        while stack:
            node_id, asked = stack.pop()
            item = kinds.get(node_id)
            if item is None:
                continue
            if item in asked:
                self.fail(self.rows[self.nodes[node_id][0]].line,
                          f"rule 5: node {node_id} asks {item}, asked before on its path")
            below = asked | {item}
            stack.extend((child, below) for child in children.get(node_id, ()))

    def check_sizes(self, kinds):
        tree = self.tree
        leaves = [self.rows[self.nodes[n][0]] for n, item in kinds.items() if item is None]
        named = {}
        for leaf in leaves:
            if leaf.node_inhoud:
                named[leaf.node_inhoud] = named.get(leaf.node_inhoud, 0) + 1
        per_level = [0] * (DEEPEST_LEVEL + 1)
        for node_id in self.nodes:
            per_level[level_of(node_id)] += 1
        figures = (
            ("rows", len(self.rows), tree.rows),
            ("edge rows", sum(not r.is_leaf() for r in self.rows), tree.edge_rows),
            ("nodes", len(self.nodes), tree.nodes),
            ("question nodes", len(kinds) - len(leaves), tree.question_nodes),
            ("leaf nodes", len(leaves), tree.leaf_nodes),
            ("leaves that name a type", sum(named.values()), tree.named_leaves),
            ("no-suggestion leaves", len(leaves) - sum(named.values()), tree.no_suggestion_leaves),
        )
        for what, found, expected in figures:
            if found != expected:
                self.fail(0, f"the tree has {expected} {what}, not {found}")
        for level, (found, expected) in enumerate(zip(per_level, tree.nodes_per_level)):
            if found != expected:
                self.fail(0, f"level {level} has {expected} nodes, not {found}")
        for code, expected in tree.leaves_per_type.items():
            if named.get(code, 0) != expected:
                self.fail(0, f"{expected} leaves name {code}, not {named.get(code, 0)}")
            if not named.get(code):
                self.fail(0, f"rule 6: {code} is named by at least one leaf")
        asked = {item for item in kinds.values() if item is not None}
        if asked != set(ITEMS_ASKED):
            self.fail(0, f"the tree asks exactly {', '.join(ITEMS_ASKED)}")
        if self.rows:
            last = self.rows[-1]
            if last.node_id != tree.last_node or not last.is_leaf() or last.node_inhoud:
                self.fail(last.line, f"rule 9: the last row is the no-suggestion leaf {tree.last_node}")
        else:
            self.fail(0, f"rule 9: the last row is the no-suggestion leaf {tree.last_node}")

    def check_quoted(self):
        for number, expected in self.tree.quoted_rows.items():
            if number >= len(self.rows):
                self.fail(0, f"row {number} exists")
                continue
            row = self.rows[number]
            if (row.node_id, row.node_inhoud, row.ernst, row.node_id_uit) != expected:
                self.fail(row.line, f"row {number} is {','.join(expected)}")
        for node_id, (item, targets) in self.tree.quoted_nodes.items():
            rows = [self.rows[i] for i in self.nodes.get(node_id, ())]
            found = [(r.node_inhoud, r.ernst, r.node_id_uit) for r in rows]
            if found != [(item, s, t) for s, t in zip(SEVERITIES, targets)]:
                line = rows[0].line if rows else 0
                self.fail(line, f"node {node_id} asks {item} with next nodes {', '.join(targets)}")

    def check_routes(self, kinds):
        for answers, leaf_id, named in self.tree.routes:
            node_id = "0"
            for item, severity in answers:
                rows = [self.rows[i] for i in self.nodes.get(node_id, ())]
                step = [r for r in rows if r.node_inhoud == item and r.ernst == str(severity)]
                if kinds.get(node_id) != item or not step:
                    node_id = None
                    break
                node_id = step[0].node_id_uit
            route = ", ".join(f"{item} = {severity}" for item, severity in answers)
            leaf = self.rows[self.nodes[node_id][0]] if node_id in self.nodes else None
            if node_id != leaf_id or kinds.get(node_id, "") is not None or leaf.node_inhoud != named:
                self.fail(0, f"the route {route} ends at leaf {leaf_id} naming {named or 'no type'}")
        shallow = [n for n, item in kinds.items() if item is None and level_of(n) < self.tree.shortest_route]
        for node_id in shallow:
            self.fail(self.rows[self.nodes[node_id][0]].line,
                      f"the shortest route asks {self.tree.shortest_route} items, leaf {node_id} is shallower")


def check_text(tree, text):
    """Violations of one tree's text as (line, rule); line is 1-based, 0 for the whole file."""
    return _TreeCheck(tree, split_lines(text)).run()


def check(report):
    for tree in TREES:
        path = report.path(tree.file_name)
        try:
            data = path.read_bytes()
        except OSError as error:
            report.violation(tree.file_name, 0, f"the file can be read ({error.strerror})")
            continue
        for line, rule in check_text(tree, decode(data)):
            report.violation(tree.file_name, line, rule)
