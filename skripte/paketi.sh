# Installs the Debian packages the build needs, only those missing. Sourced by the other scripts.
zopra_paketi() {
  local potrebni=(cmake g++ make clang libclang-rt-14-dev libgtest-dev libgmock-dev
                  libbenchmark-dev liblapack-dev nlohmann-json3-dev qt6-base-dev
                  qt6-translations-l10n "$@")
  local nedostaju=()
  for p in "${potrebni[@]}"; do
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
