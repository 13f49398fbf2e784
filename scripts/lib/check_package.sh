#!/usr/bin/env bash
# Checks the Debian package that scripts/package built: unpacks it into a temporary root, runs
# the unpacked programs from there, checks that every installed file is in it and validates the
# desktop entry, the AppStream metadata and the manual pages.
set -euo pipefail
cd "$(dirname "$0")/../.."

deb=$(ls build/package/halvo-editor_*.deb)
id=io.halvo.Editor
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"
fail=0
problem() { echo "check_package: $*" >&2; fail=1; }

expected=(
  usr/share/applications/$id.desktop
  usr/share/metainfo/$id.metainfo.xml
  usr/share/mime/packages/$id.xml
  usr/share/icons/hicolor/48x48/apps/$id.png
  usr/share/icons/hicolor/128x128/apps/$id.png
  usr/share/icons/hicolor/256x256/apps/$id.png
  usr/share/icons/hicolor/scalable/apps/$id.svg
  usr/lib/udev/rules.d/70-halvo.rules
  usr/lib/systemd/system/halvo-agent.service
  etc/halvo/agent.conf
)
# Every program with a manual page in the repository is installed with its page.
programs=()
for page in packaging/man/*.1; do
  program=$(basename "$page" .1)
  programs+=("$program")
  expected+=("usr/bin/$program" "usr/share/man/man1/$program.1")
done
for file in halvo-editor halvo-preset halvo-sim halvo-ctl; do
  [[ " ${programs[*]} " == *" $file "* ]] || problem "no manual page for $file"
done
for file in "${expected[@]}"; do
  [ -f "$root/$file" ] || problem "missing from the package: /$file"
done

depends=$(dpkg-deb -f "$deb" Depends)
[[ "$depends" == *libqt6widgets6* && "$depends" == *libhidapi* && "$depends" == *libfftw3* &&
  "$depends" == *libsndfile* && "$depends" == *libmosquitto* && "$depends" == *libqt6keychain* ]] ||
  problem "Depends lacks the shared libraries: $depends"
dpkg-deb -I "$deb" conffiles | grep -qx /etc/halvo/agent.conf || problem "agent.conf is no conffile"
for script in postinst postrm; do
  dpkg-deb -I "$deb" "$script" >/dev/null || problem "no $script"
done

export LD_LIBRARY_PATH="$root/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH):$root/usr/lib"
export QT_QPA_PLATFORM=offscreen
version=$("$root/usr/bin/halvo-editor" --version) || problem "halvo-editor --version failed"
[[ "$version" == "halvo-editor "* ]] || problem "halvo-editor --version printed: $version"
"$root/usr/bin/halvo-preset" --help >/dev/null || problem "halvo-preset --help failed"
"$root/usr/bin/halvo-sim" --help >/dev/null || problem "halvo-sim --help failed"
"$root/usr/bin/halvo-ctl" --help >/dev/null || problem "halvo-ctl --help failed"
"$root/usr/bin/halvo-agent" --help >/dev/null || problem "halvo-agent --help failed"
# The example configuration is read as it is (every setting commented out: no broker yet), and
# with its settings taken in.
agent_conf=$("$root/usr/bin/halvo-agent" --config "$root/etc/halvo/agent.conf" 2>&1) || true
[[ "$agent_conf" == *"no broker given"* ]] || problem "example configuration: $agent_conf"
sed 's/^;\(broker\|venue\|room\|user\|keepalive\) /\1 /' "$root/etc/halvo/agent.conf" \
  >"$root/agent-filled.conf"
agent_conf=$("$root/usr/bin/halvo-agent" --config "$root/agent-filled.conf" \
  --password-file "$root/no-such-file" 2>&1) || true
[[ "$agent_conf" == *"password file"*"cannot be read"* ]] ||
  problem "example configuration, filled in: $agent_conf"
if command -v systemd-analyze >/dev/null; then
  # The unit as systemd reads it (its program is looked for under the unpacked root).
  sed "s|/usr/bin/halvo-agent|$root/usr/bin/halvo-agent|" \
    "$root/usr/lib/systemd/system/halvo-agent.service" >"$root/halvo-agent.service"
  SYSTEMD_LOG_LEVEL=warning systemd-analyze verify --man=no "$root/halvo-agent.service" ||
    problem "systemd unit"
fi

desktop-file-validate "$root/usr/share/applications/$id.desktop" || problem "desktop entry"
appstreamcli validate --no-net --pedantic "$root/usr/share/metainfo/$id.metainfo.xml" ||
  problem "AppStream metadata"
if command -v update-mime-database >/dev/null; then
  # The preset type as the desktop sees it: *.orvane02 in any case (no ":cs" flag).
  mkdir -p "$root/mime-check/mime/packages"
  cp "$root/usr/share/mime/packages/$id.xml" "$root/mime-check/mime/packages/"
  update-mime-database "$root/mime-check/mime" >/dev/null 2>&1 || problem "MIME type not accepted"
  grep -qx '50:application/x-halvo-preset:\*\.orvane02' "$root/mime-check/mime/globs2" ||
    problem "no case-insensitive *.orvane02 glob"
fi
for program in "${programs[@]}"; do
  cmake -DPROGRAM="$root/usr/bin/$program" -DPAGE="$root/usr/share/man/man1/$program.1" \
    -P cmake/CheckManPage.cmake || problem "manual page of $program"
done

[ "$fail" -eq 0 ] || exit 1
echo "check_package: $(basename "$deb"): ${#expected[@]} files, programs run, entry, metadata" \
  "and manual pages valid"
