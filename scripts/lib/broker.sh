# Starts an MQTT broker for the tests of the venue bus: mosquitto on a free loopback port, with
# a configuration of its own in a private folder (no persistence, a password file, an ACL that
# lets each room's account write only its own topics). Accounts, each with its password in
# <folder>/<account>.password: desk (reads and writes every room of every venue) and
# room1 .. room30 (their own room only, in any venue: each test process takes a venue of its
# own, so tests running side by side never share a room's topics or its agent's session).
# The same broker listens with TLS on a second loopback port, with a server certificate for
# 127.0.0.1 and localhost signed by a CA made at start in the folder (openssl; <folder>/ca.crt).
# halvo_start_broker exports HALVO_TEST_BROKER (mqtt://127.0.0.1:PORT),
# HALVO_TEST_BROKER_TLS (mqtts://127.0.0.1:PORT), HALVO_TEST_BROKER_CA (the CA's certificate)
# and HALVO_TEST_BROKER_DIR; halvo_stop_broker stops the broker it started, by its pid.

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
  # A CA of the run's own, and the broker's certificate signed by it (short-lived: the folder
  # goes with the run).
  (
    umask 077
    openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 2 \
      -subj "/CN=Halvo test CA" -keyout "$dir/ca.key" -out "$dir/ca.crt" 2>/dev/null
    openssl req -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes \
      -subj "/CN=127.0.0.1" -keyout "$dir/server.key" -out "$dir/server.csr" 2>/dev/null
    printf 'subjectAltName=IP:127.0.0.1,DNS:localhost\n' >"$dir/server.ext"
    openssl x509 -req -in "$dir/server.csr" -CA "$dir/ca.crt" -CAkey "$dir/ca.key" \
      -CAcreateserial -days 2 -extfile "$dir/server.ext" -out "$dir/server.crt" 2>/dev/null
  ) || {
    echo "The test broker's certificates could not be made (openssl)" >&2
    return 1
  }
  chmod 644 "$dir/ca.crt"
  cat >"$dir/acl" <<'ACL'
user desk
topic readwrite halvo/v1/#
topic read homeassistant/#
pattern readwrite halvo/v1/+/%u/#
pattern write homeassistant/+/%u/#
ACL
  local attempt port tlsport
  for attempt in $(seq 20); do
    port=$((20000 + RANDOM % 20000))
    tlsport=$((port + 1))
    cat >"$dir/mosquitto.conf" <<CONF
# Run as root, the broker would switch to the user "mosquitto", who may not read this folder.
user $(id -un)
persistence false
per_listener_settings false
allow_anonymous false
password_file $dir/passwd
acl_file $dir/acl
listener $port 127.0.0.1
# The same accounts over TLS; the options below belong to this listener.
listener $tlsport 127.0.0.1
cafile $dir/ca.crt
certfile $dir/server.crt
keyfile $dir/server.key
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
      if (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null &&
        (exec 3<>"/dev/tcp/127.0.0.1/$tlsport") 2>/dev/null; then
        sleep 0.2
        kill -0 "$HALVO_BROKER_PID" 2>/dev/null && up=1
        break
      fi
      sleep 0.1
    done
    if [ "$up" = 1 ]; then
      export HALVO_TEST_BROKER="mqtt://127.0.0.1:$port" HALVO_TEST_BROKER_DIR="$dir"
      export HALVO_TEST_BROKER_TLS="mqtts://127.0.0.1:$tlsport" HALVO_TEST_BROKER_CA="$dir/ca.crt"
      echo "MQTT broker on 127.0.0.1:$port, TLS on $tlsport (pid $HALVO_BROKER_PID, folder $dir)"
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
