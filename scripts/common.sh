# Shared by the scripts of this folder, which source it.

set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}

# install_packages GROUP...: installs what is missing of these groups of packages.txt.
install_packages() {
    local package missing=()
    for package in $(awk -v groups=" $* " '
        /^\[/ { wanted = index(groups, " " substr($1, 2, length($1) - 2) " "); next }
        wanted && !/^#/' scripts/packages.txt); do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}"
    if ((EUID == 0)); then
        scripts/install-quietly "${missing[@]}"
    else
        sudo scripts/install-quietly "${missing[@]}"
    fi
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset"
    cmake --build --preset "$preset" --parallel "$jobs" --target "${@:-all}"
}

# run_tests PRESET [CTEST-OPTION...]
run_tests() {
    local preset=$1
    shift
    # A build folder made by scripts/run may be older than the test libraries.
    cmake --preset "$preset" -DBUILD_TESTING=ON --log-level=WARNING >/dev/null
    build "$preset"
    ctest --preset "$preset" --parallel "$jobs" "$@"
}
