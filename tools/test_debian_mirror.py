"""The Debian root's mirror is the first entry of the machine's apt sources that serves Debian's main archive."""
import pathlib
import subprocess
import tempfile
import textwrap
import unittest

SCRIPT = pathlib.Path(__file__).resolve().parent / "debian_mirror.sh"

DEBIAN_KEY = "/usr/share/keyrings/debian-archive-keyring.gpg"
MAIN_AND_SECURITY = f"""\
    Types: deb
    URIs: http://apt.example/debian
    Suites: bookworm bookworm-updates
    Components: main
    Signed-By: {DEBIAN_KEY}

    Types: deb
    URIs: http://apt.example/debian-security
    Suites: bookworm-security
    Components: main
    Signed-By: {DEBIAN_KEY}
"""
SECURITY_ONLY = "deb http://apt.example/debian-security bookworm-security main\n"
VENDORS = """\
    Types: deb
    URIs: https://vendor.example/node_20.x
    Suites: nodistro
    Components: main
    Signed-By: /usr/share/keyrings/vendor.gpg

    Types: deb
    URIs: https://php.example/php/
    Suites: bookworm
    Components: main
    Signed-By:
     -----BEGIN PGP PUBLIC KEY BLOCK-----
     .
     mQINBGSkZlsBEADfakekeyfakekey
     -----END PGP PUBLIC KEY BLOCK-----
"""

# (name, {file under the apt folder: text}, the mirror, or None when none serves)
CASES = [
    ("deb822, main archive beside the security archive",
     {"sources.list.d/debian.sources": MAIN_AND_SECURITY}, "http://apt.example/debian"),
    ("one-line entry",
     {"sources.list": "deb http://apt.example/debian bookworm main contrib non-free-firmware\n"},
     "http://apt.example/debian"),
    ("one-line entry with options in brackets",
     {"sources.list": f"deb [ arch=amd64 signed-by={DEBIAN_KEY} ] http://apt.example/debian bookworm main\n"},
     "http://apt.example/debian"),
    ("comments, disabled and source-only entries passed over",
     {"sources.list.d/a.sources": "Enabled: no\nTypes: deb\nURIs: http://off.example/debian\n"
                                  "Suites: bookworm\nComponents: main\n",
      "sources.list.d/b.list": textwrap.dedent("""\
          # deb http://old.example/debian bookworm main
          deb-src http://src.example/debian bookworm main
          deb cdrom:[Debian GNU/Linux 12 _Bookworm_ - Official amd64 DVD]/ bookworm main
          deb http://apt.example/debian bookworm main # the local mirror
          """)},
     "http://apt.example/debian"),
    ("the security archive listed first",
     {"sources.list": SECURITY_ONLY + "deb http://apt.example/debian bookworm-updates main\n"},
     "http://apt.example/debian"),
    ("other vendors listed first, by key, suite and component",
     {"sources.list.d/0-vendors.sources": VENDORS,
      "sources.list.d/1-vendor.list": textwrap.dedent("""\
          deb [signed-by=/etc/apt/keyrings/vendor.asc] https://sql.example/debian bookworm main
          deb https://containers.example/linux/debian bookworm stable
          deb https://cloud.example/apt cloud-sdk-bookworm main
          """),
      "sources.list.d/debian.sources": MAIN_AND_SECURITY},
     "http://apt.example/debian"),
    ("several URIs on one line, the first that debootstrap can fetch from",
     {"sources.list.d/debian.sources": "Types: deb\n"
                                       "URIs: mirror+file:/etc/apt/mirrors.txt http://a.example/debian"
                                       " http://b.example/debian\nSuites: trixie\nComponents: main\n"},
     "http://a.example/debian"),
    ("apt's order: sources.list, then both kinds of parts by name",
     {"sources.list": "deb http://first.example/debian bookworm main\n",
      "sources.list.d/a.list": "deb http://second.example/debian bookworm main\n"},
     "http://first.example/debian"),
    ("apt's order among the parts",
     {"sources.list.d/b.list": "deb http://second.example/debian bookworm main\n",
      "sources.list.d/a.sources": "Types: deb\nURIs: http://first.example/debian\n"
                                  "Suites: stable\nComponents: main\n"},
     "http://first.example/debian"),
    ("nothing but the security archive and vendors, and a part apt does not read",
     {"sources.list": SECURITY_ONLY,
      "sources.list.d/vendors.sources": VENDORS,
      "sources.list.d/debian.list.disabled": "deb http://apt.example/debian bookworm main\n"},
     None),
    ("no sources at all", {}, None),
]


class DebianMirrorTest(unittest.TestCase):
    def test_choice(self):
        for name, files, expected in CASES:
            with self.subTest(name), tempfile.TemporaryDirectory() as apt:
                for path, text in files.items():
                    target = pathlib.Path(apt, path)
                    target.parent.mkdir(parents=True, exist_ok=True)
                    target.write_text(textwrap.dedent(text))
                result = subprocess.run([str(SCRIPT), apt], capture_output=True, text=True)
                if expected is not None:
                    self.assertEqual((result.returncode, result.stdout), (0, expected + "\n"), result.stderr)
                    continue
                self.assertEqual((result.returncode, result.stdout), (1, ""), result.stderr)
                read = [str(pathlib.Path(apt, p)) for p in files if not p.endswith(".disabled")]
                for path in read or [apt]:
                    self.assertIn(path, result.stderr)
                self.assertNotIn(".disabled", result.stderr)


if __name__ == "__main__":
    unittest.main()
