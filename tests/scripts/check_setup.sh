#!/usr/bin/env bash
# The set-up's package step, with stand-ins for dpkg-query, apt-get and cmake: a package
# whose triggers are pending (or awaited) counts as installed, and apt waits, with a
# message, while another program holds the package manager's lock.
# Usage: check_setup.sh SOURCE_DIR
set -euo pipefail
source=$1
fail() { echo "FAIL: $*" >&2; exit 1; }
command -v flock >/dev/null || { echo "SKIP: no flock to hold a lock with"; exit 77; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/scripts" "$work/bin" "$work/build"
touch "$work/build/CMakeCache.txt" "$work/lock"
# The same script, with a lock file of the test's own instead of the package manager's.
sed "s|^package_locks=(.*)$|package_locks=($work/lock)|" "$source/scripts/setup.sh" > "$work/scripts/setup.sh"
grep -q "^package_locks=($work/lock)$" "$work/scripts/setup.sh" || fail "the set-up names its locks differently now"
printf '%s\n' '# packages' pending awaited installed removed > "$work/packages.txt"

cat > "$work/bin/dpkg-query" <<'STUB'
#!/usr/bin/env bash
case "${!#}" in
  pending) printf 'install ok triggers-pending' ;;
  awaited) printf 'install ok triggers-awaited' ;;
  installed) printf 'install ok installed' ;;
  removed) printf 'deinstall ok config-files' ;;
  *) exit 1 ;;
esac
STUB
cat > "$work/bin/apt-get" <<STUB
#!/usr/bin/env bash
echo "\$(date +%s.%N) \$*" >> "$work/apt.log"
STUB
printf '#!/usr/bin/env bash\nexit 0\n' > "$work/bin/cmake"
# Run as a user, the set-up calls apt through sudo: the stand-in keeps the stand-ins' PATH.
printf '#!/usr/bin/env bash\nexec "$@"\n' > "$work/bin/sudo"
chmod +x "$work/bin/"*
run_setup() { (cd "$work" && PATH="$work/bin:$PATH" bash scripts/setup.sh "$@"); }

# Another installation holds the lock for two seconds: the set-up says so and waits.
freed=$(awk -v now="$(date +%s.%N)" 'BEGIN { printf "%.3f", now + 2 }')
flock "$work/lock" sleep 2 &
holder=$!
sleep 0.3
output=$(run_setup program 2>&1) || fail "the set-up failed: $output"
wait "$holder"
grep -q "waiting" <<< "$output" || fail "no message while waiting: $output"
grep -q "install .* removed$" "$work/apt.log" || fail "the removed package is not installed: $(cat "$work/apt.log")"
grep -q "pending\|awaited\|installed$" "$work/apt.log" && fail "an installed package is installed again: $(cat "$work/apt.log")"
first_apt=$(head -n 1 "$work/apt.log" | cut -d' ' -f1)
awk -v apt="$first_apt" -v freed="$freed" 'BEGIN { exit !(apt >= freed - 0.1) }' || fail "apt ran before the lock was free"

# A lock that is not freed in time: the set-up gives up with a message instead of running apt.
rm -f "$work/apt.log"
flock "$work/lock" sleep 3 &
holder=$!
sleep 0.3
if output=$(SETUP_LOCK_WAIT_SECONDS=0 run_setup 2>&1); then fail "the set-up went on under a held lock"; fi
wait "$holder"
grep -q "still busy" <<< "$output" || fail "no message on giving up: $output"
[[ ! -e "$work/apt.log" ]] || fail "apt ran under a held lock"
echo "the set-up counts pending triggers as installed and waits for the package manager"
