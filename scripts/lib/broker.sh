# Starts an MQTT broker for the tests of the venue bus: mosquitto on a free loopback port, with
# a configuration of its own in a private folder (no persistence, a password file, an ACL that
# lets each room's account write only its own topics). Accounts, each with its password in
# <folder>/<account>.password: desk (reads and writes every room of every venue) and
# room1 .. room30 (their own room only, in any venue: each test process takes a venue of its
# own, so tests running side by side never share a room's topics or its agent's session).
# halvo_start_broker exports HALVO_TEST_BROKER (mqtt://127.0.0.1:PORT) and
# HALVO_TEST_BROKER_DIR; halvo_stop_broker stops the broker it started, by its pid.

HALVO_BROKER_PID=""
HALVO_BROKER_DIR=""

halvo_start_broker() {
  HALVO_BROKER_DIR=$(mktemp -d /tmp/halvo-broker.XXXXXX)
  chmod 700 "$HALVO_BROKER_DIR"
  local dir=$HALVO_BROKER_DIR
  # Written in clear first, then hashed in place by one run of mosquitto_passwd.
  (
    umask 077
    for account in desk room{1..30}; do
      head -c 12 /dev/urandom | base64 | tr -d '/+=' >"$dir/$account.password"
      echo "$account:$(cat "$dir/$account.password")"
    done >"$dir/passwd"
  )
  mosquitto_passwd -U "$dir/passwd"
  chmod 600 "$dir/passwd"
  cat >"$dir/acl" <<'ACL'
user desk
topic readwrite halvo/v1/#
topic read homeassistant/#
pattern readwrite halvo/v1/+/%u/#
pattern write homeassistant/+/%u/#
ACL
  local attempt port
  for attempt in $(seq 20); do
    port=$((20000 + RANDOM % 20000))
    cat >"$dir/mosquitto.conf" <<CONF
# Run as root, the broker would switch to the user "mosquitto", who may not read this folder.
user $(id -un)
persistence false
per_listener_settings false
allow_anonymous false
password_file $dir/passwd
acl_file $dir/acl
listener $port 127.0.0.1
# Small requests and answers go out at once, not after the peer's delayed acknowledgement.
set_tcp_nodelay true
log_dest file $dir/mosquitto.log
log_type error
log_type warning
log_type notice
CONF
    mosquitto -c "$dir/mosquitto.conf" >/dev/null 2>&1 &
    HALVO_BROKER_PID=$!
    local i up=0
    # Up once it takes connections; a port someone else holds makes it exit at once.
    for i in $(seq 50); do
      kill -0 "$HALVO_BROKER_PID" 2>/dev/null || break
      if (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null; then
        sleep 0.2
        kill -0 "$HALVO_BROKER_PID" 2>/dev/null && up=1
        break
      fi
      sleep 0.1
    done
    if [ "$up" = 1 ]; then
      export HALVO_TEST_BROKER="mqtt://127.0.0.1:$port" HALVO_TEST_BROKER_DIR="$dir"
      echo "MQTT broker on 127.0.0.1:$port (pid $HALVO_BROKER_PID, folder $dir)"
      return 0
    fi
    kill "$HALVO_BROKER_PID" 2>/dev/null && wait "$HALVO_BROKER_PID" 2>/dev/null || true
    HALVO_BROKER_PID=""
  done
  echo "The MQTT broker did not start; its log is in $dir" >&2
  return 1
}

halvo_stop_broker() {
  if [ -n "$HALVO_BROKER_PID" ]; then
    kill "$HALVO_BROKER_PID" 2>/dev/null && wait "$HALVO_BROKER_PID" 2>/dev/null || true
  fi
  HALVO_BROKER_PID=""
  [ -n "$HALVO_BROKER_DIR" ] && rm -rf "$HALVO_BROKER_DIR"
  HALVO_BROKER_DIR=""
}
