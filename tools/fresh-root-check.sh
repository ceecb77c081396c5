#!/usr/bin/env bash
# Proves packages.txt complete: makes a fresh Debian root with debootstrap, puts the committed tree in it (no
# build folders) and runs ./check there as an ordinary user with sudo, who starts from the bare base system.
#
#   sudo tools/fresh-root-check.sh [--root DIR] [--keep] [./check's options: --sanitize, ctest options]
#
# Needs root and debootstrap (apt-get install debootstrap). The root is made anew each run and removed
# afterwards unless --keep is given. The build and the tests inside run CMAKE_BUILD_PARALLEL_LEVEL jobs
# (default 2) at a low priority. Settings: TARVO_MIRROR (default http://deb.debian.org/debian) and TARVO_SUITE
# (default: this system's release, else bookworm).
set -euo pipefail

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
root=${TMPDIR:-/tmp}/tarvo-fresh-root
keep=
while (($#)); do
    case $1 in
        --root) root=$2; shift 2 ;;
        --keep) keep=1; shift ;;
        *) break ;;
    esac
done

mirror=${TARVO_MIRROR:-http://deb.debian.org/debian}
suite=${TARVO_SUITE:-$(. /etc/os-release 2>/dev/null && echo "${VERSION_CODENAME:-}")}
suite=${suite:-bookworm}
user=player
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-2}

say() { echo "fresh-root-check: $*" >&2; }
((EUID == 0)) || { say "run me as root: debootstrap, chroot and mount need it"; exit 2; }
command -v debootstrap >/dev/null || { say "debootstrap is missing: apt-get install debootstrap"; exit 2; }
if [[ -e $root ]]; then
    say "$root already exists; remove it or pick another with --root"
    exit 2
fi

mounted=()
cleanup() {
    local i
    for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do umount -R "${mounted[i]}" 2>/dev/null || umount -l "${mounted[i]}"; done
    if [[ -z $keep && -d $root ]]; then rm -rf --one-file-system "$root"; fi
}
trap cleanup EXIT

start=$SECONDS
say "making a $suite root in $root from $mirror"
debootstrap --variant=minbase --include=sudo "$suite" "$root" "$mirror" >&2
cat >"$root/etc/apt/sources.list" <<EOF
deb $mirror $suite main
deb $mirror $suite-updates main
deb http://deb.debian.org/debian-security $suite-security main
EOF
cp /etc/resolv.conf "$root/etc/resolv.conf"
echo "127.0.1.1 $(hostname)" >>"$root/etc/hosts"

chroot "$root" useradd --create-home --shell /bin/bash "$user"
echo "$user ALL=(ALL) NOPASSWD: ALL" >"$root/etc/sudoers.d/$user"
chmod 0440 "$root/etc/sudoers.d/$user"

# What a fresh clone holds: the committed files, none of the host's build folders or caches.
[[ -z $(git -C "$repo" status --porcelain --untracked-files=no) ]] || say "uncommitted changes are left out"
mkdir "$root/home/$user/tarvo"
git -C "$repo" archive --format=tar HEAD | tar -x -C "$root/home/$user/tarvo"
chroot "$root" chown -R "$user:$user" "/home/$user/tarvo"
say "copied $(git -C "$repo" rev-parse --short HEAD) after $((SECONDS - start)) s"

mount -t proc proc "$root/proc" && mounted+=("$root/proc")
mount -t sysfs sysfs "$root/sys" && mounted+=("$root/sys")
mount --rbind /dev "$root/dev" && mount --make-rslave "$root/dev" && mounted+=("$root/dev")

status=0
chroot "$root" /usr/bin/env -i HOME="/home/$user" PATH=/usr/local/bin:/usr/bin:/bin LANG=C.UTF-8 \
    /usr/bin/sudo -u "$user" -H /usr/bin/env CMAKE_BUILD_PARALLEL_LEVEL="$jobs" \
    /usr/bin/nice -n 10 /bin/bash -c 'cd ~/tarvo && ./check "$@"' check "$@" --parallel "$jobs" || status=$?
say "./check exited $status after $((SECONDS - start)) s"
exit "$status"
