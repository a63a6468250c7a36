# Shared by ./play, ./test and .ci/run, which source it from the project's root.

# Installs those of the given Debian packages that are missing.
install_missing() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian, so nothing is installed. The build needs the equivalents of: $*"
        return
    fi
    local package missing=() as_root=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f='${Status}' "$package" 2>/dev/null) == *"ok installed"* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing missing packages: ${missing[*]}"
    if ((EUID != 0)); then
        # A minimal system has no sudo, and only root can install it.
        if ! command -v sudo >/dev/null; then
            echo "Neither root nor sudo is at hand. As root, run: apt-get install ${missing[*]}"
            return 1
        fi
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET TARGET...
build() {
    local preset=$1
    shift
    install_missing g++ cmake ninja-build pkgconf ccache mold \
        libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libgl1-mesa-dri \
        libfreetype-dev libharfbuzz-dev libfribidi-dev \
        libpugixml-dev nlohmann-json3-dev libfmt-dev libmbedtls-dev libglm-dev libcli11-dev \
        libgtest-dev libgmock-dev libbenchmark-dev \
        fonts-mplus fonts-lemonada fonts-wqy-microhei
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset"
    cmake --build "build/$preset" --parallel "$(nproc)" --target "$@"
}

# run_tests PRESET [CTEST OPTION...]
run_tests() {
    local preset=$1
    shift
    ctest --test-dir "build/$preset" --parallel "$(nproc)" --timeout 300 --no-tests=error --output-on-failure \
        --progress "$@"
}
