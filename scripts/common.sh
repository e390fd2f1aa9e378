# Shared by the scripts beside it. JOBS sets how many compilers and tests run at once.

set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
jobs=${JOBS:-$(nproc)}

# Installs whatever the machine lacks of the packages in packages.txt, and of those given as arguments.
install_packages() {
    local package missing=() sudo=()
    while read -r package; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done < <(printf '%s\n' "$@" | cat "$root/scripts/packages.txt" - | grep -Ev '^(#|$)')
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}"
    ((EUID == 0)) || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    install_packages
    (
        cd "$root"
        [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING >/dev/null
        cmake --build --preset "$preset" --parallel "$jobs" ${1:+--target "$@"}
    )
}
