"""Collects data-file violations and prints them as FILE:LINE: RULE."""
import sys


class Report:
    def __init__(self, data_dir):
        self.data_dir = data_dir
        self.violations = []

    def path(self, name):
        return self.data_dir / name

    def violation(self, file_name, line, rule):
        """Records one broken rule; line is 1-based, 0 when it concerns the whole file."""
        self.violations.append((file_name, line, rule))

    def finish(self):
        for file_name, line, rule in self.violations:
            print(f"{file_name}:{line}: {rule}")
        if self.violations:
            print(f"{len(self.violations)} violation(s)", file=sys.stderr)
            return 1
        print("data ok")
        return 0
