# Shared by scripts/run and scripts/test: installs the Debian packages the build needs.

# The Latin fonts ship with the program (fonts/); fonts-wqy-microhei gives the CJK glyphs. The
# tests run a second time under a comma locale, which `locales` lets scripts/test generate.
# libfftw3-dev, libsndfile1-dev, qt6-multimedia-dev: the room measurement's transforms, sound
# files and audio devices. libmosquitto-dev: the venue bus's MQTT client. ccache keeps
# scripts/test's builds short when little has changed. qt6-tools-dev, qt6-l10n-tools: the
# catalogues' lupdate and lrelease; qt6-translations-l10n: Qt's own dialogs in Chinese.
# qtkeychain-qt6-dev: the Venue window's broker password in the desktop's secret store.
HALVO_PACKAGES=(cmake ninja-build pkg-config g++ qt6-base-dev libhidapi-dev libgtest-dev
  libgmock-dev libbenchmark-dev libfftw3-dev libsndfile1-dev qt6-multimedia-dev
  fonts-wqy-microhei locales clang-format ccache libmosquitto-dev qt6-tools-dev qt6-l10n-tools
  qt6-translations-l10n qtkeychain-qt6-dev)
# The Debian package and its checks (scripts/package, scripts/test).
HALVO_PACKAGE_TOOLS=(dpkg-dev file desktop-file-utils appstream)
# The MQTT broker the venue bus's tests run against (scripts/test, scripts/lib/broker.sh).
HALVO_BROKER_PACKAGES=(mosquitto openssl)
# A Secret Service on a private session bus, for the Venue window's password store
# (tests/editor_venue starts and stops them itself).
HALVO_SECRET_PACKAGES=(dbus-daemon gnome-keyring)
# The fuzz targets: clang with libFuzzer (scripts/test).
HALVO_FUZZ_PACKAGES=(clang libclang-rt-dev)

# Installs HALVO_PACKAGES and the packages given as arguments, whichever are missing.
halvo_install_deps() {
  local missing=() pkg
  for pkg in "${HALVO_PACKAGES[@]}" "$@"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' ||
      missing+=("$pkg")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq "${missing[@]}"
}

# Generates a UTF-8 locale such as de_DE.UTF-8 unless the system has it already.
halvo_ensure_locale() {
  local name=$1
  local wanted=${name,,}
  wanted=${wanted//-/}
  if locale -a 2>/dev/null | tr '[:upper:]' '[:lower:]' | tr -d '-' | grep -qx "$wanted"; then
    return 0
  fi
  echo "Generating locale $name"
  local sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  "${sudo[@]}" localedef -i "${name%%.*}" -f UTF-8 "$name"
}

# ccache, when installed, serves every build: sets HALVO_LAUNCHER to the CMake option that puts
# it in front of the compiler. Objects are keyed by paths relative to the checkout, so a fresh
# clone in another folder (a CI runner's) finds the objects of the last run.
halvo_use_ccache() {
  HALVO_LAUNCHER=()
  if command -v ccache >/dev/null; then
    export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
    HALVO_LAUNCHER=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  fi
}

halvo_jobs() {
  nproc 2>/dev/null || echo 2
}

# Every tracked C++ file must be formatted as .clang-format says; prints the offending lines and
# fails otherwise.
halvo_check_format() {
  local files=()
  if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    mapfile -t files < <(git ls-files -- '*.cpp' '*.h')
  else
    mapfile -t files < <(find app bench fuzz src tests tools -name '*.cpp' -o -name '*.h')
  fi
  [ ${#files[@]} -eq 0 ] && return 0
  clang-format --dry-run -Werror "${files[@]}"
}
