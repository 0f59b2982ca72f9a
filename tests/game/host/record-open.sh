#!/bin/sh
# Stands in for the desktop's viewer: writes the one argument it was given.
printf '%s\n' "$1" > "$HOST_CHECK_SHARED"
