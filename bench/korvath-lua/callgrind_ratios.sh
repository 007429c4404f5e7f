#!/bin/bash
# Instruction counts (callgrind Ir of the script runs only) of every two-loop VM benchmark in the
# fast loop (/0) and the instrumented loop (/1), with their ratio. Steady on a shared machine,
# where wall-clock times are not.
#   bench/korvath-lua/callgrind_ratios.sh BENCH_BINARY [SCALE_DIVISOR=100] [JOBS=4] [FILTER=.]
set -eu
bin=$1
scale=${2:-100}
jobs=${3:-4}
filter=${4:-.}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

# Case names with the loop argument (the first one) as @.
mapfile -t cases < <(KORVATH_BENCH_SCALE=$scale "$bin" --benchmark_list_tests=true --benchmark_filter="$filter" |
    grep -E '^[^/]+/[01](/|$)' | sed -E 's#^([^/]+)/[01]#\1/@#' | sort -u)

count() {  # name file
    KORVATH_BENCH_SCALE=$scale valgrind --tool=callgrind --callgrind-out-file=/dev/null \
        --toggle-collect='korvath::lua::vm_pcall_collect*' "$bin" --benchmark_filter="^$1\$" 2>&1 |
        sed -n 's/.*Collected : //p' >"$2"
}
i=0
for c in "${cases[@]}"; do
    for arg in 0 1; do
        count "${c/@/$arg}" "$out/$i.$arg" &
        while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n; done
    done
    i=$((i + 1))
done
wait
printf '%-40s %14s %14s %7s\n' case fast_Ir instr_Ir ratio
i=0
for c in "${cases[@]}"; do
    f=$(cat "$out/$i.0")
    n=$(cat "$out/$i.1")
    printf '%-40s %14s %14s %7.3f\n' "$c" "$f" "$n" "$(echo "$n / $f" | bc -l)"
    i=$((i + 1))
done
