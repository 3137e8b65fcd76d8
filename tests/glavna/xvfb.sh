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
# Under the sanitizers: libdbus keeps its connection to the end of the process.
export LSAN_OPTIONS="suppressions=$(dirname "$0")/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
# ZOPRA_XVFB_ZASLON sets the screen (1366x768, 1920x1080) for the screenshots. Where openbox is
# installed it frames the window as a desktop's window manager would.
export ZOPRA_TEST_PROGRAM="$1"
QT_QPA_PLATFORM=xcb exec xvfb-run -a -s "-screen 0 ${ZOPRA_XVFB_ZASLON:-1280x900}x24" bash -c '
  if command -v openbox > /dev/null; then openbox > /dev/null 2>&1 & sleep 1; fi
  exec "$ZOPRA_TEST_PROGRAM" Xvfb'
