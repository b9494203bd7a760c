# The Debian 12 packages Vernmark is built, tested, packaged and run with.
# Sourced by scripts/test, scripts/run and scripts/package.
VERNMARK_PACKAGES=(
  build-essential cmake ninja-build pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev qt6-svg-dev libsodium-dev libcsv-dev
  fonts-dejavu-core
  desktop-file-utils dpkg-dev file groff-base
  libcups2-dev cups-daemon cups-client poppler-utils
  zlib1g-dev libqrencode-dev
  chromium chromium-driver python3-selenium
)

# The fuzz targets (libFuzzer) need clang and its runtime libraries; they are
# built by `scripts/test --sanitize` (and so by CI) and by scripts/fuzz.
VERNMARK_FUZZ_PACKAGES=(clang libclang-rt-14-dev)

# Installs the missing packages with apt-get when run as root; otherwise
# prints the one command that installs them and stops.
vernmark_install_packages() {
  local missing=()
  local package
  for package in "${VERNMARK_PACKAGES[@]}" "$@"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$package")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -eq 0 ]; then
    echo "Installing: ${missing[*]}"
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
  else
    echo "Missing packages. Install them with:"
    echo "  sudo apt-get install -y ${missing[*]}"
    exit 1
  fi
}
