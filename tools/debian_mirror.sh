#!/usr/bin/env bash
# Prints the mirror of Debian's main archive that this machine's apt uses:
# the first URI, in apt's own order (sources.list, then sources.list.d/ by
# name), of an enabled `deb` entry, in one-line or deb822 form, that serves
# Debian's main archive. Such an entry names only Debian's suites (a codename
# or alias, or its -updates, -backports or -proposed-updates; never
# -security), only Debian's components, and no key but Debian's archive
# keyring, which debootstrap checks the archive with; its URI is one that
# debootstrap can fetch from (http, https, ftp or file). Another vendor's
# repository and the security archive are passed over, wherever they stand.
# When no entry serves it, says which files were read and exits 1.
#
# Usage: tools/debian_mirror.sh [APT_DIR]   (default /etc/apt)
set -euo pipefail
dir=${1:-/etc/apt}

files=()
[ -f "$dir/sources.list" ] && files+=("$dir/sources.list")
while IFS= read -r file; do
  files+=("$file")
done < <(find "$dir/sources.list.d" -maxdepth 1 -type f \( -name '*.list' -o -name '*.sources' \) 2>/dev/null |
  LC_ALL=C sort)

if [ ${#files[@]} -eq 0 ]; then
  echo "debian_mirror.sh: no apt sources in $dir (sources.list, sources.list.d/*.list or *.sources)" >&2
  exit 1
fi

# awk exits 1 when no entry serves; any other failure is its own, said by awk.
status=0
awk '
  function words(text, list) { return split(trim(text), list, /[ \t]+/) }

  # Every word of text is one of the words of allowed (a regex of whole words).
  function all_match(text, allowed,   list, n, i) {
    n = words(text, list)
    if (n == 0) return 0
    for (i = 1; i <= n; i++)
      if (list[i] !~ ("^(" allowed ")$")) return 0
    return 1
  }

  # Keys are files or fingerprints, split by spaces (deb822) or commas
  # (one-line); only a file of Debian archive keys will do.
  function debian_keys(keys,   list, n, i) {
    gsub(/,/, " ", keys)
    n = words(keys, list)
    for (i = 1; i <= n; i++)
      if (list[i] !~ /(^|\/)debian-archive-[^\/]*$/) return 0
    return 1
  }

  # Prints the first usable URI of an entry that serves the main archive, and ends.
  function consider(types, uris, suites, components, keys, enabled,   list, n, i) {
    if (tolower(enabled) ~ /^(no|false|off|without|disable)$/) return
    if (!(" " types " " ~ /[ \t]deb[ \t]/)) return
    if (!all_match(suites, "[a-z]+(-updates|-backports|-backports-sloppy|-proposed-updates)?")) return
    if (!all_match(components, "main|contrib|non-free|non-free-firmware")) return
    if (!debian_keys(keys)) return
    n = words(uris, list)
    for (i = 1; i <= n; i++)
      if (list[i] ~ /^(https?|ftp|file):/) { print list[i]; found = 1; exit 0 }
  }

  function trim(text) { sub(/^[ \t]+/, "", text); sub(/[ \t]+$/, "", text); return text }

  function end_stanza() {
    if (field["types"] != "" || field["uris"] != "")
      consider(field["types"], field["uris"], field["suites"], field["components"],
               field["signed-by"], field["enabled"])
    split("", field)
    name = ""
  }

  # deb822: stanzas of "Name: value" fields, parted by blank lines; a line
  # that starts with a space continues the field before it (an inline key
  # is not a file of Debian archive keys, so it is marked as such).
  function deb822_line() {
    if ($0 ~ /^#/) return
    if ($0 ~ /^[ \t]*$/) { end_stanza(); return }
    if ($0 ~ /^[ \t]/) {
      if (name == "signed-by") field[name] = field[name] " inline-key"
      return
    }
    name = tolower(trim(substr($0, 1, index($0, ":") - 1)))
    field[name] = trim(substr($0, index($0, ":") + 1))
  }

  # One line: deb [options] uri suite [component...], # starting a comment.
  function one_line(   line, options, rest, list, n, i, keys) {
    line = $0
    sub(/#.*/, "", line)
    line = trim(line)
    if (line !~ /^deb[ \t]/) return
    rest = trim(substr(line, 4))
    options = ""
    if (rest ~ /^\[/) {
      if (index(rest, "]") == 0) return
      options = substr(rest, 2, index(rest, "]") - 2)
      rest = trim(substr(rest, index(rest, "]") + 1))
    }
    keys = ""
    n = words(options, list)
    for (i = 1; i <= n; i++)
      if (tolower(list[i]) ~ /^signed-by=/) keys = keys " " substr(list[i], 11)
    n = words(rest, list)
    if (n < 3) return
    rest = ""
    for (i = 3; i <= n; i++) rest = rest " " list[i]
    consider("deb", list[1], list[2], trim(rest), keys, "yes")
  }

  FNR == 1 { end_stanza() }
  { sub(/\r$/, "") }
  FILENAME ~ /\.sources$/ { deb822_line(); next }
  { one_line() }
  END { if (!found) end_stanza(); exit !found }
' "${files[@]}" || status=$?
[ "$status" -ne 1 ] || echo "debian_mirror.sh: no enabled entry serves Debian's main archive in: ${files[*]}" >&2
exit "$status"
