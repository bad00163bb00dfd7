#!/bin/sh
# The call table of quendal_aufrufe as Markdown, with the wall times of an
# earlier version beside this one's: both tools run one after the other on a
# student-data directory of the same size, each made afresh, each with the same
# delay per file-system call. The earlier version is that commit's own
# quendal_aufrufe (its own operations, its own count), built once from the
# commit's files into a folder below $TMPDIR and kept there for the next run.
#
#   bench/aufrufe-vergleich.sh [BUILD] [COMMIT] [options for both tools ...]
#
# BUILD is this tree's build folder with -DQN_WITH_BENCH=ON (default: build);
# COMMIT the earlier version (default: 3bd9247, where the call counter came
# in, before any operation made fewer calls). The options go to both tools
# (default: --verzoegerung 2, a school's file server).
set -eu

quelle=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-build}
[ $# -gt 0 ] && shift
commit=${1:-3bd9247}
[ $# -gt 0 ] && shift
[ $# -gt 0 ] || set -- --verzoegerung 2
case $build in /*) ;; *) build=$quelle/$build ;; esac
jetzt=$build/bench/quendal_aufrufe
[ -x "$jetzt" ] || {
	echo "$jetzt fehlt: mit -DQN_WITH_BENCH=ON bauen (Ziel quendal_aufrufe)" >&2
	exit 2
}

kennung=$(git -C "$quelle" rev-parse --short=12 "$commit^{commit}")
frueher=${TMPDIR:-/tmp}/qn-aufrufe-$kennung
if [ ! -x "$frueher/build/bench/quendal_aufrufe" ]; then
	rm -rf "$frueher"
	mkdir -p "$frueher/src"
	git -C "$quelle" archive "$kennung" | tar -x -C "$frueher/src"
	cmake -S "$frueher/src" -B "$frueher/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DQN_WITH_BENCH=ON -DQN_WITH_TESTS=OFF -DCMAKE_CXX_COMPILER_LAUNCHER=ccache >&2
	nice cmake --build "$frueher/build" -j 2 --target quendal_aufrufe >&2
fi

"$frueher/build/bench/quendal_aufrufe" "$@" >"$frueher/vorher.txt"
"$jetzt" "$@" --markdown --vorher "$frueher/vorher.txt" --vorher-name "before ($kennung)"
