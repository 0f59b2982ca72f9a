#!/usr/bin/env bash
# The road's script plays in the app as in the harness: the desktop game, given the script that
# road_script wrote for a sub-level, completes each of the twelve levels once, celebrates the
# finished wedding and ends on the sub-level screen, with nothing missing and no line it could not
# play.
# Usage: script_replay.sh ROAD_SCRIPT GAME SUB SCRATCH
set -euo pipefail
road_script=$1 game=$2 sub=$3 scratch=$4
rm -rf "$scratch" && mkdir -p "$scratch/writable"
"$road_script" "$sub" "$scratch/road.txt"
"$game" --headless --seed 1 --script "$scratch/road.txt" --trace "$scratch/trace.jsonl" \
  --writable "$scratch/writable" >"$scratch/game.log" 2>&1
completions=$(grep -c '"name":"Level_Complete_Done.mp3"' "$scratch/trace.jsonl" || true)
last=$(grep '"kind":"scene"' "$scratch/trace.jsonl" | tail -1)
finales=$(grep -c '"kind":"scene","name":"WeddingComplete"' "$scratch/trace.jsonl" || true)
faults=$(grep -E '"kind":"(missing-asset|script)"' "$scratch/trace.jsonl" || true)
status=0
[[ $completions == 12 ]] || { echo "levels completed: $completions of 12"; status=1; }
[[ $finales == 1 ]] || { echo "wedding celebrations: $finales of 1"; status=1; }
[[ $last == *'"name":"SubLevel"'* ]] || { echo "the road ended on $last"; status=1; }
[[ -z $faults ]] || { echo "faults: $faults"; status=1; }
exit $status
