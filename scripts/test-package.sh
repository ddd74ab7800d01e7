#!/usr/bin/env bash
# Builds the Debian package, unpacks it into a temporary root and checks what it holds: every
# file the package must install (the translations among them), its dependencies, and that the installed programs start.
set -euo pipefail
cd "$(dirname "$0")/.."
deb=$(./scripts/package.sh | tail -1)
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg -x "$deb" "$root"

fail=0
for f in usr/bin/quillon usr/bin/quillon-tool \
         usr/share/applications/quillon.desktop \
         usr/share/mime/packages/quillon.xml \
         usr/share/icons/hicolor/scalable/apps/quillon.svg \
         usr/share/icons/hicolor/scalable/mimetypes/application-x-quillon-database.svg; do
  [ -f "$root/$f" ] || { echo "package lacks /$f"; fail=1; }
done
# The compiled translations, one per language file, each a Qt translation (its magic number).
for ts in translations/quillon_*.ts; do
  qm=usr/share/quillon/translations/$(basename "$ts" .ts).qm
  if [ ! -s "$root/$qm" ]; then
    echo "package lacks /$qm"; fail=1
  elif [ "$(head -c 4 "$root/$qm" | od -An -tx1 | tr -d ' ')" != "3cb86418" ]; then
    echo "/$qm is no compiled translation"; fail=1
  fi
done

depends=$(dpkg-deb -f "$deb" Depends)
for lib in libqt6widgets6 libqt6svg6 libqt6printsupport6 libc6 libstdc++6; do
  echo "$depends" | grep -q "$lib" || { echo "package does not depend on $lib: $depends"; fail=1; }
done
for field in Maintainer Description; do
  [ -n "$(dpkg-deb -f "$deb" "$field")" ] || { echo "package has no $field field"; fail=1; }
done

# The installed programs run from the unpacked root.
"$root/usr/bin/quillon-tool" new "$root/new.cdb"
"$root/usr/bin/quillon-tool" info "$root/new.cdb" >/dev/null || { echo "installed quillon-tool failed"; fail=1; }
version=$(QT_QPA_PLATFORM=offscreen timeout 20 "$root/usr/bin/quillon" --version) || { echo "installed quillon --version failed"; fail=1; }
echo "$version" | grep -q "$(dpkg-deb -f "$deb" Version | cut -d- -f1)" || { echo "quillon --version says '$version'"; fail=1; }

[ $fail -eq 0 ] && echo "Package $(basename "$deb") holds and runs what it should."
exit $fail
