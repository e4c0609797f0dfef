# SPDX-License-Identifier: MIT
# packager_build.sh CMAKE GENERATOR SOURCE_DIR WORK
# Configures and builds the program as a packager would, with the tests and benchmarks
# off and their frameworks (GoogleTest, Google Benchmark, Qt Test) hidden from CMake, and
# installs it: a framework looked for, or a build step that needs one, fails here.
set -eu
cmake=$1 generator=$2 source=$3 work=$4

rm -rf "$work"
mkdir -p "$work"
"$cmake" -S "$source" -B "$work/build" -G "$generator" -DCMAKE_BUILD_TYPE=Release \
    -DBUILD_TESTING=OFF -DMOKO_BENCHMARKS=OFF -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON \
    -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON -DCMAKE_DISABLE_FIND_PACKAGE_Qt6Test=ON \
    >"$work/configure.log" 2>&1 || {
    cat "$work/configure.log" >&2
    exit 1
}
"$cmake" --build "$work/build" --parallel 4 >"$work/build.log" 2>&1 || {
    tail -n 60 "$work/build.log" >&2
    exit 1
}
"$cmake" --install "$work/build" --prefix "$work/install" >/dev/null
if [ ! -x "$work/install/bin/mokopalette" ]; then
    echo "the program was not installed" >&2
    exit 1
fi
# What the tests alone would build is not there.
if [ -e "$work/build/CTestTestfile.cmake" ] || [ -d "$work/build/bench" ]; then
    echo "tests or benchmarks were configured although both are off" >&2
    exit 1
fi
