#!/usr/bin/env bash
# The drive report counts used and free space as df does: on an ext4 file system that keeps
# 5 % of its blocks for root, "Used Meg" is the space in use and "Used Percent" df's Use%
# (which df rounds up), not the total less the space the user may write. Needs a mount
# namespace and a loop device; skipped (exit 77) where the machine allows neither.
source "$(dirname "$0")/namespaces.sh"
command -v mkfs.ext4 >/dev/null || e2e_skip "no mkfs.ext4 (e2fsprogs)"
e2e_private_mounts "$0" "$@"
source "$(dirname "$0")/lib.sh"
e2e_start
e2e_accessibility

disk=$E2E_HOME/disk
image=$E2E_HOME/ext4.img
mkdir -p "$disk"
truncate -s 64M "$image"
mkfs.ext4 -q -F -m 5 "$image"
trap 'umount "$disk" 2>/dev/null || true; e2e_cleanup' EXIT
mount -o loop "$image" "$disk" 2>/dev/null || e2e_skip "no loop mount allowed here"
head -c 20M /dev/zero >"$disk/data"
sync -f "$disk/data"
read -r used avail pcent < <(df -B1 --output=used,avail,pcent "$disk" | tail -n 1)

e2e_store Pelmo <<CONF
[Drives]
%200=D
[Drive%20Letters]
D=$disk
CONF
e2e_run pelmo
w=$(e2e_await_ready pelmo)
e2e_click "$w" "8 8"
r=$(e2e_await_named '^Drive D:\\$')
e2e_await_drawn "$r"
e2e_window_shot "$r" drive-report-ext4
texts=$(e2e_await_texts pelmo 'Drive D:\' "Used Meg") ||
    e2e_fail "the report cannot be read: $(e2e_texts pelmo 'Drive D:\')"
echo "$texts" >"$E2E_OUT/drive-report-ext4.txt"
figure() { sed -n "s/^\([0-9.]*\) *$1\$/\1/p" <<<"$texts" | head -n 1; }
meg() { awk -v b="$1" 'BEGIN { printf "%.1f", b / 1048576 }'; }
[ "$(figure 'Used Meg')" = "$(meg "$used")" ] ||
    e2e_fail "Used Meg $(figure 'Used Meg') where df counts $(meg "$used")"
[ "$(figure 'Free Meg')" = "$(meg "$avail")" ] ||
    e2e_fail "Free Meg $(figure 'Free Meg') where df counts $(meg "$avail")"
awk -v v="$(figure 'Used Percent')" -v df="${pcent%\%}" \
    'BEGIN { c = int(v); if (c < v) c++; exit !(v != "" && c == df) }' ||
    e2e_fail "Used Percent $(figure 'Used Percent') where df says $pcent"
xdotool windowactivate --sync "$r" key Return
e2e_pass
