#!/usr/bin/env bash
# The program names Qt's libraries in the order Core, Gui, Widgets, so that the dynamic linker
# looks in Core first, where most symbols are (0.5 M fewer instructions at start-up). CMake
# would order the imported targets the other way round, so app/CMakeLists.txt links their
# files; this fails the day a CMake or Qt update changes what that gives.
#   qt_link_order.sh PROGRAM
set -euo pipefail
order=$(readelf -dW "$1" | sed -n 's/.*Shared library: \[\(libQt6[A-Za-z]*\)\..*/\1/p' | tr '\n' ' ')
if [ "$order" != "libQt6Core libQt6Gui libQt6Widgets " ]; then
    echo "Qt libraries in the order: $order" >&2
    exit 1
fi
