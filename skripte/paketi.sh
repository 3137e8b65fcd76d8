# Installs Debian packages, only those missing. Sourced by the other scripts.

# What the programs need to build: the compiler, the JSON library and Qt 6 (its Croatian texts of
# the standard dialogs included).
zopra_paketi_programa=(cmake g++ make nlohmann-json3-dev qt6-base-dev qt6-translations-l10n)
# What the tests, the benchmarks and the fuzz targets need on top of that (poppler-utils reads
# the PDF sheets back).
zopra_paketi_testova=(clang libclang-rt-14-dev libgtest-dev libgmock-dev libbenchmark-dev
                      liblapack-dev poppler-utils)

zopra_paketi() {
  local nedostaju=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || nedostaju+=("$p")
  done
  if [ ${#nedostaju[@]} -gt 0 ]; then
    echo "Instaliram: ${nedostaju[*]}"
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${nedostaju[@]}"
  fi
}
