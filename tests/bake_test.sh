#!/usr/bin/env bash
# The baker must refuse a bad sheet, and leave alone what hasn't changed. Takes the baker's path.
set -eu
bake=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/art"

sheet() { echo "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 768 1024'>$1</svg>" >"$work/art/$2.svg"; }
refuses() {
    sheet "$1" bad
    if said=$("$bake" "$work/art" "$work/out" 2>&1) || [[ $said != *"$2"* ]]; then
        echo "Wanted a failure with '$2' for $1, got: $said"
        exit 1
    fi
}

dot="<circle data-file='dot.png' data-box='10 1014 20 20' cx='10' cy='10' r='9'/>"
sheet "$dot<g data-file='blank.png' data-box='0 0 9 9' data-empty='true'/>" good
"$bake" "$work/art" "$work/out"
echo untouched >"$work/out/dot.png"

refuses "$dot" "also made by"
refuses "<g>" "bad.svg"
refuses "<circle data-file='off.png' data-box='500 500 20 20' r='9'/>" "came out empty"
refuses "<use data-file='typo.png' data-box='0 0 9 9' href='#nothing'/>" "nothing answers"
grep -q untouched "$work/out/dot.png"
