#!/usr/bin/env bash
# client_session.sh PROGRAM MAKE_MINI_INSTALL MODE [NAME=VALUE | @FILE=TEXT | +REGEX | -REGEX ...]
# Runs the client headless with the given variables (values may hold printf escapes, such as
# \xff for a byte that is not UTF-8) and checks its exit code and what it wrote (standard
# output, then standard error): each +REGEX must match a line, no -REGEX may (grep -E).
# @FILE=TEXT writes TEXT (with escapes) to FILE in a state folder that KORVATH_HOME names.
# Modes:
#   login        a fresh mini install; waits (60 s at most) until the log says the client
#                reached Login, then sends SIGTERM; exit code 0.
#   bad-archive  a mini install whose base archive is not an archive; exit code 1.
#   file-data    ZAT_DATA names a file; exit code 1.
#   no-data      ZAT_DATA names nothing; exit code 1.
#   early        no install at all; exit code 0 and no output.
set -u
program=$1 make_mini_install=$2 mode=$3
shift 3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$make_mini_install" "$work/install" >/dev/null || { echo "no mini install"; exit 1; }
data="$work/install/Data"
want=1
case "$mode" in
    login) want=0 ;;
    bad-archive) printf 'not an archive' >"$data/dbc.MPQ" ;;
    file-data) data="$data/dbc.MPQ" ;;
    no-data) data="$work/nothing/Data" ;;
    early) data="$work/nothing/Data" want=0 ;;
    *) echo "unknown mode $mode"; exit 2 ;;
esac

vars=() expect=() refuse=()
for arg in "$@"; do
    case "$arg" in
        +*) expect+=("${arg#+}") ;;
        -*) refuse+=("${arg#-}") ;;
        @*)
            file=${arg#@}
            mkdir -p "$work/home"
            printf '%b' "${file#*=}" >"$work/home/${file%%=*}"
            vars+=("KORVATH_HOME=$work/home")
            ;;
        *=*) vars+=("${arg%%=*}=$(printf '%b' "${arg#*=}")") ;;
        *) echo "not NAME=VALUE, @FILE=TEXT, +REGEX or -REGEX: $arg"; exit 2 ;;
    esac
done
cd "$work"
# The network threads are detached and may be inside a logon (and its crypto library) while the
# process exits; what they hold then is not a leak of the program's. Unit tests check leaks.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u KORVATH_HOME ZAT_DATA="$data" \
    SPDLOG_LEVEL=korvath_app=info,korvath_world=info "${vars[@]}" "$program" \
    >"$work/out" 2>"$work/err" &
pid=$!

status=0
if [ "$mode" = login ]; then
    for _ in $(seq 600); do
        grep -q "client state: entered Login" "$work/err" && break
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    grep -q "client state: entered Login" "$work/err" ||
        { echo "FAIL: the client did not reach Login"; status=1; }
    kill -TERM "$pid" 2>/dev/null
fi
for _ in $(seq 300); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$pid" 2>/dev/null; then
    echo "FAIL: the client did not end within 30 s"
    kill -KILL "$pid"
    status=1
fi
wait "$pid"
code=$?
cat "$work/out" "$work/err" >"$work/all"
cat "$work/all"
[ "$code" -eq "$want" ] || { echo "FAIL: exit code $code, not $want"; status=1; }
[ "$mode" = early ] && [ -s "$work/all" ] && { echo "FAIL: an early exit wrote output"; status=1; }
for re in ${expect[@]+"${expect[@]}"}; do
    grep -Eq -- "$re" "$work/all" || { echo "FAIL: no line matches $re"; status=1; }
done
for re in ${refuse[@]+"${refuse[@]}"}; do
    grep -Eq -- "$re" "$work/all" && { echo "FAIL: a line matches $re"; status=1; }
done
exit $status
