# Shared by scripts/run and scripts/test: installs the Debian packages the build needs.

HALVO_PACKAGES=(cmake ninja-build pkg-config g++ qt6-base-dev libhidapi-dev libgtest-dev
  libgmock-dev libbenchmark-dev fonts-wqy-microhei fonts-dejavu-core clang-format)
# The Debian package and its checks (scripts/package, scripts/test).
HALVO_PACKAGE_TOOLS=(dpkg-dev file desktop-file-utils appstream)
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
