#!/usr/bin/env bash
# Installs what is missing, builds, and makes the assets. With target names, only those are
# built (the run command builds "program": the program, its tools and its assets); without,
# everything, tests and benchmarks included.
# Safe to run again: apt runs only when a package is missing, and the build and the
# asset generator redo only what changed.
set -euo pipefail
cd "$(dirname "$0")/.."
targets=("$@")

# The package manager's locks. Another installation (the desktop's updater, unattended
# upgrades) may hold one for minutes: the set-up waits for it instead of failing.
package_locks=(/var/lib/dpkg/lock-frontend /var/lib/dpkg/lock /var/lib/apt/lists/lock /var/cache/apt/archives/lock)
lock_wait_seconds=${SETUP_LOCK_WAIT_SECONDS:-1800}

# The process id of a holder of one of the locks, or nothing.
lock_holder() {
  local file inode
  for file in "${package_locks[@]}"; do
    [[ -e "$file" ]] || continue
    inode=$(stat -c %i "$file")
    # /proc/locks: "1: POSIX ADVISORY WRITE <pid> <major>:<minor>:<inode> ..."; waiting
    # requests carry "->" in the second field and hold nothing.
    awk -v inode="$inode" '$2 != "->" { n = split($6, id, ":"); if (id[n] == inode) { print $5; exit } }' /proc/locks
  done | head -n 1
}

wait_for_package_manager() {
  local holder waited=0
  while holder=$(lock_holder) && [[ -n "$holder" ]]; do
    if ((waited == 0)); then
      echo "setup: another program ($(ps -o comm= -p "$holder" 2>/dev/null || echo "process $holder")) is installing packages; waiting until it has finished ..."
    fi
    if ((waited >= lock_wait_seconds)); then
      echo "setup: the package manager is still busy after $((waited / 60)) minutes; run this again once it has finished" >&2
      exit 1
    fi
    sleep 5
    waited=$((waited + 5))
  done
}

apt_get() {
  wait_for_package_manager
  # Should another installation start between the look and apt's own, apt waits as well.
  # sudo clears the environment: the frontend setting goes in through env.
  "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout="$lock_wait_seconds" "$@"
}

missing=()
while read -r pkg; do
  [[ -z "$pkg" || "$pkg" == \#* ]] && continue
  # A package whose triggers are still to run (or that waits for another's) is installed.
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -Eq '^install ok (installed|triggers-pending|triggers-awaited)$'; then
    missing+=("$pkg")
  fi
done < packages.txt

if ((${#missing[@]})); then
  echo "setup: installing ${missing[*]}"
  sudo_cmd=()
  [[ $(id -u) -ne 0 ]] && sudo_cmd=(sudo)
  apt_get update -qq
  apt_get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The screen reader in the test suite speaks Dutch, as a child's desktop would: the Belgian
# Dutch locale (from the locales package) is made once.
if command -v locale-gen >/dev/null && ! locale -a 2>/dev/null | grep -qix 'nl_BE.utf-\?8'; then
  echo "setup: making the locale nl_BE.UTF-8"
  sudo_cmd=()
  [[ $(id -u) -ne 0 ]] && sudo_cmd=(sudo)
  if grep -q '^# *nl_BE.UTF-8 UTF-8' /etc/locale.gen 2>/dev/null; then
    "${sudo_cmd[@]}" sed -i 's/^# *\(nl_BE.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  elif ! grep -q '^nl_BE.UTF-8 UTF-8' /etc/locale.gen 2>/dev/null; then
    echo 'nl_BE.UTF-8 UTF-8' | "${sudo_cmd[@]}" tee -a /etc/locale.gen >/dev/null
  fi
  "${sudo_cmd[@]}" locale-gen
fi

generator=()
command -v ninja >/dev/null && generator=(-G Ninja)
if [[ ! -f build/CMakeCache.txt ]]; then
  cmake -S . -B build "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
target_options=()
((${#targets[@]})) && target_options=(--target "${targets[@]}")
cmake --build build --parallel "$(nproc)" "${target_options[@]}"
