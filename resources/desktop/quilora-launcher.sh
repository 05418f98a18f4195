#!/bin/sh
# Quilora keeps its puzzle library and settings beside the program, and an
# installed copy is shared and read-only. So each user plays from a private
# program folder, which this launcher brings up to date with the installed
# one: programs, sounds and help are refreshed, the library is seeded with the
# sample puzzles only when the user has none yet.
set -e

here=$(dirname "$(readlink -f "$0")")
shared=$(readlink -f "$here/../lib/quilora")
private="${XDG_DATA_HOME:-$HOME/.local/share}/quilora"

case "$(basename "$0")" in
quilora-tool) program=quilora-tool ;;
*) program=quilora ;;
esac

mkdir -p "$private"
for file in quilora quilora-tool; do
    if ! cmp -s "$shared/$file" "$private/$file"; then
        fresh=$(mktemp "$private/.$file.XXXXXX")
        cp "$shared/$file" "$fresh"
        chmod 755 "$fresh"
        mv -f "$fresh" "$private/$file"
    fi
done
for folder in Sound help; do
    if [ -d "$shared/$folder" ]; then
        mkdir -p "$private/$folder"
        cp -R "$shared/$folder/." "$private/$folder/"
    fi
done
if [ ! -d "$private/Puzzles" ]; then
    mkdir -p "$private/Puzzles"
    if [ -d "$shared/Puzzles" ]; then
        cp -R "$shared/Puzzles/." "$private/Puzzles/"
    fi
fi

exec "$private/$program" "$@"
