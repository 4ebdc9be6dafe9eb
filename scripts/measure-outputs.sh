#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Measures what the run's outputs cost: the timestamped journal, the alarm
# notices and the readings published to an MQTT broker, all three on against
# all three off. It starts a broker of its own (mosquitto, on 127.0.0.1 only, on
# a free port, nothing kept on disk) and a subscriber that records every reading
# the broker passes on, then runs measure-sensing.sh on a private session bus at
# each rate with the outputs off and on in alternating rounds, and last one run
# as fast as the program takes the readings with the outputs on, comparing the
# readings that reached the broker with those logged (by their seq numbers).
# No notification service listens on the private bus: the notices find none
# and the program goes on without them.
#
#   scripts/measure-outputs.sh [--build DIR] [--rates "LIST"] [--rounds N] [--seconds S] [--readings N]
#
#   --build DIR    the build tree to measure (default build/release)
#   --rates LIST   the fixed rates, readings a second (default "1 30")
#   --rounds N     rounds of off and on at each rate (default 3)
#   --seconds S    measuring time of each run (default 30)
#   --readings N   the readings of the fastest run (default 20000; 0 leaves it out)
#
# Prints each run's line, then a table: rate, outputs, CPU in percent of one
# core, wake-ups a second and readings a second (medians of the rounds) and
# the ratio of on to off; the readings each fixed-rate run with the outputs on
# got to the broker; then the fastest run's readings a second logged and at the
# broker, and how many of the logged readings the broker did not get; and the
# machine's load average at the start and end.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/common.sh
. scripts/usage.sh

build=build/release
rates="1 30"
rounds=3
seconds=30
readings=20000
while [ $# -gt 0 ]; do
  case "$1" in
    --build) build="$2"; shift 2 ;;
    --rates) rates="$2"; shift 2 ;;
    --rounds) rounds="$2"; shift 2 ;;
    --seconds) seconds="$2"; shift 2 ;;
    --readings) readings="$2"; shift 2 ;;
    -h|--help) print_usage scripts/measure-outputs.sh; exit 0 ;;
    *) usage_error scripts/measure-outputs.sh "unknown option: $1" ;;
  esac
done
ensure_packages "${KORVANEX_MEASURE_PACKAGES[@]}"

scratch=$(mktemp -d)
broker=""
subscriber=""
end_broker() {
  [ -z "$subscriber" ] || kill "$subscriber" 2>/dev/null || true
  [ -z "$subscriber" ] || wait "$subscriber" 2>/dev/null || true
  [ -z "$broker" ] || kill "$broker" 2>/dev/null || true
  [ -z "$broker" ] || wait "$broker" 2>/dev/null || true
  [ -n "${KEEP:-}" ] && echo "kept $scratch" >&2 || rm -rf "$scratch"
}
trap end_broker EXIT
load() { cut -d' ' -f1-3 /proc/loadavg; }
load0=$(load)

# A port nothing listens on is taken when the broker opens it; one taken
# meanwhile makes the broker end, and another port is tried.
for _ in $(seq 20); do
  port=$((20000 + RANDOM % 40000))
  # Every message is kept for the subscriber however far behind it falls, so
  # a reading missing at the subscriber was never published.
  cat >"$scratch/mosquitto.conf" <<EOF
listener $port 127.0.0.1
allow_anonymous true
persistence false
max_queued_messages 0
log_dest stderr
log_type error
log_type warning
log_type notice
log_type information
EOF
  mosquitto -c "$scratch/mosquitto.conf" 2>"$scratch/mosquitto.log" &
  broker=$!
  for _ in $(seq 50); do
    grep -q "listen socket on port $port" "$scratch/mosquitto.log" && break
    kill -0 "$broker" 2>/dev/null || break
    sleep 0.1
  done
  grep -q "listen socket on port $port" "$scratch/mosquitto.log" && break
  wait "$broker" 2>/dev/null || true
  broker=""
done
[ -n "$broker" ] || { echo "the broker did not start: $(cat "$scratch/mosquitto.log")" >&2; exit 1; }

# Each run publishes under a prefix of its own; the subscriber records when
# each reading came, its topic and its payload.
prefix=korvanex-measure
mosquitto_sub -h 127.0.0.1 -p "$port" -q 1 -i korvanex-measure-outputs -t "$prefix/+/reading" -F '%U %t %p' \
  >"$scratch/received" 2>"$scratch/sub.log" &
subscriber=$!
for _ in $(seq 50); do
  grep -q 'korvanex-measure-outputs' "$scratch/mosquitto.log" && break
  sleep 0.1
done
grep -q 'korvanex-measure-outputs' "$scratch/mosquitto.log" || { echo "the subscriber did not connect" >&2; exit 1; }

# The options of a run with the outputs on (publishing under $1) or off.
options() {
  if [ "$1" = off ]; then
    : >"$scratch/options.ini"
  else
    printf 'Journal=1\nNotifyOnAlarm=1\nMqttBroker=mqtt://127.0.0.1:%s\nMqttTopic=%s/%s\n' \
      "$port" "$prefix" "$1" >"$scratch/options.ini"
  fi
  echo "$scratch/options.ini"
}
measure() {
  scripts/measure-sensing.sh --build "$build" --session-bus --linger 2 "$@"
}

echo "build $build, $(git rev-parse --short HEAD 2>/dev/null || echo '?'), $(nproc) cores, broker on 127.0.0.1:$port"
: >"$scratch/rows"
for round in $(seq "$rounds"); do
  for rate in $rates; do
    for outputs in off on; do
      tag=off
      [ "$outputs" = off ] || tag="r$round-$rate"
      line=$(measure --rate "$rate" --seconds "$seconds" --options "$(options "$tag")")
      echo "round $round, outputs $outputs: $line"
      echo "$rate $outputs $line" >>"$scratch/rows"
    done
  done
done

if [ "$readings" -gt 0 ]; then
  fastest=$(measure --rate max --readings "$readings" --linger 10 --options "$(options max)")
  printf 'as fast as it takes them, outputs on:\n%s\n' "$fastest"
fi
kill "$subscriber" 2>/dev/null || true
wait "$subscriber" 2>/dev/null || true
subscriber=""

echo
# Medians of the rounds for each rate with the outputs off and on, and on/off.
awk '
  function median(list,   n, v, i, j, t) {
    n = split(list, v, " ")
    for (i = 1; i <= n; i++) for (j = i + 1; j <= n; j++) if (v[j] < v[i]) { t = v[i]; v[i] = v[j]; v[j] = t }
    return n % 2 ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2
  }
  {
    key = $1 SUBSEP $2
    for (i = 3; i <= NF; i++) {
      if ($(i + 1) == "%" && $(i - 1) == "CPU") cpu[key] = cpu[key] " " $i
      if ($(i + 1) == "wake-ups/s,") wake[key] = wake[key] " " $i
      if ($(i + 1) == "readings/s,") read[key] = read[key] " " $i
    }
    if (!($1 in seen)) { seen[$1] = 1; order[++rates] = $1 }
  }
  END {
    printf "%-6s %-8s %8s %12s %11s\n", "rate", "outputs", "CPU %", "wake-ups/s", "readings/s"
    for (r = 1; r <= rates; r++) {
      rate = order[r]
      for (o = 0; o < 2; o++) {
        out = o ? "on" : "off"; key = rate SUBSEP out
        c[out] = median(cpu[key]); w[out] = median(wake[key])
        printf "%-6s %-8s %8.3f %12.2f %11.1f\n", rate, out, c[out], w[out], median(read[key])
      }
      printf "%-6s %-8s %8s %12s\n", rate, "on/off", (c["off"] > 0 ? sprintf("%.2f", c["on"] / c["off"]) : "-"),
        (w["off"] > 0 ? sprintf("%.2f", w["on"] / w["off"]) : "-")
    }
  }' "$scratch/rows"

# Each fixed-rate run with the outputs on: the readings the broker passed on
# and whether any seq up to the highest is missing.
awk -v prefix="$prefix/" '
  index($2, prefix) == 1 && $2 !~ /\/max\/reading$/ && match($0, /"seq": *[0-9]+/) {
    seq = substr($0, RSTART, RLENGTH); sub(/.*: */, "", seq)
    run = substr($2, length(prefix) + 1); sub(/\/reading$/, "", run)
    if (!(run in n)) order[++runs] = run
    n[run]++; if (seq + 0 > top[run]) top[run] = seq + 0
  }
  END {
    if (runs) printf "\nat the broker (run: readings, highest seq):"
    for (i = 1; i <= runs; i++) printf " %s: %d, %d;", order[i], n[order[i]], top[order[i]]
    if (runs) printf "\n"
  }' "$scratch/received"

# The fastest run: the readings that reached the broker against those logged,
# seq 1 to the last logged, each once.
if [ "$readings" -gt 0 ]; then
  logged=$(echo "$fastest" | awk '/^readings sent/ { sub(/,/, "", $5); print $5 }')
  per_second=$(echo "$fastest" | awk '{ for (i = 1; i < NF; i++) if ($(i + 1) == "readings/s,") print $i }')
  awk -v topic="$prefix/max/reading" -v logged="$logged" -v per_second="$per_second" '
    $2 == topic && match($0, /"seq": *[0-9]+/) {
      seq = substr($0, RSTART, RLENGTH); sub(/.*: */, "", seq)
      if (!(seq in got)) { got[seq] = 1; unique++ }
      if (n == 0) first = $1
      last = $1; n++
    }
    END {
      for (s = 1; s <= logged; s++) if (!(s in got)) missing++
      printf "\nas fast as it takes them: %s readings logged at %s/s; the broker passed on %d (%d different), at %s/s over %.1f s; not at the broker: %d\n",
        logged, per_second, n, unique, (last > first ? sprintf("%.0f", (n - 1) / (last - first)) : "-"), last - first, missing + 0
    }' "$scratch/received"
fi
echo "load average: $load0 -> $(load)"
