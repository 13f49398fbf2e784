# Starts a user sound server for the tests that measure through the real audio path: PipeWire
# with its session manager and its PulseAudio layer, on a private runtime folder with a D-Bus
# session of its own, and a null sink "halvo_loop" whose monitor the tests record from.
# halvo_start_sound_server exports PULSE_SERVER and HALVO_TEST_SINK; halvo_stop_sound_server
# stops the processes it started, each by its pid.

HALVO_SOUND_PACKAGES=(pipewire pipewire-pulse wireplumber dbus pulseaudio-utils)
HALVO_SOUND_PIDS=()
HALVO_SOUND_DIR=""

halvo_start_sound_server() {
  HALVO_SOUND_DIR=$(mktemp -d /tmp/halvo-sound.XXXXXX)
  chmod 700 "$HALVO_SOUND_DIR"
  local env=(env XDG_RUNTIME_DIR="$HALVO_SOUND_DIR" PIPEWIRE_RUNTIME_DIR="$HALVO_SOUND_DIR"
    DBUS_SESSION_BUS_ADDRESS="unix:path=$HALVO_SOUND_DIR/bus" XDG_CONFIG_HOME="$HALVO_SOUND_DIR/config"
    XDG_STATE_HOME="$HALVO_SOUND_DIR/state")
  # Long processing periods (85 ms): a shared, busy test machine that is late for a period must
  # not make the loop drop samples, which would read as notches in the measurement.
  mkdir -p "$HALVO_SOUND_DIR/config/pipewire/pipewire.conf.d" \
    "$HALVO_SOUND_DIR/config/pipewire/pipewire-pulse.conf.d"
  cat >"$HALVO_SOUND_DIR/config/pipewire/pipewire.conf.d/halvo-test.conf" <<'CONF'
context.properties = { default.clock.quantum = 4096 default.clock.min-quantum = 4096 }
CONF
  cat >"$HALVO_SOUND_DIR/config/pipewire/pipewire-pulse.conf.d/halvo-test.conf" <<'CONF'
pulse.properties = { pulse.min.req = 4096/48000 pulse.min.quantum = 4096/48000 pulse.default.req = 4096/48000 }
CONF
  "${env[@]}" dbus-daemon --session --address="unix:path=$HALVO_SOUND_DIR/bus" --nofork \
    --nopidfile >"$HALVO_SOUND_DIR/dbus.log" 2>&1 &
  HALVO_SOUND_PIDS+=($!)
  local i
  for i in $(seq 50); do [ -S "$HALVO_SOUND_DIR/bus" ] && break; sleep 0.1; done
  "${env[@]}" pipewire >"$HALVO_SOUND_DIR/pipewire.log" 2>&1 &
  HALVO_SOUND_PIDS+=($!)
  for i in $(seq 50); do [ -S "$HALVO_SOUND_DIR/pipewire-0" ] && break; sleep 0.1; done
  "${env[@]}" wireplumber >"$HALVO_SOUND_DIR/wireplumber.log" 2>&1 &
  HALVO_SOUND_PIDS+=($!)
  "${env[@]}" pipewire-pulse >"$HALVO_SOUND_DIR/pipewire-pulse.log" 2>&1 &
  HALVO_SOUND_PIDS+=($!)
  export PULSE_SERVER="unix:$HALVO_SOUND_DIR/pulse/native"
  for i in $(seq 100); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done
  if ! pactl info >/dev/null 2>&1; then
    echo "The sound server did not start; its logs are in $HALVO_SOUND_DIR" >&2
    return 1
  fi
  # Qt lists no monitor sources: a remapped source offers the sink's monitor as an input.
  pactl load-module module-null-sink sink_name=halvo_loop >/dev/null
  pactl load-module module-remap-source master=halvo_loop.monitor source_name=halvo_loop_input \
    >/dev/null
  export HALVO_TEST_SINK=halvo_loop
  echo "Sound server on $HALVO_SOUND_DIR (pids ${HALVO_SOUND_PIDS[*]})"
}

halvo_stop_sound_server() {
  local pid
  # The PulseAudio layer and the session manager first, the bus last.
  for ((i = ${#HALVO_SOUND_PIDS[@]} - 1; i >= 0; i--)); do
    pid=${HALVO_SOUND_PIDS[$i]}
    kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null || true
  done
  HALVO_SOUND_PIDS=()
  [ -n "$HALVO_SOUND_DIR" ] && rm -rf "$HALVO_SOUND_DIR"
  HALVO_SOUND_DIR=""
}
