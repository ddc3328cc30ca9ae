#!/usr/bin/env bash
# Runs a command of the project in a Debian system of another release, as a
# new user of that release would: in a minimal root of RELEASE made with
# debootstrap in build-debian-RELEASE/ (made once, kept for later runs), with
# a fresh copy of the project's files (tracked and not ignored) in /src,
# where the command starts with a clean environment. The machine's /proc,
# /sys, /dev and /tmp are mounted in the root while the command runs; at the
# end, whatever the command did, the processes it left in the root are ended
# and the mounts undone. Exits with the command's status. Runs as root
# (through sudo when not).
#
# The root is made from the mirror of Debian's main archive that the
# machine's own apt sources name (tools/debian_mirror.sh), or from the one
# that DEBIAN_MIRROR names, and its own apt keeps using that mirror. With
# neither, it stops before it makes or removes anything. A root that is
# already there is used as it is, whatever mirror it was made from.
#
# Usage: [DEBIAN_MIRROR=URL] tools/in_debian.sh trixie scripts/test.sh --normal-only
set -euo pipefail
[ "$(id -u)" -eq 0 ] || exec sudo ${DEBIAN_MIRROR:+env "DEBIAN_MIRROR=$DEBIAN_MIRROR"} "$0" "$@"
cd "$(dirname "$0")/.."
release=$1
shift
root=$PWD/build-debian-$release

mirror=${DEBIAN_MIRROR:-}
choose_mirror() {
  mirror=$(tools/debian_mirror.sh) && return
  echo "in_debian.sh: making the Debian $release root in $root needs a mirror of" \
    "Debian's main archive; name one in DEBIAN_MIRROR (DEBIAN_MIRROR=URL $0 $release ...)" >&2
  exit 1
}
[ -n "$mirror" ] || [ -x "$root/usr/bin/apt-get" ] || choose_mirror

# One run at a time in a root: each ends what the others left there.
exec {lock}>"$root.lock"
flock "$lock"

if ! [ -x /usr/sbin/debootstrap ]; then
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends debootstrap
fi

# Processes left in the root (a session bus, a helper of a window manager)
# would keep its mounts busy: they are asked to end, then made to.
end_processes_in_root() {
  local signal pid left
  for signal in TERM KILL; do
    left=0
    for pid in /proc/[0-9]*; do
      [ "$(readlink "$pid/root" 2>/dev/null)" = "$root" ] || continue
      kill "-$signal" "${pid#/proc/}" 2>/dev/null && left=1
    done
    [ "$left" -eq 1 ] || return 0
    sleep 1
  done
}

# The mounts under the root, deepest first; a run that was killed may have
# left some.
unmount_all() {
  local mount
  end_processes_in_root
  for mount in $(awk -v root="$root" '$2 == root || index($2, root "/") == 1 {print $2}' /proc/self/mounts | sort -r); do
    umount "$mount" 2>/dev/null || umount -l "$mount"
  done
}
unmount_all

if [ ! -x "$root/usr/bin/apt-get" ]; then
  [ -n "$mirror" ] || choose_mirror # the root went while this run waited
  rm -rf "$root"
  debootstrap --variant=minbase "$release" "$root" "$mirror"
fi
# No services start inside the root; names resolve as on the machine.
printf '#!/bin/sh\nexit 101\n' >"$root/usr/sbin/policy-rc.d"
chmod +x "$root/usr/sbin/policy-rc.d"
cp /etc/resolv.conf "$root/etc/resolv.conf"

# The copy is made with nothing mounted, so that removing the old one can
# reach nothing of the machine's.
rm -rf "$root/src"
mkdir "$root/src"
git ls-files -z --cached --others --exclude-standard |
  tar --null -T - --ignore-failed-read -cf - 2>/dev/null | tar -xf - -C "$root/src"

trap unmount_all EXIT
trap 'exit 130' INT TERM HUP
mount -t proc proc "$root/proc"
for dir in sys dev dev/pts dev/shm tmp; do
  mount --bind "/$dir" "$root/$dir"
done
chroot "$root" /usr/bin/env -i HOME=/root TERM="${TERM:-dumb}" LANG=C.UTF-8 \
  PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
  /bin/bash -c 'cd /src && exec "$@"' in_debian "$@" {lock}>&-
