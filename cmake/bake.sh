#!/usr/bin/env bash
# usage: bake.sh SOURCE OUTPUT [INCLUDED...]
# Bakes one content file. Results are cached by the hash of their source, so further build directories cost little.
set -euo pipefail
source=$1 output=$2

# A recipe has one layer a line, each a chain of sox effects that starts with `synth`. The layers are mixed, and the
# line that starts with `master` is applied to the mix.
bake_sound() {
    local layers=() master=() words
    while read -ra words; do
        case ${words[0]:-#} in
        \#*) ;;
        master) master=("${words[@]:1}") ;;
        *)
            layers+=("$work/${#layers[@]}.wav")
            sox -V1 -R -r 44100 -c 1 -n -b 32 "${layers[-1]}" "${words[@]}"
            ;;
        esac
    done <"$source"
    [ ${#layers[@]} -eq 1 ] || layers=(-m "${layers[@]}")
    sox -V1 -R -D "${layers[@]}" -b 16 -t wav "$1" "${master[@]}"
}

# abc2midi reports a bar of the wrong length and carries on, so anything it has to say is taken as a failure.
bake_music() {
    abc2midi "$source" -quiet -o "$1" >"$work/log"
    if grep -E 'Error|Warning' "$work/log" >&2; then exit 1; fi
}

bake_picture() { rsvg-convert "$source" -o "$1"; }

mkdir -p "${output%/*}"
case $source in
*.svg) bake=bake_picture ;;
*.abc) bake=bake_music ;;
*.sox) bake=bake_sound ;;
*) exec cp "$source" "$output" ;;
esac

cache=${XDG_CACHE_HOME:-${HOME:-}/.cache}/vantrell/baked
hash=$(cat "$0" "$source" "${@:3}" | md5sum)
cached=$cache/${hash%% *}
[ ! -f "$cached" ] || exec cp "$cached" "$output"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
$bake "$work/baked"
cp "$work/baked" "$output"
# The cache is only a help: a home that cannot be written must not fail the build.
{ mkdir -p "$cache" && cp "$output" "$cached.$$" && mv "$cached.$$" "$cached"; } 2>/dev/null || true
