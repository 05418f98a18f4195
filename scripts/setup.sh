#!/usr/bin/env bash
# Installs every Debian package the project needs. Safe to run again: apt is
# skipped when everything is already present.
set -euo pipefail

packages=(
  # build
  build-essential cmake ninja-build pkg-config git
  # toolkit and libraries
  qt6-base-dev qt6-base-dev-tools qt6-multimedia-dev libqt6opengl6-dev
  libjpeg62-turbo-dev libturbojpeg0-dev libgif-dev libsimpleini-dev
  # more picture kinds (WebP, TIFF through Qt; HEIC and AVIF through libheif), photo orientation
  qt6-image-formats-plugins libheif-dev libexif-dev
  # translations: lupdate/lrelease and Qt's own catalogues; python3 writes the translated desktop entry
  qt6-l10n-tools qt6-translations-l10n python3
  # fonts: Liberation Serif stands in for Times New Roman
  fonts-liberation2 fontconfig
  # desktop hand-offs (help, links, mail)
  xdg-utils
  # tests, benchmarks, fuzzing
  libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-14-dev python3
  # running the real window headless: on X, and natively on a Wayland compositor (Qt's platform,
  # sway, its screenshots, the scanner and the protocols for the tests' virtual pointer and the
  # activation token a second start asks for)
  xvfb xauth xdotool imagemagick
  qt6-wayland sway grim libwayland-dev wayland-protocols
  # the screenshots (scripts/screenshots.sh): a dark style through GTK's theme, and PNG shrinking
  qt6-gtk-platformtheme pngquant optipng
  # what a screen reader hears: a session bus, the AT-SPI registry and its Python client
  dbus at-spi2-core python3-pyatspi
  # the Debian package and its checks (CPack, shlibdeps, validators)
  dpkg-dev file lintian desktop-file-utils appstream shared-mime-info
  # picture fixtures made by the tests: HEIC/AVIF encoder, EXIF orientation writer, zlib for hand-made streams
  libheif-examples libimage-exiftool-perl zlib1g-dev
  # the thumbnailer hosts the thumbnail tests call: tumbler over a session bus, GNOME's factory from python (bwrap lends it the tool)
  tumbler dbus dbus-daemon gir1.2-gnomedesktop-3.0 python3-gi bubblewrap
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  SUDO="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
