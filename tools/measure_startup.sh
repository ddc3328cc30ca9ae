#!/usr/bin/env bash
# Measures, under Xvfb, the time from process start to the first shown window
# and the peak memory of the program, beside a bare Qt window measured the
# same way in the same run.
#   tools/measure_startup.sh BUILD_DIR
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
program=$build/src/app/tarvolo
minimal=$build/bench/minimal_window

if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-noreset -screen 0 1280x1024x24" "$0" "$build"
fi

# Starts a program, waits until its window is mapped, then ends it.
cat > /tmp/first_window.sh <<'SCRIPT'
#!/usr/bin/env bash
"$1" 2>/dev/null & pid=$!
# xdotool's own --sync polls only twice a second; poll finer.
until xdotool search --onlyvisible --pid "$pid" >/dev/null 2>&1; do sleep 0.002; done
kill "$pid"; wait "$pid" 2>/dev/null || true
SCRIPT
chmod +x /tmp/first_window.sh

hyperfine --warmup 3 --runs 20 -N \
  "/tmp/first_window.sh $minimal" "/tmp/first_window.sh $program"

peak() {
  "$1" 2>/dev/null & local pid=$!
  until xdotool search --onlyvisible --pid "$pid" >/dev/null 2>&1; do sleep 0.002; done
  sleep 1
  grep VmHWM "/proc/$pid/status"
  kill "$pid"; wait "$pid" 2>/dev/null || true
}
echo "peak memory one second after the first window:"
echo "  minimal window: $(peak "$minimal")"
echo "  program:        $(peak "$program")"
