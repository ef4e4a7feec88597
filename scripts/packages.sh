# Installs, with apt-get, whichever of the named Debian packages are missing. Sourced by the
# set-up scripts; uses sudo only when not already root.

# Every program and Python module the scripts and tests call comes from a package named here,
# never from what a machine happens to hold; the comments say who calls what. Every name is one
# that Debian 12 and Debian 13 both carry, so the lists are the same on both; should a name ever
# differ between releases, this file is the one place to choose it (by VERSION_CODENAME).
BUILD_PACKAGES=(
    cmake ninja-build gcc g++         # cmake, ctest, cpack; C for the startup benchmark
    qt6-base-dev qt6-base-dev-tools libgl-dev
    qt6-svg-dev                       # Qt SVG, for saving a chart as SVG
    qt6-wayland                       # native on a Wayland desktop, rather than through XWayland
    fonts-dejavu-core                 # a font for the window to lay its texts out with
    qt6-tools-dev qt6-l10n-tools      # qt_add_translations (its CMake package), lupdate, lrelease
    qt6-translations-l10n             # Qt's own texts, for the boxes' context menu
    qt6-multimedia-dev                # QAudioSink, for the sound module that plays the chart
    libqt6sql6-sqlite                 # Qt SQL's SQLite driver, for the database of kept people
)
TEST_PACKAGES=(
    googletest libgtest-dev libbenchmark-dev libx11-dev libxdamage-dev
    # The fuzz preset: clang++, and libFuzzer in the runtime of that same clang (no version in
    # the name, so that it follows the release's clang).
    clang libclang-rt-dev
    clang-tidy                        # tests/check-tidy: the dev preset's tidy_* tests
    python3 python3-gi python3-pyatspi python3-xlib  # /usr/bin/python3, Gio, AT-SPI, XTEST
    python3-icalendar                 # tests/calendar/check-calendar reads the calendars back
    xvfb xauth                        # Xvfb, xvfb-run
    xdotool xclip imagemagick         # input, the clipboard, screenshots (import, convert)
    x11-utils x11-xserver-utils       # xmessage, xrdb
    dbus dbus-daemon dbus-x11 libglib2.0-bin  # dbus-run-session, gdbus
    at-spi2-core                      # the accessibility bus and its registry
    weston                            # a Wayland compositor with no screen, for the Wayland test
    desktop-file-utils appstream      # desktop-file-validate, appstreamcli
    dpkg-dev file                     # dpkg-shlibdeps for cpack; file for the package's icons
                                      # and the files tests/readme/check-readme writes
    fonts-wqy-microhei                # Chinese and Japanese glyphs for the windows in those languages
    orca                              # the screen reader that speaks the chart in its test
    poppler-utils                     # pdftoppm: the export tests render the PDFs they write;
                                      # pdfinfo: tests/readme/check-readme reads one's title
    bindfs                            # tests/command_line/check-command-line mounts a FUSE file
                                      # system, which has no nameless files, to kill writes on
    pulseaudio pulseaudio-utils       # a sound server with a null sink, and parec to record it,
                                      # for the sound test
    tzdata                            # the world's time zones, for the midnight that a zone's
                                      # clocks skip in the window's test
    # The print queue test's own print server: cupsd, lpadmin and lpstat, and the pdftopdf filter
    # its PDF queue runs. The test never asks a scheduler of the system.
    cups-daemon cups-client cups-filters
)
# For scripts/check-fresh-machine, which is no part of the test command.
FRESH_MACHINE_PACKAGES=(debootstrap git)

install_missing() {
    local missing=()
    local package
    for package in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'ok installed'; then
            missing+=("$package")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0

    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
}
