#!/usr/bin/env bash
# make bench: Jix beside an empty Win32 window built with the same toolchain
# and flags, both under the same Wine, virtual display and window manager.
# Prints one table: start-up to the first visible window, memory, CPU (own and
# Wine server) idle and counting, exe size; then, per state, own CPU and
# wake-ups a second of the empty window, of Jix and of another small desktop
# timer (Catime 1.5.0, prebuilt, beside the project in shared/bench; it is only
# run here, never built, copied or shipped). A benchmark, not a test: it always
# exits 0 once it has run, whatever the numbers say.
#
#   JIX_BENCH_SECONDS=60   CPU sampling window per state
#   JIX_BENCH_STARTS=5     start-ups per program (the median is shown)
#   JIX_BENCH_DISPLAY=:N   X display to start Xvfb on (default: the first free of :300..:399)
#   JIX_BENCH_STRACE=1     also count the system calls of each Jix state (into build/bench/*.strace)
#   JIX_BENCH_EXE=path     measure this Jix.exe instead of build/win/Jix.exe (to weigh a change)
#   JIX_BENCH_OTHER=path   the other timer's catime.exe (default: shared/bench/catime-1.5.0 in a
#                          folder above the tree; JIX_BENCH_OTHER=none leaves it out)
set -uo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bin="$root/build/win"
work="$root/build/bench"
jix_exe="${JIX_BENCH_EXE:-$bin/Jix.exe}"
seconds="${JIX_BENCH_SECONDS:-60}"
starts="${JIX_BENCH_STARTS:-5}"
settle=5

# The other timer lies beside the project, a folder or two above this tree
# (a worktree sits one level deeper than the main clone).
other_exe="${JIX_BENCH_OTHER:-}"
if [ -z "$other_exe" ]; then
  for up in .. ../.. ../../..; do
    d="$root/$up/shared/bench/catime-1.5.0"
    if [ -f "$d/catime.exe" ]; then other_exe="$(cd "$d" && pwd)/catime.exe"; break; fi
  done
fi
[ "$other_exe" = none ] && other_exe=""
if [ -n "$other_exe" ] && [ ! -f "$other_exe" ]; then
  echo "bench: $other_exe is missing; the other timer is left out" >&2
  other_exe=""
fi

for f in "$jix_exe" "$bin/jix_bench_empty.exe" "$bin/jix_bench_probe.exe"; do
  if [ ! -f "$f" ]; then
    echo "bench: $f is missing; run make build-win first" >&2
    exit 1
  fi
done

# The window manager: a bare Xvfb has none, and a window's first showing
# goes a different way without one.
if ! command -v openbox >/dev/null 2>&1; then
  echo "Installing: openbox"
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends openbox >/dev/null
fi
command -v strace >/dev/null 2>&1 || [ "${JIX_BENCH_STRACE:-0}" != "1" ] || {
  echo "bench: JIX_BENCH_STRACE=1 needs strace" >&2; exit 1; }

# A prefix of its own: its Wine server serves nobody else, so its CPU time is ours.
export WINEPREFIX="$work/wineprefix"
# shellcheck source=scripts/wine-env.sh
source "$root/scripts/wine-env.sh"

xvfb_pid=""
wm_pid=""
run_pid=""
other_prefix="$work/other-prefix"
cleanup() {
  [ -n "$run_pid" ] && kill "$run_pid" 2>/dev/null
  wineserver -k >/dev/null 2>&1
  [ -d "$other_prefix" ] && WINEPREFIX="$other_prefix" wineserver -k >/dev/null 2>&1
  [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
}
trap cleanup EXIT
trap 'exit 130' INT TERM

mkdir -p "$work"
jix_wine_prefix

# A display number far above the ones sessions are handed, unless one is named.
display="${JIX_BENCH_DISPLAY:-}"
if [ -z "$display" ]; then
  for n in $(seq 300 399); do
    if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then display=":$n"; break; fi
  done
fi
[ -n "$display" ] || { echo "bench: no free X display" >&2; exit 1; }
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
export DISPLAY="$display"
for _ in $(seq 1 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
xdpyinfo >/dev/null 2>&1 || { echo "bench: Xvfb did not start on $display" >&2; exit 1; }
openbox --sm-disable >/dev/null 2>&1 &
wm_pid=$!
sleep 1
# The pointer rests in a corner, away from both windows: over a control of
# Jix its tooltip would poll the pointer ten times a second (which the
# performance notes measure on their own).
xdotool mousemove 1023 767 >/dev/null 2>&1

# Start the Wine server and its desktop now, so neither program pays for
# them; persistent, so that it stays the same process between the runs.
wineserver -p
wine cmd /c exit >/dev/null 2>&1
# The server works in a folder named after the prefix's device and inode.
server_of() {  # prefix
  local dir p found=""
  dir="$(printf 'server-%x-%x' "$(stat -c %d "$1")" "$(stat -c %i "$1")")"
  for p in /proc/[0-9]*; do
    case "$(cat "$p/comm" 2>/dev/null)" in wineserver*) ;; *) continue ;; esac
    [ "$(basename "$(readlink "$p/cwd" 2>/dev/null)")" = "$dir" ] && found="${p#/proc/}"
  done
  echo "$found"
}
server_pid="$(server_of "$WINEPREFIX")"
[ -n "$server_pid" ] || { echo "bench: cannot find the Wine server of $WINEPREFIX" >&2; exit 1; }
jix_server_pid="$server_pid"

probe() { wine "$bin/jix_bench_probe.exe" "$@" 2>&1 | tr -d '\r'; }

# Program folders: the empty window, and Jix idle, with one view and with four
# views that start by themselves (30 minutes each, longer than any sample).
rm -rf "$work/empty" "$work/idle" "$work/one" "$work/four"
mkdir -p "$work/empty"
cp "$bin/jix_bench_empty.exe" "$work/empty/"
for state in idle:0:0 one:0:1 four:3:4; do
  IFS=: read -r name extra auto <<<"$state"
  mkdir -p "$work/$name"
  cp "$jix_exe" "$work/$name/Jix.exe"
  [ -f "$bin/dWords.txt" ] && cp "$bin/dWords.txt" "$work/$name/"
  out="$(probe settings "$work/$name" "$extra" "$auto")" || { echo "bench: settings for $name: $out" >&2; exit 1; }
done

# CPU time in nanoseconds of every thread of a process (schedstat is finer
# than the 10 ms ticks of stat, which a figure of a few hundredths of a
# percent needs).
cpu_ns() {
  local sum=0 t v
  for t in /proc/"$1"/task/*/schedstat; do
    read -r v _ <"$t" 2>/dev/null && sum=$((sum + v))
  done
  echo "$sum"
}
thread_ns() {
  local t v
  for t in /proc/"$1"/task/*; do
    read -r v _ <"$t/schedstat" 2>/dev/null && echo "${t##*/} $v"
  done
}
# Voluntary context switches of every thread: each wait the thread enters,
# a round trip to the Wine server among them.
switches() {
  local sum=0 t v
  for t in /proc/"$1"/task/*/status; do
    v=$(awk '$1 == "voluntary_ctxt_switches:" {print $2}' "$t" 2>/dev/null)
    sum=$((sum + ${v:-0}))
  done
  echo "$sum"
}
kb_field() { awk -v f="$2" '$1 == f":" {s += $2} END {print s + 0}' "$1"; }

# Starts a program in its folder (the state's, or the one named) and waits
# until it runs as itself; sets run_pid.
launch() {  # state exe [folder]
  (cd "${3:-$work/$1}" && exec wine "./$2" >/dev/null 2>&1) &
  run_pid=$!
  for _ in $(seq 1 100); do
    # The kernel keeps 15 characters of a process name.
    [ "$(cat "/proc/$run_pid/comm" 2>/dev/null)" = "${2:0:15}" ] && return 0
    sleep 0.1
  done
  echo "bench: $2 did not start" >&2
  return 1
}
stop_run() {
  kill "$run_pid" 2>/dev/null
  wait "$run_pid" 2>/dev/null
  run_pid=""
  sleep 2
}

declare -A own own4 server priv anon peak wakes
measure() {  # state exe [folder [command to run once it has started]]
  local state="$1" exe="$2"
  launch "$state" "$exe" "${3:-}" || return 1
  if [ -n "${4:-}" ]; then sleep 2; (cd "$3" && timeout 30 wine "./$exe" "$4" >/dev/null 2>&1); fi
  sleep "$settle"
  priv[$state]=$(( $(kb_field "/proc/$run_pid/smaps_rollup" Private_Clean) + \
                   $(kb_field "/proc/$run_pid/smaps_rollup" Private_Dirty) ))
  # A library's clean pages count as private only while no other process on
  # the machine maps the same file, which moves the figure above by a
  # megabyte from run to run; pages with no file behind them do not move.
  anon[$state]=$(kb_field "/proc/$run_pid/smaps_rollup" Anonymous)
  thread_ns "$run_pid" >"$work/$state.threads.before"
  local o0 s0 o1 s1 w0 w1 v0 v1
  w0=$(date +%s%N); o0=$(cpu_ns "$run_pid"); s0=$(cpu_ns "$server_pid"); v0=$(switches "$run_pid")
  sleep "$seconds"
  w1=$(date +%s%N); o1=$(cpu_ns "$run_pid"); s1=$(cpu_ns "$server_pid"); v1=$(switches "$run_pid")
  thread_ns "$run_pid" >"$work/$state.threads.after"
  peak[$state]=$(kb_field "/proc/$run_pid/status" VmHWM)
  own[$state]=$(awk -v a="$o0" -v b="$o1" -v w="$((w1 - w0))" 'BEGIN {printf "%.3f", 100 * (b - a) / w}')
  server[$state]=$(awk -v a="$s0" -v b="$s1" -v w="$((w1 - w0))" 'BEGIN {printf "%.3f", 100 * (b - a) / w}')
  own4[$state]=$(awk -v a="$o0" -v b="$o1" -v w="$((w1 - w0))" 'BEGIN {printf "%.4f", 100 * (b - a) / w}')
  wakes[$state]=$(awk -v a="$v0" -v b="$v1" -v w="$((w1 - w0))" 'BEGIN {printf "%.1f", (b - a) * 1e9 / w}')
  if [ "${JIX_BENCH_STRACE:-0}" = "1" ] && [ "$exe" = Jix.exe ]; then
    timeout -s INT 20 strace -f -c -p "$run_pid" -o "$work/$state.strace" >/dev/null 2>&1
  fi
  stop_run
}

median() { sort -n | awk '{v[NR] = $1} END {if (NR == 0) print "n/a"; else if (NR % 2) print v[(NR + 1) / 2]; else printf "%.1f", (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }

echo "bench: $starts start-ups each, then ${seconds} s of CPU per state, on $DISPLAY with openbox" >&2
: >"$work/start.empty"; : >"$work/start.jix"
for _ in $(seq 1 "$starts"); do
  probe start "$work/empty" jix_bench_empty.exe JixBenchEmpty | grep -E '^[0-9.]+$' >>"$work/start.empty"
  probe start "$work/idle" Jix.exe DazUrer | grep -E '^[0-9.]+$' >>"$work/start.jix"
done
start_empty=$(median <"$work/start.empty")
start_jix=$(median <"$work/start.jix")
# The fastest start too: on a busy machine the median moves with the load.
fastest() { sort -n | head -1; }
min_empty=$(fastest <"$work/start.empty")
min_jix=$(fastest <"$work/start.jix")

measure empty jix_bench_empty.exe
for state in idle one four; do measure "$state" Jix.exe; done

# The other timer, in a scratch copy of the prefix: it keeps its settings in
# the application-data folder, and started without any it shows the clock.
# Its second start with a time hands the count-down to the first.
if [ -n "$other_exe" ]; then
  rm -rf "$other_prefix"
  cp -a "$WINEPREFIX" "$other_prefix"
  WINEPREFIX="$other_prefix" wineserver -p
  WINEPREFIX="$other_prefix" wine cmd /c exit >/dev/null 2>&1
  other_dir="$(dirname "$other_exe")"
  other_name="$(basename "$other_exe")"
  server_pid="$(WINEPREFIX="$other_prefix" server_of "$other_prefix")"
  if [ -n "$server_pid" ]; then
    export WINEPREFIX="$other_prefix"
    measure other-idle "$other_name" "$other_dir"
    measure other-count "$other_name" "$other_dir" 25m
    export WINEPREFIX="$work/wineprefix"
  else
    echo "bench: cannot find the Wine server of the other timer's prefix; it is left out" >&2
    other_exe=""
  fi
  WINEPREFIX="$other_prefix" wineserver -k >/dev/null 2>&1
  server_pid="$jix_server_pid"
fi

size_empty=$(stat -c %s "$bin/jix_bench_empty.exe")
size_jix=$(stat -c %s "$jix_exe")

ratio() { awk -v a="$1" -v b="$2" 'BEGIN {if (b + 0 == 0) print "n/a"; else printf "%.2f ×", a / b}'; }
mb() { awk -v k="$1" 'BEGIN {printf "%.1f MB", k / 1024}'; }
cpu_row() {  # label state
  local total_e total_j
  total_e=$(awk -v a="${own[empty]}" -v b="${server[empty]}" 'BEGIN {print a + b}')
  total_j=$(awk -v a="${own[$2]}" -v b="${server[$2]}" 'BEGIN {print a + b}')
  printf '| %s | %s + %s %% | %s + %s %% | %+.3f %% |\n' "$1" "${own[empty]}" "${server[empty]}" \
    "${own[$2]}" "${server[$2]}" "$(awk -v a="$total_j" -v b="$total_e" 'BEGIN {print a - b}')"
}

echo
echo "| figure | empty window | Jix | Jix against the empty window |"
echo "|---|---|---|---|"
printf '| start-up to the first visible window (median of %s; fastest) | %s ms; %s ms | %s ms; %s ms | %s; %s |\n' \
  "$starts" "$start_empty" "$min_empty" "$start_jix" "$min_jix" "$(ratio "$start_jix" "$start_empty")" \
  "$(ratio "$min_jix" "$min_empty")"
printf '| private working set after start | %s | %s | %s |\n' "$(mb "${priv[empty]}")" "$(mb "${priv[idle]}")" \
  "$(ratio "${priv[idle]}" "${priv[empty]}")"
printf '| of it, anonymous pages (heap, stacks, written data) | %s | %s | %s |\n' "$(mb "${anon[empty]}")" \
  "$(mb "${anon[idle]}")" "$(ratio "${anon[idle]}" "${anon[empty]}")"
printf '| peak working set | %s | %s | %s |\n' "$(mb "${peak[empty]}")" "$(mb "${peak[idle]}")" \
  "$(ratio "${peak[idle]}" "${peak[empty]}")"
cpu_row "CPU idle (own + Wine server, % of one core over ${seconds} s)" idle
cpu_row "CPU, one view counting (against the idle empty window)" one
cpu_row "CPU, four views counting (against the idle empty window)" four
printf '| exe size | %s KB | %s KB | %s |\n' "$((size_empty / 1024))" "$((size_jix / 1024))" \
  "$(ratio "$size_jix" "$size_empty")"

# Own CPU (every thread's schedstat over the window, as a share of one core)
# and wake-ups a second (voluntary context switches of every thread).
cell() {  # state
  if [ -n "${own4[$1]:-}" ]; then printf '%s %%, %s/s' "${own4[$1]}" "${wakes[$1]}"; else printf '—'; fi
}
echo
echo "| state (own CPU, % of one core; wake-ups a second) | empty window | the other timer (Catime 1.5.0) | Jix |"
echo "|---|---|---|---|"
printf '| idle (the other timer shows the clock) | %s | %s | %s |\n' "$(cell empty)" "$(cell other-idle)" "$(cell idle)"
printf '| one view counting down | — | %s | %s |\n' "$(cell other-count)" "$(cell one)"
printf '| four views counting down | — | — | %s |\n' "$(cell four)"
echo
echo "Machine: $(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg), $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //'), $(wine --version 2>/dev/null)"
echo "Per-thread CPU of each state: $work/<state>.threads.before/after (thread id, ns)"
exit 0
