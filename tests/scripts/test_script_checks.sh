#!/usr/bin/env bash
# Checks of scripts/test, run by CTest: test_script_checks.sh CHECK.
#   jack-start  the dummy JACK server starts on a machine where killed servers
#               and clients left their entries, and leaves nothing behind;
#   skips       a skipped test fails the run unless it is an opt-out;
#   retries     a JACK test that passes only on its rerun cannot hide a fault;
#   times       the last lines give each stage's wall and processor time;
#   no-sleeps   no test sleeps on the wall clock.
# Exit status 0 when the check holds, 77 when it cannot be made here.
set -euo pipefail

CHECK="${1:?which check}"
HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
SCRIPT="$HERE/../../scripts/test"

# The JACK check runs as root of a mount namespace of its own, with a
# /dev/shm of its own, so that what it plants never reaches the machine's
# JACK servers.
if [[ "$CHECK" == jack-start && "${2:-}" != --inside ]]; then
  unshare=(unshare --mount --ipc --propagation private)
  [[ "$(id -u)" == 0 ]] || unshare=(unshare --map-root-user --mount --ipc --propagation private)
  if ! "${unshare[@]}" -- true 2>/dev/null; then
    echo "No mount namespace can be made here, so nothing can be planted safely."
    exit 77
  fi
  exec "${unshare[@]}" -- bash "${BASH_SOURCE[0]}" "$CHECK" --inside
fi

WORK="$(mktemp -d)"
planted=()
cleanup() {
  if ((${#planted[@]} > 0)); then
    kill "${planted[@]}" 2>/dev/null || true
    wait "${planted[@]}" 2>/dev/null || true
  fi
  rm -rf "$WORK"
}
trap cleanup EXIT

problems=0
fail() {
  echo "FAILED: $*"
  problems=1
}
expect_line() {
  grep -qxF -- "$2" <<<"$1" || fail "no line \"$2\" in:"$'\n'"$1"
}

# A small CTest project in place of the build: each test runs through a
# list of outcomes (pass, fail or skip), one per run.
fake_suite() {
  local dir="$WORK/suite" name
  mkdir -p "$dir"
  cat >"$dir/outcome.sh" <<'EOF'
#!/bin/sh
count_file="$1.runs"
runs=$(($(cat "$count_file" 2>/dev/null || echo 0) + 1))
echo "$runs" >"$count_file"
shift
outcome=$(echo "$@" | cut -d ' ' -f "$runs")
echo "run $runs: ${outcome:-pass}"
case "${outcome:-pass}" in
  fail) exit 1 ;;
  skip) exit 77 ;;
  asan)
    echo "==1==ERROR: AddressSanitizer: SEGV on unknown address 0x000000000ee4"
    exit 1
    ;;
  crash) kill -SEGV $$ ;;
esac
EOF
  {
    echo 'cmake_minimum_required(VERSION 3.20)'
    echo 'project(fake NONE)'
    echo 'enable_testing()'
    while (($# > 0)); do
      name="$1"
      echo "add_test(NAME \"$name\" COMMAND sh \"$dir/outcome.sh\" \"$dir/${name//\//_}\" $2)"
      echo "set_tests_properties(\"$name\" PROPERTIES SKIP_RETURN_CODE 77)"
      shift 2
    done
  } >"$dir/CMakeLists.txt"
  rm -f "$dir"/*.runs
  cmake -S "$dir" -B "$dir/build" -G Ninja >/dev/null
  AS1_CHECK_BUILD="$dir/build"
}

servers_in_registry() {
  jack_registered_servers | awk '{ $1 = ""; sub(/^ /, ""); print }' | sort | tr '\n' ',' | sed 's/,$//'
}

verify_jack_start() {
  mount -t tmpfs -o mode=1777 as1-check-shm /dev/shm
  export JACK_NO_START_SERVER=1 JACK_NO_AUDIO_RESERVATION=1
  # shellcheck source=../../scripts/test
  source "$SCRIPT"
  set +e
  AS1_JACK_LOG="$WORK/jackd.log"
  server() { exec jackd --no-realtime -n "$1" -d dummy -r 48000 -p 1024; }

  # A server someone else runs, with a client, stays up throughout.
  server "someone else" >"$WORK/live.log" 2>&1 &
  local live=$! i
  planted+=("$live")
  for i in $(seq 1 50); do jack_answers "someone else" && break || sleep 0.05; done
  JACK_DEFAULT_SERVER="someone else" jack_midi_dump >/dev/null 2>&1 &
  local live_client=$!
  planted+=("$live_client")
  # Seven servers and their clients killed the way a crash or a test does.
  local n pid clients
  for n in 1 2 3 4 5 6 7; do
    server "killed $n" >/dev/null 2>&1 &
    pid=$!
    for i in $(seq 1 50); do jack_answers "killed $n" && break || sleep 0.05; done
    clients=()
    for i in 1 2; do
      JACK_DEFAULT_SERVER="killed $n" jack_midi_dump >/dev/null 2>&1 &
      clients+=($!)
    done
    for i in $(seq 1 50); do
      (($(JACK_DEFAULT_SERVER="killed $n" jack_lsp 2>/dev/null | grep -c "^midi-monitor") == 2)) && break || sleep 0.05
    done
    kill -KILL "$pid" "${clients[@]}"
    wait "$pid" "${clients[@]}" 2>/dev/null
  done
  local stale
  stale=$(($(jack_registered_servers | wc -l) - 1 + $(find /dev/shm -name '*killed*' | wc -l)))
  echo "Planted $stale stale entries: $(servers_in_registry)"
  ((stale >= 40)) || fail "only $stale stale entries planted"
  # What the script did before: a new server cannot register.
  server plain >"$WORK/plain.log" 2>&1 &
  pid=$!
  for i in $(seq 1 50); do
    kill -0 "$pid" 2>/dev/null && ! jack_answers plain || break
    sleep 0.1
  done
  jack_answers plain && fail "a plain server started beside eight registered ones"
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  grep -q "Too many servers already active" "$WORK/plain.log" || fail "the registry was not full: $(cat "$WORK/plain.log")"

  local mode
  for mode in private shared; do
    echo "== The script's server in a $mode /dev/shm"
    [[ "$mode" == shared ]] && private_shm_works() { return 1; }
    AS1_JACK_SERVER="as1-check-$mode"
    AS1_JACK_BESIDE=()
    AS1_JACK_UP=
    if start_jack; then
      beside_jack jack_lsp | grep -q "^system:playback_1$" || fail "$mode: the server lists no ports"
      stop_jack
    else
      fail "$mode: the script's server did not start: $(cat "$AS1_JACK_LOG")"
    fi
    [[ -z "$(find /dev/shm -name "*as1-check-$mode*")" ]] || fail "$mode: the server left files: $(ls /dev/shm)"
    [[ "$(servers_in_registry)" != *as1-check* ]] || fail "$mode: the server left its registry entry"
    kill -0 "$live" "$live_client" && jack_answers "someone else" || fail "$mode: the live server was touched"
  done
  [[ "$(servers_in_registry)" == "someone else" ]] ||
    fail "the entries of the killed servers are still there: $(servers_in_registry)"

  return 0
}

verify_skips() {
  source "$SCRIPT"
  fake_suite "Plain.Passes" "pass" "Plain.Skips" "skip" "jack.Skips" "skip"
  local log="$WORK/log"
  ctest --test-dir "$AS1_CHECK_BUILD" >"$log" 2>&1 || true

  status=0 failures=()
  check_skips "$log" "tests" >/dev/null
  ((status == 1)) || fail "skipped tests did not fail the run"
  [[ "${failures[*]}" == "tests skipped: Plain.Skips jack.Skips" ]] || fail "named: ${failures[*]}"

  # Without a server, a local run may let the JACK tests skip; nothing else.
  status=0 failures=()
  AS1_JACK_SKIPS_ALLOWED=1
  check_skips "$log" "tests" >/dev/null
  [[ "${failures[*]}" == "tests skipped: Plain.Skips" ]] || fail "with no JACK allowed, named: ${failures[*]}"

  fake_suite "Plain.Passes" "pass"
  ctest --test-dir "$AS1_CHECK_BUILD" >"$log" 2>&1
  status=0 failures=()
  AS1_JACK_SKIPS_ALLOWED=
  check_skips "$log" "tests" >/dev/null
  ((status == 0)) || fail "a run without skips failed: ${failures[*]}"
}

verify_retries() {
  source "$SCRIPT"
  local out
  # Outcomes of the first run, the rerun and the one after it.
  fake_suite "jack.Steady" "pass" "jack.OnceLate" "fail pass pass" "jack.Broken" "fail fail" \
    "jack.ComesAndGoes" "fail pass fail" "RtMidiJackTest.Param/Case.1" "asan pass pass" "jack.Crashes" "crash pass pass" \
    "Plain.Fails" "fail"
  status=0 failures=() retried=()
  AS1_JACK_LOG=/dev/null
  out="$(run_jack_tests 2>&1; declare -p status failures retried)"
  eval "$(grep '^declare' <<<"$out")"
  ((status == 1)) || fail "the run did not fail"
  [[ "${failures[*]}" == *"failed their rerun: jack.Broken"* ]] || fail "no rerun failure named: ${failures[*]}"
  [[ "${failures[*]}" == *"needed a rerun again: jack.ComesAndGoes"* ]] || fail "no second rerun named: ${failures[*]}"
  [[ "${failures[*]}" != *OnceLate* && "${failures[*]}" != *Param* && "${failures[*]}" != *Crashes* ]] ||
    fail "a retried test failed the run"
  local listed
  listed="$(printf '%s\n' "${retried[@]}" | sort)"
  expect_line "$listed" "jack.Broken: failed its rerun"
  expect_line "$listed" "jack.ComesAndGoes: passed its rerun, then needed a rerun again"
  expect_line "$listed" "jack.OnceLate: passed its rerun and once again"
  expect_line "$listed" \
    "RtMidiJackTest.Param/Case.1 (its first run ended in a sanitizer report): passed its rerun and once again"
  expect_line "$listed" "jack.Crashes (its first run ended in a crash): passed its rerun and once again"
  [[ "$(wc -l <<<"$listed")" == 5 ]] || fail "retried: $listed"
  [[ "$(cat "$WORK/suite/jack.Steady.runs")" == 1 ]] || fail "a passing test ran again"
  [[ ! -e "$WORK/suite/Plain.Fails.runs" ]] || fail "a test outside the JACK tests ran"

  # A test that needed one rerun only is named and the run goes on.
  fake_suite "jack.Steady" "pass" "jack.OnceLate" "fail pass pass"
  status=0 failures=() retried=()
  out="$(run_jack_tests 2>&1; declare -p status failures retried)"
  eval "$(grep '^declare' <<<"$out")"
  ((status == 0)) || fail "one late test failed the run: ${failures[*]}"
  [[ "${retried[*]}" == "jack.OnceLate: passed its rerun and once again" ]] || fail "retried: ${retried[*]}"
}

verify_times() {
  source "$SCRIPT"
  local out
  # In this shell, not a subshell: the time is that of the script's children.
  {
    stage_done first
    # Busy for a while in a child: its processor time is the stage's.
    bash -c 'for ((i = 0; i < 400000; i++)); do :; done'
    stage_done busy
    echo "processor: ${stage_processor_ms[*]}"
    print_stage_times
  } >"$WORK/out"
  out="$(cat "$WORK/out")"
  echo "$out"
  grep -q '^== busy: 0m0[0-9]s, processor 0m0[0-9]s (0m[0-9][0-9]s in all)$' <<<"$out" || fail "no stage line"
  local processor
  read -r -a processor <<<"$(sed -n 's/^processor: //p' <<<"$out")"
  ((processor[1] >= 200 && processor[0] < processor[1])) || fail "the busy stage took ${processor[1]} ms of processor"
  local table
  table="$(tail -n 4 <<<"$out")"
  grep -q '^== Time by stage  *wall  *processor$' <<<"$table" || fail "no table heading: $table"
  grep -q '^   first  *0m0[0-9]s  *0m0[0-9]s$' <<<"$table" || fail "no line for the first stage: $table"
  grep -q '^   busy  *0m0[0-9]s  *0m0[0-9]s$' <<<"$table" || fail "no line for the busy stage: $table"
  grep -q '^   in all  *0m0[0-9]s  *0m0[0-9]s$' <<<"$table" || fail "no line for the whole run: $table"
}

# Sleeping on the wall clock makes a test slow on an idle machine and flaky
# on a loaded one: waits go through QTest::qWaitFor on a condition, and time
# through the fake clock.
verify_no_sleeps() {
  local found
  found="$(grep -rnE 'qSleep|qWait\(|sleep_for|sleep_until|[^_a-zA-Z](u|m)?sleep\(|QThread::(m|u)?sleep' \
    "$HERE/.." --include='*.cpp' --include='*.h' || true)"
  [[ -z "$found" ]] || fail "tests that sleep on the wall clock:"$'\n'"$found"
}

case "$CHECK" in
  jack-start) verify_jack_start ;;
  skips) verify_skips ;;
  retries) verify_retries ;;
  times) verify_times ;;
  no-sleeps) verify_no_sleeps ;;
  *)
    echo "no check $CHECK"
    exit 2
    ;;
esac
exit $problems
