#!/usr/bin/env bash
# Runs the window test that types on a real X server; skipped (exit 77) without xvfb-run.
set -euo pipefail
if ! command -v xvfb-run > /dev/null; then
  echo "PRESKOČENO: xvfb-run nije instaliran (paket xvfb)."
  exit 77
fi
if ! command -v xdotool > /dev/null; then
  echo "PRESKOČENO: xdotool nije instaliran (paket xdotool)."
  exit 77
fi
QT_QPA_PLATFORM=xcb exec xvfb-run -a -s "-screen 0 1280x900x24" "$1" Xvfb
