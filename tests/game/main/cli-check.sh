#!/bin/sh
# The executable's --help and --version answer on stdout with exit 0; a wrong option answers on
# stderr with the usage and exit 2. Usage: cli-check.sh GAME VERSION
set -u
game=$1 version=$2
fail() { echo "cli-check: $*" >&2; exit 1; }
check() {  # expected-status expected-stdout-start expected-stderr-start args...
    status=$1 out=$2 err=$3; shift 3
    "$game" "$@" >stdout.txt 2>stderr.txt
    got=$?
    [ "$got" -eq "$status" ] || fail "$*: exit $got, not $status"
    case $(cat stdout.txt) in "$out"*) ;; *) fail "$*: stdout: $(head -1 stdout.txt)" ;; esac
    case $(cat stderr.txt) in "$err"*) ;; *) fail "$*: stderr: $(head -1 stderr.txt)" ;; esac
    [ -n "$out" ] || [ ! -s stdout.txt ] || fail "$*: wrote to stdout"
    [ -n "$err" ] || [ ! -s stderr.txt ] || fail "$*: wrote to stderr"
}
cd "$(mktemp -d)" || exit 1
check 0 "usage: weddingday" "" --help
check 0 "usage: weddingday" "" -h
check 0 "weddingday $version" "" --version
check 2 "" "unknown option --bogus
usage: weddingday" --bogus
echo "cli-check: 4 passed, 0 failed"
