"""Writes stand-in dynamic-route trees dynamisch_X.csv, dynamisch_Y.csv and dynamisch_Z.csv.

The official trees are not available. These keep every published figure of
them (sizes, nodes per level, leaves per type, the known rows and routes, the
nine nodes with four edge rows), so the official files can replace them one
for one. Where the figures leave room, a leaf names the type that the scoring
model favours for the answers on its path, a node whose types are hardest to
tell apart asks a further item, and the item asked is the one that best
separates the leading types, with a preference for items related to the
previous answer.
"""
import csv
import random

import check_trees

HEADER = ("Ingangsdatum,Einddatum,node_id,node_inhoud,ernst,node_id_uit,Mutatie"
          " # stand-in tree - not the official tree; the official file of the same format replaces it")

CONSTANTS = {
    "ZT01": -228.214999071507, "ZT02": -228.978979411541, "ZT03": -199.198222356967, "ZT04": -197.377328576571,
    "ZT05": -177.181606395723, "ZT06": -191.919156828141, "ZT07": -196.355862979251, "ZT08": -152.187536813211,
    "ZT10": -108.211299528011, "ZT11": -113.200706904112, "ZT12": -111.127269765603, "ZT13": -111.069324737222,
    "ZT14": -105.895702519196, "ZT15": -105.924624629537, "ZT16": -94.9659210219622, "ZT17": -94.5085900633266,
    "ZT18": -134.182259695346, "ZT19": -133.963082309043, "ZT20": -132.865358162007, "ZT21": -130.773738022776,
}


def _zt(*numbers):
    return {f"ZT{n:02d}" for n in numbers}


# Red rules: (item number, severity) -> excluded types.
SINGLE_RULES = {
    (4, 0): _zt(18, 19, 20, 21), (4, 1): _zt(19, 20, 21), (4, 2): _zt(20), (4, 3): _zt(18), (4, 4): _zt(18, 19),
    (6, 0): _zt(10, 12, 13, 14, 15, 16, 17), (6, 1): _zt(13, 14, 15, 16), (6, 2): _zt(1, 2, 3, 4, 5, 11, 13, 14),
    (6, 3): _zt(1, 2, 3, 4, 5, 11, 12), (6, 4): _zt(1, 2, 3, 4, 5, 11, 12),
    (7, 0): _zt(15), (7, 1): _zt(15), (7, 2): _zt(1, 2, 15), (7, 3): _zt(1, 2, 3), (7, 4): _zt(1, 2, 3, 4, 7),
    (8, 2): _zt(1, 2), (8, 3): _zt(1, 2, 3), (8, 4): _zt(1, 2, 3, 4, 7),
    (13, 0): _zt(6), (13, 1): _zt(6), (13, 2): _zt(6), (15, 0): _zt(8), (15, 1): _zt(8), (15, 2): _zt(8),
}
# Red rules on the pair HV07 = a and HV08 = b: (a, b) -> excluded types.
PAIR_RULES = {}
for _a in range(4):
    for _b in range(4):
        _low = _a < 2 and _b < 2
        _mid = _a < 3 and _b < 3
        PAIR_RULES[(_a, _b)] = (_zt(1, 2) if (_a, _b) == (0, 0) else set()) | (_zt(3, 7) if _low else set()) \
            | (_zt(4, 6, 8) if _mid else set()) | _zt(5)

# Severity around which each type lies, for when no coefficients can be read.
FALLBACK_SEVERITY = {
    "ZT01": 0.4, "ZT02": 0.8, "ZT03": 1.3, "ZT04": 1.9, "ZT05": 2.8, "ZT06": 2.1, "ZT07": 2.4, "ZT08": 2.7,
    "ZT10": 1.6, "ZT11": 0.7, "ZT12": 1.9, "ZT13": 2.8, "ZT14": 2.6, "ZT15": 2.4, "ZT16": 2.5, "ZT17": 2.3,
    "ZT18": 0.8, "ZT19": 1.5, "ZT20": 2.3, "ZT21": 3.1,
}

# Items a clinician tends to ask after one another: conduct and risk, mental state,
# daily functioning, history.
ITEM_GROUPS = ((1, 2, 3, 15), (6, 7, 8, 13), (4, 9, 10, 12), (14, 15, 17, 18))
ITEM_PAIRS = ((1, 15), (2, 7), (1, 3), (6, 13), (4, 10), (3, 17), (2, 18), (9, 12), (8, 14))

ITEMS = tuple(int(code[2:]) for code in check_trees.ITEMS_ASKED)
MASK_ALL = sum(1 << item for item in ITEMS)


def _relatedness():
    related = {}
    for group in ITEM_GROUPS:
        for a in group:
            for b in group:
                if a != b:
                    related[(a, b)] = 0.6
    for a, b in ITEM_PAIRS:
        related[(a, b)] = related[(b, a)] = 1.0
    return related


RELATED = _relatedness()


def read_coefficients(data_dir, types):
    """(item, severity) -> coefficient per type, from the coefficient file; None when it cannot be used."""
    try:
        with open(data_dir / "zvt_coefficienten.csv", encoding="utf-8-sig", newline="") as handle:
            records = list(csv.reader(handle))
        names = [name.split("#")[0].strip() for name in records[0]]
        columns = [names.index(n) for n in ("Honosvraag_code", "Ernst", "Zorgvraagtype_ggz_code", "ZVT_coefficient")]
        values = {}
        for record in records[1:]:
            if len(record) > max(columns):
                item, severity, code, value = (record[c] for c in columns)
                values[(int(item[2:]), int(severity), code)] = float(value)
        return {(item, s): tuple(values[(item, s, t)] for t in types) for item in ITEMS for s in range(5)}
    except (OSError, ValueError, KeyError, IndexError, UnicodeDecodeError):
        return None


def fallback_coefficients(types):
    return {(item, s): tuple(-(s - FALLBACK_SEVERITY[t]) ** 2 for t in types) for item in ITEMS for s in range(5)}


class Node:
    __slots__ = ("id", "path", "mask", "scores", "excluded", "item", "missing", "children", "content", "ban",
                 "parent")

    def __init__(self, node_id, path, mask, scores, excluded):
        self.id, self.path, self.mask, self.scores, self.excluded = node_id, path, mask, scores, excluded
        self.item = self.missing = self.content = self.ban = self.parent = None
        self.children = ()


class TreeBuilder:
    def __init__(self, tree, coefficients):
        self.tree = tree
        self.types = list(tree.leaves_per_type)
        self.coef = coefficients
        self.rng = random.Random("stand-in " + tree.file_name)
        self.type_bit = {t: 1 << i for i, t in enumerate(self.types)}
        self.single = {k: self.bits(v) for k, v in SINGLE_RULES.items()}
        self.pair = {k: self.bits(v) for k, v in PAIR_RULES.items()}
        self.four_edge = {n: (int(item[2:]), int(s)) for n, (item, s) in tree.four_edge_nodes.items()}
        self.forced_items, self.forced_leaves, self.forced_questions = self.forced_by_id()
        self.route_items, self.route_leaves = self.forced_by_route()

    def bits(self, codes):
        return sum(self.type_bit.get(code, 0) for code in codes)

    # What the figures fix -------------------------------------------------

    def forced_by_id(self):
        tree = self.tree
        items = {"0": int(tree.root_item[2:])}
        leaves = {tree.last_node: ""}
        for node_id, inhoud, ernst, uit in tree.quoted_rows.values():
            if ernst:
                items[node_id] = int(inhoud[2:])
            else:
                leaves[node_id] = inhoud
        for node_id, (item, _) in tree.quoted_nodes.items():
            items[node_id] = int(item[2:])
        for node_id, (item, _) in self.four_edge.items():
            items[node_id] = item
        return items, leaves, set(items)

    def forced_by_route(self):
        items, leaves = {}, {}
        for answers, leaf_id, named in self.tree.routes:
            path = ()
            for item, severity in answers:
                items[path] = int(item[2:])
                path += ((int(item[2:]), severity),)
            leaves[path] = (leaf_id, named)
        return items, leaves

    def question_counts(self):
        """Question nodes per level: each feeds five nodes of the next level, four at the listed nodes."""
        per_level = self.tree.nodes_per_level
        four_per_level = [0] * len(per_level)
        for node_id in self.four_edge:
            four_per_level[check_trees.level_of(node_id)] += 1
        counts = []
        for level in range(len(per_level)):
            below = per_level[level + 1] if level + 1 < len(per_level) else 0
            count, rest = divmod(below + four_per_level[level], 5)
            assert rest == 0, f"level {level + 1} cannot be fed by whole question nodes"
            counts.append(count)
        return counts, four_per_level

    def prefix_counts(self, level, counts, four_per_level):
        """Question nodes before a quoted node, as its row number fixes them: {nodes before: questions}."""
        start = 0
        for lower in range(level):
            start += 5 * counts[lower] - four_per_level[lower] + self.tree.nodes_per_level[lower] - counts[lower]
        prefixes = {}
        for row, (node_id, _, ernst, _) in self.tree.quoted_rows.items():
            if check_trees.level_of(node_id) != level or node_id == "0" or ernst not in ("", "0"):
                continue
            before = int(node_id.split(".")[1]) - 1
            four = sum(1 for n in self.four_edge if check_trees.level_of(n) == level
                       and int(n.split(".")[1]) <= before)
            questions, rest = divmod(row - start - before + four, 4)
            assert rest == 0 and 0 <= questions <= before, f"row {row} cannot start node {node_id}"
            prefixes[before] = questions
        return prefixes

    # Scoring along a path --------------------------------------------------

    def child(self, parent, node_id, item, severity):
        node = Node(node_id, *self.derive(parent, item, severity))
        node.parent = parent
        return node

    def derive(self, parent, item, severity):
        """Path, asked items, scores and excluded types of the node that answer leads to."""
        path = parent.path + ((item, severity),)
        excluded = parent.excluded | self.single.get((item, severity), 0)
        partner = {7: 8, 8: 7}.get(item)
        if partner:
            other = next((s for i, s in parent.path if i == partner), None)
            if other is not None:
                pair = (severity, other) if item == 7 else (other, severity)
                excluded |= self.pair.get(pair, 0)
        scores = tuple(a + b for a, b in zip(parent.scores, self.coef[(item, severity)]))
        return path, parent.mask | (1 << item), scores, excluded

    def ranked(self, node):
        """Allowed type indexes, best score first."""
        allowed = [i for i in range(len(self.types)) if not node.excluded >> i & 1]
        return sorted(allowed, key=lambda i: (-node.scores[i], i))

    def margin(self, node):
        ranked = self.ranked(node)
        if len(ranked) < 2:
            return float("inf")
        return node.scores[ranked[0]] - node.scores[ranked[1]]

    # Which nodes ask a further item ---------------------------------------

    def forced_kind(self, node):
        """True for a node that must ask, False for one that must be a leaf, None when free."""
        if node.id in self.forced_questions or node.path in self.route_items:
            return True
        if node.id in self.forced_leaves or node.path in self.route_leaves:
            return False
        return None

    def select_questions(self, nodes, count, prefixes, rank_rules):
        """Picks the count nodes that ask a further item: the forced ones, then those whose leading
        types lie closest. prefixes: {nodes before: how many of them ask}; rank_rules: {rank of an
        asking node: item its path must leave unasked}."""
        kinds = [self.forced_kind(n) for n in nodes]
        margins = [self.margin(n) for n in nodes]
        chosen = [k is True for k in kinds]
        bounds = sorted(prefixes.items()) + [(len(nodes), count)]
        start, before = 0, 0
        for end, total in bounds:
            segment = range(start, end)
            need = total - before - sum(chosen[i] for i in segment)
            free = sorted((i for i in segment if kinds[i] is None), key=lambda i: (margins[i], i))
            assert 0 <= need <= len(free), "too few nodes to ask further"
            for i in free[:need]:
                chosen[i] = True
            start, before = end, total
        ranks = [node for node, asks in zip(nodes, chosen) if asks]
        pinned = []
        for rank, item in sorted(rank_rules.items()):
            node = ranks[rank - 1]
            if node.mask >> item & 1:
                self.keep_free(node, item, pinned)
            node.ban = item
            pinned.append(node)
        return chosen

    def keep_free(self, node, item, pinned):
        """Leaves item unasked on the path to node by trading it, in the subtree of the ancestor
        that asks it, for an item the path does not ask yet; every path stays free of repeats."""
        ancestor = node.parent
        while ancestor.item != item:
            ancestor = ancestor.parent
        assert ancestor.id not in self.forced_items and ancestor.path not in self.route_items
        kept = {p.ban for p in pinned if self.descends(p, ancestor)}
        spare = min(i for i in ITEMS if not node.mask >> i & 1 and i not in kept)
        swap = {item: spare, spare: item}
        ancestor.item = spare
        stack = [ancestor]
        while stack:
            parent = stack.pop()
            for child in parent.children:
                if child.item is not None:
                    child.item = swap.get(child.item, child.item)
                severity = child.path[-1][1]
                child.path, child.mask, child.scores, child.excluded = self.derive(parent, parent.item, severity)
                stack.append(child)

    @staticmethod
    def descends(node, ancestor):
        while node is not None and node is not ancestor:
            node = node.parent
        return node is ancestor

    # Which item a node asks ------------------------------------------------

    def choose_item(self, node):
        forced = self.forced_items.get(node.id) or self.route_items.get(node.path)
        if forced:
            assert not node.mask >> forced & 1
            return forced
        free = [i for i in ITEMS if not node.mask >> i & 1 and i != node.ban]
        ranked = self.ranked(node)
        info = {}
        for item in free:
            spread = 0.0
            if len(ranked) >= 2:
                first, second = ranked[0], ranked[1]
                diffs = [self.coef[(item, s)][first] - self.coef[(item, s)][second] for s in range(5)]
                spread = max(diffs) - min(diffs)
                for s in range(5):
                    excluded = self.single.get((item, s), 0)
                    if (excluded >> first & 1) != (excluded >> second & 1):
                        spread += 10.0
            info[item] = spread
        top = max(info.values()) or 1.0
        previous = node.path[-1][0] if node.path else None
        severe = [i for i, s in node.path if s >= 2]
        jitter = {item: self.rng.random() for item in free}

        def appeal(item):
            follow_up = RELATED.get((previous, item), 0.0)
            severe_link = max((RELATED.get((i, item), 0.0) for i in severe), default=0.0)
            return info[item] / top + 0.5 * follow_up + 0.3 * severe_link + 0.05 * jitter[item]

        return max(free, key=lambda item: (appeal(item), -item))

    # The tree ---------------------------------------------------------------

    def build(self):
        counts, four_per_level = self.question_counts()
        root = Node("0", (), 0, tuple(CONSTANTS[t] for t in self.types), 0)
        levels = [[root]]
        for level, count in enumerate(counts):
            nodes = levels[-1]
            assert len(nodes) == self.tree.nodes_per_level[level]
            rank_rules = self.rank_rules(level + 1)
            chosen = self.select_questions(nodes, count, self.prefix_counts(level, counts, four_per_level), rank_rules)
            below, number = [], 0
            for node, asks in zip(nodes, chosen):
                if not asks:
                    continue
                node.item = self.choose_item(node)
                item, missing = self.four_edge.get(node.id, (None, None))
                assert item in (None, node.item)
                node.missing = missing
                children = []
                for severity in range(5):
                    if severity != missing:
                        number += 1
                        children.append(self.child(node, f"{level + 1}.{number}", node.item, severity))
                node.children = children
                below.extend(children)
            if below:
                levels.append(below)
        self.name_leaves([n for nodes in levels for n in nodes if n.item is None])
        return levels

    def rank_rules(self, level):
        """Asking nodes of the level above a listed four-edge node must leave its item unasked."""
        rules = {}
        for node_id, (item, _) in self.four_edge.items():
            if check_trees.level_of(node_id) == level:
                assert not any(check_trees.level_of(n) == level - 1 for n in self.four_edge)
                rules[(int(node_id.split(".")[1]) - 1) // 5 + 1] = item
        return rules

    def name_leaves(self, leaves):
        quota = dict(self.tree.leaves_per_type)
        open_leaves = []
        for leaf in leaves:
            fixed = self.forced_leaves.get(leaf.id)
            if leaf.path in self.route_leaves:
                leaf_id, fixed = self.route_leaves[leaf.path]
                assert leaf_id == leaf.id, f"route ends at {leaf.id}, not {leaf_id}"
            if fixed is None:
                open_leaves.append(leaf)
                continue
            leaf.content = fixed
            if fixed:
                quota[fixed] -= 1
        # A leaf names the type it favours most clearly; types still short of
        # their count then take the leaves where they come closest.
        offers = []
        for index, leaf in enumerate(open_leaves):
            allowed = [i for i in range(len(self.types)) if not leaf.excluded >> i & 1]
            for i in range(len(self.types)):
                rivals = [leaf.scores[j] for j in allowed if j != i]
                lead = leaf.scores[i] - max(rivals) if rivals else 1e6
                offers.append((lead if i in allowed else lead - 1e9, index, i))
        offers.sort(key=lambda offer: (-offer[0], offer[1], offer[2]))
        for _, index, i in offers:
            leaf, code = open_leaves[index], self.types[i]
            if leaf.content is None and quota[code] > 0:
                leaf.content = code
                quota[code] -= 1
        assert not any(quota.values())
        for leaf in open_leaves:
            if leaf.content is None:
                leaf.content = ""


def tree_text(tree, coefficients):
    levels = TreeBuilder(tree, coefficients).build()
    lines = [HEADER]
    for nodes in levels:
        for node in nodes:
            if node.item is None:
                lines.append(f"20210101,,{node.id},{node.content},,,1")
                continue
            severities = [s for s in range(5) if s != node.missing]
            for severity, child in zip(severities, node.children):
                lines.append(f"20210101,,{node.id},HV{node.item:02d},{severity},{child.id},1")
    return "\n".join(lines) + "\n"


def write(data_dir):
    for tree in check_trees.TREES:
        types = list(tree.leaves_per_type)
        coefficients = read_coefficients(data_dir, types) or fallback_coefficients(types)
        text = tree_text(tree, coefficients)
        violations = check_trees.check_text(tree, text)
        assert not violations, f"{tree.file_name}: {violations[:5]}"
        with open(data_dir / tree.file_name, "w", encoding="ascii", newline="\n") as handle:
            handle.write(text)
