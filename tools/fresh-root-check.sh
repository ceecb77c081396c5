#!/usr/bin/env bash
# Proves packages.txt complete: makes a fresh Debian root with debootstrap, puts the committed tree in it (no
# build folders) and runs ./check there as an ordinary user with sudo, who starts from the bare base system.
#
#   sudo tools/fresh-root-check.sh [--root DIR] [--keep] [./check's options: --sanitize, ctest options]
#   tools/fresh-root-check.sh --mirrors     says which suite and mirrors it would use, and stops
#
# Needs root and debootstrap (apt-get install debootstrap). The root is made anew each run and removed
# afterwards unless --keep is given. The build and the tests inside run CMAKE_BUILD_PARALLEL_LEVEL jobs
# (default 2) at a low priority. Settings: TARVO_SUITE (default: this system's release, else bookworm);
# TARVO_MIRROR and TARVO_SECURITY_MIRROR (default: the mirrors that this system's apt sources give for the
# suite and its security suite; set TARVO_SECURITY_MIRROR empty to leave the security suite out).
set -euo pipefail

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
root=${TMPDIR:-/tmp}/tarvo-fresh-root
keep=
only_mirrors=
while (($#)); do
    case $1 in
        --root) root=$2; shift 2 ;;
        --keep) keep=1; shift ;;
        --mirrors) only_mirrors=1; shift ;;
        *) break ;;
    esac
done

suite=${TARVO_SUITE:-$(. /etc/os-release 2>/dev/null && echo "${VERSION_CODENAME:-}")}
suite=${suite:-bookworm}
user=player
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-2}

say() { echo "fresh-root-check: $*" >&2; }

# Every enabled "deb" entry of the apt sources as "URI SUITE", one a line, in apt's order: the one-line
# format of sources.list and *.list, then the deb822 stanzas of *.sources.
apt_entries() {
    local f
    for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [[ -r $f ]] || continue
        sed -e 's/#.*//' -e 's/\[[^]]*\]//' "$f" | awk '$1 == "deb" && NF >= 4 { print $2, $3 }'
    done
    for f in /etc/apt/sources.list.d/*.sources; do
        [[ -r $f ]] || continue
        awk '
            function flush(  n, m, i, j, u, s) {
                if (types ~ /(^|[ \t])deb([ \t]|$)/ && enabled != "no") {
                    n = split(uris, u); m = split(suites, s)
                    for (i = 1; i <= n; i++) for (j = 1; j <= m; j++) print u[i], s[j]
                }
                types = uris = suites = enabled = ""
            }
            /^[ \t]*#/ { next }
            /^[ \t]*$/ { flush(); next }
            /^[^ \t]/ && index($0, ":") {
                key = tolower(substr($0, 1, index($0, ":") - 1))
                value = substr($0, index($0, ":") + 1)
                if (key == "types") types = value
                else if (key == "uris") uris = value
                else if (key == "suites") suites = value
                else if (key == "enabled") { enabled = tolower(value); gsub(/[ \t]/, "", enabled) }
            }
            END { flush() }' "$f"
    done
}

# The URI of the first entry whose suite is one of the names given, without a trailing slash.
mirror_of() {
    apt_entries | awk -v names="$*" '
        BEGIN { n = split(names, want); for (i = 1; i <= n; i++) wanted[want[i]] = 1 }
        $2 in wanted { sub(/\/+$/, "", $1); print $1; exit }'
}

mirror=${TARVO_MIRROR:-$(mirror_of "$suite")}
if [[ -z $mirror ]]; then
    say "no apt source of this system names the suite $suite; set TARVO_MIRROR to a Debian mirror"
    exit 2
fi
if [[ -v TARVO_SECURITY_MIRROR ]]; then
    security=$TARVO_SECURITY_MIRROR
else
    security=$(mirror_of "$suite-security" "$suite/updates")
    if [[ -z $security ]]; then
        say "no apt source of this system names the suite $suite-security; set TARVO_SECURITY_MIRROR to its" \
            "mirror, or empty to leave it out"
        exit 2
    fi
fi
if [[ -n $only_mirrors ]]; then
    echo "suite $suite"
    echo "mirror $mirror"
    echo "security ${security:-(left out)}"
    exit 0
fi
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
EOF
if [[ -n $security ]]; then echo "deb $security $suite-security main" >>"$root/etc/apt/sources.list"; fi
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
