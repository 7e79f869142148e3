#!/usr/bin/env bash
# The layer check passes a sound tree and catches each kind of planted include.
set -euo pipefail
check="$(dirname "${BASH_SOURCE[0]}")/../scripts/check-layers"
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT

expect() {
    mkdir -p "$root/$(dirname "$2")"
    echo "#include $3" >"$root/$2"
    if "$check" "$root" 2>/dev/null; then verdict=pass; else verdict=fail; fi
    rm "$root/$2"
    [ "$verdict" = "$1" ] || { echo "$2 including $3 should $1" >&2; exit 1; }
}

expect pass client/ui/a.cpp '"client/world/b.h"'
expect pass shared/network/a.cpp '<boost/asio.hpp>'
expect fail base/a.h '"shared/world/b.h"'
expect fail platform/gui/a.cpp '"shared/world/b.h"'
expect fail client/kit/a.cpp '"client/services/b.h"'
expect fail client/kit/a.cpp '"client/kit/../ui/b.h"'
expect fail client/world/a.cpp '<SDL.h>'
expect fail shared/protocol/a.cpp '<boost/asio.hpp>'
