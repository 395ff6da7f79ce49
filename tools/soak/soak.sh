#!/usr/bin/env bash
# Plays the game in a window under Xvfb for a given time, driving it with scripted input (the
# round of cycle.txt over and over: every menu screen, a PvP match, a campaign battle), as a
# player with five levels won, and samples the game's memory.
#
#   tools/soak/soak.sh [--minutes N] [--binary PATH] [--out DIR] [--tool none|heaptrack|massif]
#                      [--sample-seconds S]
#
# Writes into DIR: memory.csv (seconds since start, resident kB), curve.txt (resident MiB at the end
# of each minute), memory.svg (the curve drawn, by tools/chart of the same build), script.txt (the input played), game.log (the program's output) and the heaptrack
# or massif file when a tool is asked for.
# Ends the game as the window manager would (SIGTERM becomes a window close), so it quits and saves.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)

minutes=60
binary="$root/build-release/territories"
out="$root/soak-$(date -u +%Y%m%dT%H%M%S)"
tool=none
sample=10
while [ $# -gt 0 ]; do
  case "$1" in
    --minutes) minutes=$2; shift 2 ;;
    --binary) binary=$2; shift 2 ;;
    --out) out=$2; shift 2 ;;
    --tool) tool=$2; shift 2 ;;
    --sample-seconds) sample=$2; shift 2 ;;
    -h|--help) sed -n '2,12p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    *) echo "soak: unknown option '$1'" >&2; exit 2 ;;
  esac
done
case "$tool" in none|heaptrack|massif) ;; *) echo "soak: --tool is none, heaptrack or massif" >&2; exit 2 ;; esac
[ -x "$binary" ] || { echo "soak: no program at '$binary' (build it, or pass --binary)" >&2; exit 2; }
command -v Xvfb >/dev/null || { echo "soak: Xvfb is missing (scripts/install-deps installs it)" >&2; exit 2; }
mkdir -p "$out/data"

# A player with five levels won, for whom every screen of the menu is open: a first start makes
# the game record, which then gets its level.
"$binary" --headless --frames 2 --offline --data-dir "$out/data" >"$out/prepare.log" 2>&1
python3 - "$out/data/prefs.sqlite" <<'PY'
import re, sqlite3, sys
db = sqlite3.connect(sys.argv[1])
rows = db.execute("SELECT key, value FROM kv WHERE value LIKE '%<CurrentLevel>%'").fetchall()
if not rows:
    sys.exit("soak: no game record with a CurrentLevel after the first start")
for key, value in rows:
    value = re.sub(r"<CurrentLevel>\d+</CurrentLevel>", "<CurrentLevel>5</CurrentLevel>", value)
    db.execute("UPDATE kv SET value = ? WHERE key = ?", (value, key))
db.commit()
PY

# The script: the round of cycle.txt again and again, until well past the end of the run.
script="$out/script.txt"
round=$(awk '$1 == "wait" {s += $2} $1 == "drag" {s += $6} END {printf "%d", s + 1}' "$here/cycle.txt")
: >"$script"
for ((i = 0; i <= minutes * 60 / round + 1; ++i)); do
  cat "$here/cycle.txt" >>"$script"
done

display=":$((90 + RANDOM % 400))"
Xvfb "$display" -screen 0 1280x1920x24 -nolisten tcp >"$out/xvfb.log" 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true' EXIT
sleep 1

run=("$binary" --data-dir "$out/data" --seed 7 --set AdFillRate=0 --script "$script")
case "$tool" in
  heaptrack) run=(heaptrack -o "$out/heaptrack" "${run[@]}") ;;
  massif) run=(valgrind --tool=massif --massif-out-file="$out/massif.out" "${run[@]}") ;;
esac
DISPLAY=$display SDL_AUDIODRIVER=dummy "${run[@]}" >"$out/game.log" 2>&1 &
launcher=$!

# heaptrack starts the game as its child; sample the game itself.
game_pid() {
  local pid
  pid=$(pgrep -n -P "$launcher" 2>/dev/null || true)
  echo "${pid:-$launcher}"
}

echo "seconds,rss_kb" >"$out/memory.csv"
start=$(date +%s)
end=$((start + minutes * 60))
while kill -0 "$launcher" 2>/dev/null && [ "$(date +%s)" -lt "$end" ]; do
  rss=$(awk '/^VmRSS:/ {print $2}' "/proc/$(game_pid)/status" 2>/dev/null || true)
  [ -n "$rss" ] && echo "$(($(date +%s) - start)),$rss" >>"$out/memory.csv"
  sleep "$sample"
done
if kill -0 "$launcher" 2>/dev/null; then
  kill -TERM "$(game_pid)" 2>/dev/null || true
  wait "$launcher" || status=$?
else
  wait "$launcher" || status=$?
  echo "soak: the game stopped before the time was up (status ${status:-0}); see $out/game.log" >&2
fi
echo "soak: status ${status:-0}; memory in $out/memory.csv"
# The curve for a note: the last sample of each minute, in MiB.
awk -F, 'NR > 1 {m = int($1 / 60); rss[m] = $2; if (m > last) last = m}
         END {for (m = 0; m <= last; ++m) if (m in rss) printf "%d min %.0f MiB\n", m, rss[m] / 1024}' \
  "$out/memory.csv" >"$out/curve.txt"
# The same curve drawn, when the chart tool was built beside the program.
chart="$(dirname "$binary")/tools/chart/chart"
if [ -x "$chart" ]; then
  "$chart" --title "Soak: resident memory" --x-label "seconds since start" --y-label "MiB" \
    --y-scale 0.0009765625 "$out/memory.csv" "$out/memory.svg" && echo "soak: curve drawn in $out/memory.svg"
fi
awk -F, 'NR == 2 {first = $2} NR > 1 {last = $2; if ($2 > max) max = $2; n++}
         END {if (n) printf "soak: %d samples, first %d kB, last %d kB, highest %d kB\n", n, first, last, max}' \
  "$out/memory.csv"
exit "${status:-0}"
