# The Debian 12 packages that the project needs. Sourced by ./play, ./check, server/start and the scripts in scripts/.

PLAY_PACKAGES=(
    g++ cmake ninja-build pkg-config ccache mold
    libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libgles-dev libegl-dev libegl1 libegl-mesa0 libgl1-mesa-dri
    libfmt-dev libcli11-dev nlohmann-json3-dev libpugixml-dev libminizip-dev zlib1g-dev
    libcurl4-openssl-dev ca-certificates libsqlite3-dev
    librsvg2-dev libcairo2-dev libfreetype-dev libpng-dev libstb-dev fonts-sil-andika fonts-dejavu-core
)

CHECK_PACKAGES=(
    "${PLAY_PACKAGES[@]}"
    git clang-format xvfb libx11-dev libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev python3 vorbis-tools
)

FUZZ_PACKAGES=("${PLAY_PACKAGES[@]}" clang-16 libclang-rt-16-dev llvm-16)

SERVER_PACKAGES=(postgresql)

# The cloud server needs a newer Node.js than Debian 12 has.
has_node() {
    command -v npm >/dev/null && node -e 'process.exit(parseInt(process.versions.node) >= 20 ? 0 : 1)' 2>/dev/null
}

# Installs those of the named packages that are missing, and says which.
install_packages() {
    local missing=() sudo=() package
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian; see that the equivalents of these are installed: $*" >&2
        return
    fi
    for package in "$@"; do
        dpkg-query -W -f '${Status}\n' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
    done
    ((${#missing[@]} > 0)) || return 0
    echo "Installing: ${missing[*]}"
    ((EUID == 0)) || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
