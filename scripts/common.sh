# Shared by the scripts in this folder, which source it.
# shellcheck shell=bash

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Installs whatever is missing from the package list.
install_packages() {
    local wanted missing sudo=()
    mapfile -t wanted < <(sed -e 's/#.*//' -e '/^\s*$/d' "$root/scripts/packages.txt" | sort)
    if ! grep -qsx 'ID=debian' /etc/os-release; then
        echo "This is not Debian. Make sure that the equivalents of these are installed:" >&2
        echo "  ${wanted[*]}" >&2
        return
    fi
    mapfile -t missing < <(comm -23 <(printf '%s\n' "${wanted[@]}") \
        <(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p' | sort))
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}"
    ((EUID == 0)) || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# How many jobs run side by side: as many as CMAKE_BUILD_PARALLEL_LEVEL says, as in the builds, or
# one for each core.
parallel_level() {
    echo "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
}

# configure PRESET: configures the preset's folder the first time.
configure() {
    if [[ ! -f $root/build/$1/build.ninja ]]; then
        cmake -S "$root" --preset "$1" -DVELMIRA_WERROR="${CI:-false}"
    fi
}

# build PRESET [TARGET...]: configures the preset's folder the first time, then builds.
build() {
    local preset=$1
    shift
    configure "$preset"
    cmake --build "$root/build/$preset" --target "${@:-all}"
}
